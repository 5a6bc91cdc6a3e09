// The documents behind the XML engine: the model description, the user's items and the stored item lists.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_trap.h"
#include "core/core_types.h"
#include "core/xml/core_function.h"
#include "core/xml/nodes.h"
#include "core/xml/rules.h"
#include "core/xml/xml_element.h"
#include "core/xml/xml_handler.h"

class IFile;

namespace UICore {

class IFilePath;

// Reads one document of the model vocabulary into nodes, and writes nodes into it.
class CModelInfoHandler : public CXmlHandlerBase {
 public:
  // `file` may be null. It is kept, not owned, for SaveFile.
  bool LoadFile(const std::wstring& path, IFile* file);
  // After a LoadFile that failed: whether the stream or file is there but could not be read, rather than missing,
  // empty or damaged.
  bool Unreadable() const noexcept { return unreadable_; }
  bool SaveFile(const std::wstring& path) const { return Save(path, file_); }

  XmlElement FindTopElement(std::wstring_view name) const { return Root().Child(name); }
  // What a function element without a number, or nested too deep, does to the reading of its document.
  enum class Damage : bool { kFailsTheLoad, kIsSkipped };

  // Adds the functions that the map lacks; with a filter, only those that it lists. With `kFailsTheLoad` a function
  // without a number throws and one nested too deep gives false; with `kIsSkipped` either is passed over.
  bool ReadFunctions(FunctionMap& functions, const std::vector<FunctionID>* filter, Damage damage);
  // False when the element is nested deeper than any model needs.
  static bool ReadNode(const XmlElement& element, CCoreBaseInfo& node);
  // Nothing unless ReadFunctions found the function in this document.
  std::optional<OwnedItems> GetItemList(FunctionID function) const;
  std::vector<FunctionID> GetPriorityList() const;
  ProhibitList GetProhibitList() const;
  std::unique_ptr<CCoreBaseInfo> GetModelInfoNode() const;
  // A new node for the item as this document holds it, or null.
  std::unique_ptr<CCoreItemInfo> FindItem(FunctionID function, ItemID item) const;

  // Lets elements be written in the model namespace, without a prefix, whatever the document declares.
  void InitNamespace();
  // Replaces the function's element; creates the document when there is none. A failure changes nothing.
  bool WriteFunction(FunctionID function, std::span<CCoreItemInfo* const> items, std::optional<ItemID> insertBefore,
                     bool userItemsOnly);
  // Appends the node to `parent`.
  bool WriteNode(const XmlElement& parent, const CCoreBaseInfo& node) const;

 private:
  XmlElement FindFunction(FunctionID function) const;
  bool PrepareForWriting();

  // A function's element, and its items, gathered while the function is read.
  struct FunctionElement {
    XmlElement element;
    std::vector<XmlElement> items;
  };

  std::map<FunctionID, FunctionElement> functions_;
  IFile* file_ = nullptr;
  bool unreadable_ = false;
};

class CModelInfo : public CErrorTrap {
 public:
  // The model description must load. Each of the other two exists when its file object is given. Owns none of these.
  bool Load(const IFilePath& locator, IFile* userItemsFile, IFile* itemListsFile);

  // The model's items merged with the user's, or the stored list alone. Empty when the model lacks the function.
  OwnedItems GetItemList(FunctionID function, std::optional<ItemID> insertBefore) const;

  // Each may be null.
  CModelInfoHandler* GetModel() const noexcept { return model_.get(); }
  CModelInfoHandler* GetUserItems() const noexcept { return userItems_.get(); }
  CModelInfoHandler* GetItemLists() const noexcept { return itemLists_.get(); }
  // Saves one of the last two.
  bool SaveUserDocument(const CModelInfoHandler& document) const;
  // Reads the last two afresh from their streams, for a change that must keep what others stored since. False, with
  // both as they were, when a stream is there but cannot be read; a missing or damaged one is absent, as at the load.
  bool ReloadUserDocuments();

 protected:
  virtual std::unique_ptr<CModelInfoHandler> CreateHandler();

 private:
  std::wstring UserDocumentPath() const;
  std::unique_ptr<CModelInfoHandler> LoadUserDocument(IFile* file);
  // The document as its stream holds it now, or nothing when the stream cannot be read.
  std::optional<std::unique_ptr<CModelInfoHandler>> ReadUserDocument(IFile* file);

  std::unique_ptr<CModelInfoHandler> model_;
  std::unique_ptr<CModelInfoHandler> userItems_;
  std::unique_ptr<CModelInfoHandler> itemLists_;
  IFile* userItemsFile_ = nullptr;
  IFile* itemListsFile_ = nullptr;
  const IFilePath* locator_ = nullptr;
};

}  // namespace UICore
