// One MSXML document: loading, creating, changing and saving it. Every XML file of the driver goes through this.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/com.h"
#include "base/error_trap.h"
#include "core/named_value.h"
#include "core/xml/xml_element.h"

class IFile;

namespace UICore {

inline constexpr std::wstring_view kModelNamespace = L"http://schemas.vorlaq.example/printschema/tessera/v100";
inline constexpr std::wstring_view kModelNamespacePrefix = L"vqns100";

// Which prefix stands for which namespace in one document.
class CXmlNamespaceManager : public CErrorTrap {
 public:
  // The empty prefix declares the default namespace.
  void AddNamespace(std::wstring_view prefix, std::wstring_view uri);
  // The first one that was declared for the URI.
  std::optional<std::wstring> FindPrefix(std::wstring_view uri) const;
  const std::wstring& GetDefaultNamespace() const noexcept { return defaultUri_; }

 private:
  std::vector<NamedValue> declarations_;
  std::wstring defaultUri_;
};

// Keeps COM running on its thread while it lives. A failure gives false or an empty element.
class CXmlHandlerBase : public CErrorTrap {
 public:
  // From the path, or from `file`, which is open and gets closed. After a failure no document is held.
  bool Load(const std::wstring& path, IFile* file = nullptr);
  // After a Load that failed: whether the path or stream could not be read, rather than parsed.
  bool LoadFailedToRead() const noexcept { return unread_; }
  // From the XML itself.
  bool LoadText(std::wstring_view xml);
  // To the path, or as UTF-8 through `file`, which keeps its old content when that fails.
  bool Save(const std::wstring& path, IFile* file = nullptr) const;
  // Starts a document that has nothing but its XML declaration.
  bool CreateDocument();

  bool HasDocument() const noexcept { return document_.Get() != nullptr; }
  const XmlElement& Root() const noexcept { return root_; }
  // Those that the root element declares, and any that the owner adds.
  CXmlNamespaceManager& Namespaces() noexcept { return namespaces_; }

  // Nothing when the namespace is not declared.
  std::optional<std::wstring> QualifyName(std::wstring_view name, std::wstring_view uri) const;
  // The element is not attached yet. An empty URI means no namespace.
  XmlElement CreateElement(std::wstring_view uri, std::wstring_view name) const;
  XmlElement CreateRootElement(std::wstring_view uri, std::wstring_view name);
  static bool SetAttribute(const XmlElement& element, std::wstring_view name, std::wstring_view text);
  // Appends the text to what the element holds.
  bool SetText(const XmlElement& element, std::wstring_view text) const;
  static bool AppendChild(const XmlElement& parent, const XmlElement& child);
  static bool RemoveChild(const XmlElement& parent, const XmlElement& child);

 protected:
  void ReleaseDocument();

 private:
  bool NewDocumentObject();
  bool Parse(Bytes& bytes);
  bool FinishLoad(bool parsed);
  void ReadNamespaces();

  ComApartment apartment_;
  ComPtr<IXMLDOMDocument> document_;
  XmlElement root_;
  CXmlNamespaceManager namespaces_;
  bool unread_ = false;
};

}  // namespace UICore
