/*
 * Loads, builds and saves an MSXML document, by path or through an IFile. Both ways of loading
 * start with a fresh parser from NewDocumentObject and end in FinishLoad, which keeps the root and
 * its namespaces or releases everything. Those namespaces then decide which prefix a new element
 * gets. To build a document, CreateDocument comes first, then the namespaces, then
 * CreateRootElement; an element from CreateElement has no place in the tree until it is appended.
 * Attribute values and texts pass through Representable on their way in.
 */
#include "core/xml/xml_handler.h"

#include <algorithm>
#include <utility>

#include "base/files.h"
#include "base/handles.h"
#include "base/text.h"
#include "storage/file.h"

namespace UICore {
namespace {

constexpr CLSID kDomDocument{0x2933BF90, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

// Closes the file.
std::optional<Bytes> ReadContent(IFile& file) {
  const ScopeExit close{[&] { file.Close(); }};
  Bytes bytes(file.GetSize());
  // A short read is a failure, while an empty file gives empty bytes.
  if (!bytes.empty() && file.Read(bytes) != bytes.size()) return std::nullopt;
  return bytes;
}

bool WriteContent(IFile& file, const std::wstring& path, IFileOpenFlags disposition, ByteView bytes) {
  if (!file.Open(path, kFileWrite | disposition)) return false;
  const bool written = file.Write(bytes) == bytes.size();
  file.Close();
  return written;
}

// Most streams are values that cannot be renamed, so the old content is kept in memory and put back.
bool ReplaceContent(IFile& file, const std::wstring& path, ByteView bytes) {
  // A file that cannot be opened for reading is taken as not there yet, and a new one is asked
  // for.
  if (!file.Open(path, kFileOpenExisting | kFileRead)) return WriteContent(file, path, kFileCreateNew, bytes);
  const auto old = ReadContent(file);
  // Without the old content there would be nothing to put back, so the file is not touched.
  if (!old) return false;
  if (WriteContent(file, path, kFileCreateAlways, bytes)) return true;
  // Whether or not this works, the new content was not stored, so the answer is false.
  WriteContent(file, path, kFileCreateAlways, *old);
  return false;
}

// One character that XML cannot hold, pasted into a name, would make the whole saved document unreadable.
std::wstring Representable(std::wstring_view text) {
  std::wstring clean = Utf8ToWide(WideToUtf8(text));  // Replaces halves of surrogate pairs.
  // Control characters other than tab, line feed and carriage return are replaced, and so are
  // U+FFFE and U+FFFF. Surrogate pairs lie below U+FFFD and pass. An "a", the character 1 and a
  // "b" become "a", U+FFFD, "b".
  std::ranges::replace_if(
      clean, [](wchar_t c) { return c < L' ' ? c != L'\t' && c != L'\n' && c != L'\r' : c > L'\uFFFD'; }, L'\uFFFD');
  return clean;
}

// Null on either side is a failure, so callers can pass on an empty handle without a check.
bool Append(IXMLDOMNode* parent, IXMLDOMNode* child) {
  ComPtr<IXMLDOMNode> appended;
  return parent && child && parent->appendChild(child, &appended) == S_OK;
}

}  // namespace

void CXmlNamespaceManager::AddNamespace(std::wstring_view prefix, std::wstring_view uri) {
  NamedValue declaration{std::wstring{prefix}, std::wstring{uri}};
  // Only the same prefix with the same URI is a duplicate; one URI may stand under several
  // prefixes.
  if (std::ranges::find(declarations_, declaration) != declarations_.end()) return;
  declarations_.push_back(std::move(declaration));
  if (prefix.empty()) defaultUri_ = uri;
}

// The first declaration of a URI wins. A default namespace is found with an empty prefix, which is
// not the same as none; QualifyName therefore asks for the default first.
std::optional<std::wstring> CXmlNamespaceManager::FindPrefix(std::wstring_view uri) const {
  const auto declaration = std::ranges::find(declarations_, uri, &NamedValue::value);
  if (declaration == declarations_.end()) return std::nullopt;
  return declaration->name;
}

// The driver reads the file itself: MSXML would take the path for a URL.
bool CXmlHandlerBase::Load(const std::wstring& path, IFile* file) {
  // A given IFile must already be open, and it is closed here; the path is not used then.
  auto bytes = file ? ReadContent(*file) : ReadWholeFile(path);
  // Tells content that could not be read from content that was read but is empty or does not
  // parse.
  unread_ = !bytes;
  return FinishLoad(bytes && !bytes->empty() && NewDocumentObject() && Parse(*bytes));
}

bool CXmlHandlerBase::LoadText(std::wstring_view xml) {
  VARIANT_BOOL parsed = VARIANT_FALSE;
  return FinishLoad(NewDocumentObject() && document_->loadXML(MakeBstr(xml).get(), &parsed) == S_OK && parsed);
}

bool CXmlHandlerBase::Save(const std::wstring& path, IFile* file) const {
  if (!document_) return false;
  if (!file) return document_->save(UniqueVariant{path}.get()) == S_OK;

  UniqueBstr serialized;
  if (document_->get_xml(serialized.put()) != S_OK) return false;
  std::wstring_view text = BstrText(serialized.get());
  // The line break that MSXML puts behind the document is not part of what is stored.
  if (text.ends_with(L"\r\n")) text.remove_suffix(2);
  const std::string utf8 = WideToUtf8(text);
  // The xml property gives UTF-16 text. It is stored as UTF-8, the encoding that a parser assumes
  // when none is declared. An empty result never replaces the file.
  return !utf8.empty() && ReplaceContent(*file, path, BytesOfText(utf8));
}

// Leaves a document with only the XML declaration. Earlier namespaces are cleared, so they have to
// be added after this call.
bool CXmlHandlerBase::CreateDocument() {
  ComPtr<IXMLDOMProcessingInstruction> declaration;
  if (NewDocumentObject() &&
      document_->createProcessingInstruction(
          MakeBstr(L"xml").get(), MakeBstr(LR"(version="1.0" encoding="UTF-8")").get(), &declaration) == S_OK &&
      Append(document_.Get(), declaration.Get())) {
    return true;
  }
  ReleaseDocument();
  return false;
}

// With the prefix p declared for the URI, "item" becomes "p:item". An empty URI or the default one
// needs no prefix. A URI that was never declared gives no name, and CreateElement then returns an
// empty handle.
std::optional<std::wstring> CXmlHandlerBase::QualifyName(std::wstring_view name, std::wstring_view uri) const {
  if (uri.empty() || uri == namespaces_.GetDefaultNamespace()) return std::wstring{name};
  auto qualified = namespaces_.FindPrefix(uri);
  if (qualified) qualified->append(L":").append(name);
  return qualified;
}

XmlElement CXmlHandlerBase::CreateElement(std::wstring_view uri, std::wstring_view name) const {
  const auto qualified = QualifyName(name, uri);
  if (!document_ || !qualified) return {};
  // createNode is used because createElement has no parameter for a namespace.
  VARIANT type{};
  type.vt = VT_I4;
  type.lVal = NODE_ELEMENT;
  ComPtr<IXMLDOMNode> node;
  ComPtr<IXMLDOMElement> element;
  if (document_->createNode(type, MakeBstr(*qualified).get(), MakeBstr(uri).get(), &node) == S_OK) node.As(&element);
  return XmlElement{std::move(element)};
}

XmlElement CXmlHandlerBase::CreateRootElement(std::wstring_view uri, std::wstring_view name) {
  XmlElement element = CreateElement(uri, name);
  // A document takes one root only, so a second one fails here and root_ keeps the first.
  if (!Append(document_.Get(), element.get())) return {};
  root_ = element;
  return element;
}

bool CXmlHandlerBase::SetAttribute(const XmlElement& element, std::wstring_view name, std::wstring_view text) {
  return element && element.get()->setAttribute(MakeBstr(name).get(), UniqueVariant{Representable(text)}.get()) == S_OK;
}

// Adds a text node behind what the element already holds: after "a" and then "b", an empty element
// reads "ab".
bool CXmlHandlerBase::SetText(const XmlElement& element, std::wstring_view text) const {
  ComPtr<IXMLDOMText> node;
  return document_ && document_->createTextNode(MakeBstr(Representable(text)).get(), &node) == S_OK &&
         Append(element.get(), node.Get());
}

bool CXmlHandlerBase::AppendChild(const XmlElement& parent, const XmlElement& child) {
  return Append(parent.get(), child.get());
}

// Works for a direct child only. The removed element lives on while a handle refers to it.
bool CXmlHandlerBase::RemoveChild(const XmlElement& parent, const XmlElement& child) {
  ComPtr<IXMLDOMNode> removed;
  return parent && child && parent.get()->removeChild(child.get(), &removed) == S_OK;
}

void CXmlHandlerBase::ReleaseDocument() {
  root_ = {};
  document_.Reset();
  namespaces_ = {};
}

bool CXmlHandlerBase::NewDocumentObject() {
  ReleaseDocument();
  if (FAILED(CoCreateInstance(kDomDocument, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&document_)))) return false;
  // With async off, load returns only when parsing is done. With the other two off, no DTD is
  // validated against and nothing outside the document is fetched.
  return SUCCEEDED(document_->put_async(VARIANT_FALSE)) && SUCCEEDED(document_->put_validateOnParse(VARIANT_FALSE)) &&
         SUCCEEDED(document_->put_resolveExternals(VARIANT_FALSE));
}

bool CXmlHandlerBase::Parse(Bytes& bytes) {
  // An array that only lends the bytes.
  SAFEARRAY array{.cDims = 1,
                  .fFeatures = FADF_AUTO | FADF_FIXEDSIZE,
                  .cbElements = 1,
                  .cLocks = 0,
                  .pvData = bytes.data(),
                  .rgsabound = {{.cElements = static_cast<ULONG>(bytes.size()), .lLbound = 0}}};
  // A plain VARIANT on purpose: clearing it would destroy an array whose memory belongs to
  // `bytes`. The bytes must stay in place until load returns.
  VARIANT source{};
  source.vt = VT_ARRAY | VT_UI1;
  source.parray = &array;
  VARIANT_BOOL parsed = VARIANT_FALSE;
  return document_->load(source, &parsed) == S_OK && parsed;
}

// A document without a root counts as loaded, and as empty.
bool CXmlHandlerBase::FinishLoad(bool parsed) {
  ComPtr<IXMLDOMElement> root;
  if (!parsed || document_->get_documentElement(&root) != S_OK) {
    ReleaseDocument();
    // Serves both cases: false after a failed parse, true for a document without a root.
    return parsed;
  }
  root_ = XmlElement{std::move(root)};
  ReadNamespaces();
  return true;
}

void CXmlHandlerBase::ReadNamespaces() {
  // Only declarations visible on the root are collected; one made further down is unknown to
  // QualifyName.
  for (const auto& [prefix, uri] : root_.Namespaces()) namespaces_.AddNamespace(prefix, uri);
}

}  // namespace UICore
