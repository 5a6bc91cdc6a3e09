/*
 * Reads model XML into node trees and item lists, and writes functions with their items back.
 * ReadFunctions builds the function nodes but only records their item elements in functions_;
 * GetItemList later turns those elements into fresh nodes, so it knows just what ReadFunctions or
 * WriteFunction recorded. LoadFile empties that index, so ReadFunctions has to run again after it.
 * CModelInfo keeps one handler for the model and two for user data, and settles which of them
 * supply a function's items.
 */
#include "core/xml/model_documents.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "storage/file.h"
#include "storage/locator.h"

namespace UICore {
namespace {

// Nodes are read, copied and freed recursively, on the host program's stack.
constexpr int kMaxDepth = 64;

// With `items`, the children that are items are gathered there instead of being read.
bool ReadElement(const XmlElement& element, std::wstring_view name, CCoreBaseInfo& node, std::vector<XmlElement>* items,
                 int depth) {
  // The outermost element has depth 0, so 65 nested levels are read and a 66th makes the whole
  // read fail.
  if (depth > kMaxDepth) return false;
  node.SetNodeName(name);
  std::vector<XmlElement> children;
  node.SetText(element.TextAndChildren(children));
  for (XmlElement& child : children) {
    const std::wstring childName = child.Name();
    if (items && childName == tag::kItem) {
      items->push_back(std::move(child));
    } else if (!ReadElement(child, childName, node.AddChild(childName), nullptr, depth + 1)) {
      return false;
    }
  }
  auto attributes = element.Attributes();
  // AddAttribute does not look for an existing name, so the node should arrive without attributes:
  // a second one of the same name would be hidden behind the first.
  node.ReserveAttributes(attributes.size());
  for (auto& [attribute, value] : attributes) node.AddAttribute(std::move(attribute), std::move(value));
  return true;
}

template <typename Node>
std::unique_ptr<Node> ReadNew(const XmlElement& element) {
  auto node = std::make_unique<Node>();
  return CModelInfoHandler::ReadNode(element, *node) ? std::move(node) : nullptr;
}

std::unique_ptr<CCoreItemInfo> ReadItem(const XmlElement& element) {
  auto item = std::make_unique<CCoreItemInfo>();
  return ReadElement(element, tag::kItem, *item, nullptr, 0) ? std::move(item) : nullptr;
}

std::vector<XmlElement> ItemsOf(const XmlElement& function) {
  std::vector<XmlElement> items;
  for (const XmlElement& item : function.Children(tag::kItem)) items.push_back(item);
  return items;
}

// Stricter than other numbers: decimal, with nothing behind it.
std::optional<FunctionID> FunctionIdOf(const XmlElement& element) {
  auto text = element.Attribute(attr::kId);
  LONG id = 0;
  if (!text || FAILED(VarI4FromStr(text->data(), LOCALE_INVARIANT, LOCALE_NOUSEROVERRIDE, &id))) return std::nullopt;
  return static_cast<FunctionID>(id);
}

// With model items 1, 2, 3, user items 2, 9 and insertBefore 3, the result is 1, the user's 2, 9,
// 3.
OwnedItems MergeUserItems(OwnedItems items, OwnedItems userItems, std::optional<ItemID> insertBefore) {
  for (auto& item : items) {
    const auto replacement = std::ranges::find(userItems, item->GetID(), &CCoreItemInfo::GetID);
    if (replacement == userItems.end()) continue;
    item = std::move(*replacement);
    // The moved-from entry must go: the next search would call GetID on a null pointer, and the
    // insert below would add it as an item.
    userItems.erase(replacement);
  }
  // An id that no item has gives the end, just as a missing one does, so the remaining user items
  // are appended.
  const auto before = insertBefore ? std::ranges::find(items, insertBefore, &CCoreItemInfo::GetID) : items.end();
  items.insert(before, std::make_move_iterator(userItems.begin()), std::make_move_iterator(userItems.end()));
  return items;
}

}  // namespace

bool CModelInfoHandler::LoadFile(const std::wstring& path, IFile* file) {
  file_ = file;
  functions_.clear();
  unreadable_ = false;
  // Opening the stream here, before the parse, lets the system's error tell a missing file from
  // one that cannot be opened. A null `file` leaves the path to Load.
  if (file && !file->Open(path, kFileOpenExisting | kFileShareRead | kFileRead)) {
    const DWORD error = GetLastError();
    unreadable_ = error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
    return false;
  }
  if (Load(path, file)) return true;
  unreadable_ = LoadFailedToRead();
  return false;
}

// Passing the same map to a second handler layers the documents: the first to know a function
// makes its node, and later ones contribute their item elements and the insertion point.
bool CModelInfoHandler::ReadFunctions(FunctionMap& functions, const std::vector<FunctionID>* filter, Damage damage) {
  const bool skipDamage = damage == Damage::kIsSkipped;
  const XmlElement block = FindTopElement(tag::kFunctions);
  for (const XmlElement& element : block.Children()) {
    const auto id = FunctionIdOf(element);
    if (!id && skipDamage) continue;
    if (!id) ThrowFailure();
    if (filter && std::ranges::find(*filter, *id) == filter->end()) continue;

    std::vector<XmlElement> items;
    if (const auto known = functions.find(*id); known == functions.end()) {
      auto function = std::make_unique<CCoreFunction>(*id);
      if (!ReadElement(element, element.Name(), *function, &items, 0)) {
        if (skipDamage) continue;
        return false;
      }
      functions.emplace(*id, std::move(function));
    } else {
      // Of a known function's attributes only this one is taken over; the others keep the values
      // of the document that made the node.
      if (const auto insertBefore = element.Attribute(attr::kInsertBefore)) {
        known->second->SetAttribute(attr::kInsertBefore, *insertBefore);
      }
      items = ItemsOf(element);
    }
    // The first element with an id wins within a document; a repeated one does not replace its
    // recorded items.
    functions_.try_emplace(*id, FunctionElement{element, std::move(items)});
  }
  return static_cast<bool>(block);
}

bool CModelInfoHandler::ReadNode(const XmlElement& element, CCoreBaseInfo& node) {
  return element && ReadElement(element, element.Name(), node, nullptr, 0);
}

// Nothing and an empty list differ: for a user document, CModelInfo::GetItemList passes on to
// another source after the first, but accepts the second as an answer.
std::optional<OwnedItems> CModelInfoHandler::GetItemList(FunctionID function) const {
  const auto entry = functions_.find(function);
  if (entry == functions_.end()) return std::nullopt;
  OwnedItems items;
  items.reserve(entry->second.items.size());
  for (const XmlElement& element : entry->second.items) {
    if (auto item = ReadItem(element)) items.push_back(std::move(item));
  }
  return items;
}

std::vector<FunctionID> CModelInfoHandler::GetPriorityList() const {
  std::vector<FunctionID> order;
  for (const XmlElement& entry : FindTopElement(tag::kPriority).Children()) {
    if (const auto function = entry.Number(attr::kId, 10)) order.push_back(*function);
  }
  return order;
}

ProhibitList CModelInfoHandler::GetProhibitList() const {
  ProhibitList entries;
  for (const XmlElement& element : FindTopElement(tag::kProhibits).Children()) {
    if (auto entry = ReadNew<CCoreProhibitInfo>(element)) entries.emplace_back(std::move(entry))->Read();
  }
  return entries;
}

std::unique_ptr<CCoreBaseInfo> CModelInfoHandler::GetModelInfoNode() const {
  return ReadNew<CCoreBaseInfo>(Root().Find(tag::kModelInfo));
}

std::unique_ptr<CCoreItemInfo> CModelInfoHandler::FindItem(FunctionID function, ItemID item) const {
  for (const XmlElement& element : FindFunction(function).Children(tag::kItem)) {
    if (element.Number(attr::kId) == item) return ReadItem(element);
  }
  return nullptr;
}

void CModelInfoHandler::InitNamespace() {
  Namespaces().AddNamespace(kModelNamespacePrefix, kModelNamespace);
  Namespaces().AddNamespace(L"", kModelNamespace);
}

bool CModelInfoHandler::WriteFunction(FunctionID function, std::span<CCoreItemInfo* const> items,
                                      std::optional<ItemID> insertBefore, bool userItemsOnly) {
  if (!PrepareForWriting()) return false;

  // The new element is complete before the old one goes.
  const XmlElement element = CreateElement(kModelNamespace, tag::kFunction);
  if (!SetAttribute(element, attr::kId, SignedDecimal(function))) return false;
  if (insertBefore && !SetAttribute(element, attr::kInsertBefore, SignedDecimal(*insertBefore))) return false;
  for (const CCoreItemInfo* item : items) {
    if ((!userItemsOnly || item->IsUserItem()) && !WriteNode(element, *item)) return false;
  }

  XmlElement block = FindTopElement(tag::kFunctions);
  if (!block) {
    block = CreateElement(kModelNamespace, tag::kFunctions);
    if (!AppendChild(Root(), block)) return false;
  }
  if (const XmlElement old = FindFunction(function); old && !RemoveChild(block, old)) return false;
  // The index has to move to the new element, or GetItemList would go on serving the items of the
  // removed one.
  functions_.insert_or_assign(function, FunctionElement{element, ItemsOf(element)});
  return AppendChild(block, element);
}

// The text goes in front of the children, where the reader looks for it.
bool CModelInfoHandler::WriteNode(const XmlElement& parent, const CCoreBaseInfo& node) const {
  if (node.GetNodeName().empty()) return true;
  const XmlElement element = CreateElement(kModelNamespace, node.GetNodeName());
  if (!AppendChild(parent, element)) return false;
  for (const auto& attribute : node.GetAttributes()) {
    if (!SetAttribute(element, attribute.name, attribute.value)) return false;
  }
  if (!node.GetText().empty() && !SetText(element, node.GetText().substr(0, kMaxNodeText))) return false;
  return std::ranges::all_of(node.GetChildren(), [&](const auto& child) { return WriteNode(element, *child); });
}

// The scan behind the index matters to WriteFunction: a function that a filter kept out of
// functions_ still has an element, and missing it would leave two with one id.
XmlElement CModelInfoHandler::FindFunction(FunctionID function) const {
  if (const auto entry = functions_.find(function); entry != functions_.end()) return entry->second.element;
  for (const XmlElement& element : FindTopElement(tag::kFunctions).Children(tag::kFunction)) {
    if (FunctionIdOf(element) == function) return element;
  }
  return {};
}

// A loaded document that does not know the model namespace is not ours to change.
bool CModelInfoHandler::PrepareForWriting() {
  if (HasDocument() ? !Namespaces().FindPrefix(kModelNamespace) : !CreateDocument()) return false;
  InitNamespace();
  if (Root() || CreateRootElement(kModelNamespace, tag::kUserRoot)) return true;
  // A new document without a root is of no use; dropping it lets the next attempt start with
  // CreateDocument again.
  ReleaseDocument();
  return false;
}

bool CModelInfo::Load(const IFilePath& locator, IFile* userItemsFile, IFile* itemListsFile) {
  // Kept as pointers, the locator and both files must outlive their use here; UserDocumentPath
  // needs the locator before the user documents load.
  locator_ = &locator;
  const auto path = locator.GetFilePath(ModelFileKind::kModelDescription);
  model_ = CreateHandler();
  if (!path || !model_->LoadFile(*path, nullptr)) return false;
  userItemsFile_ = userItemsFile;
  itemListsFile_ = itemListsFile;
  userItems_ = LoadUserDocument(userItemsFile);
  itemLists_ = LoadUserDocument(itemListsFile);
  return true;
}

// Both documents are read into locals first, so a failure in either leaves the old pair. On
// success the old handlers are freed: pointers from GetUserItems and GetItemLists end, and the new
// handlers need ReadFunctions before GetItemList sees their functions.
bool CModelInfo::ReloadUserDocuments() {
  auto userItems = ReadUserDocument(userItemsFile_);
  auto itemLists = userItems ? ReadUserDocument(itemListsFile_) : std::nullopt;
  if (!userItems || !itemLists) return false;
  userItems_ = std::move(*userItems);
  itemLists_ = std::move(*itemLists);
  return true;
}

OwnedItems CModelInfo::GetItemList(FunctionID function, std::optional<ItemID> insertBefore) const {
  const auto itemsOf = [&](const auto& document) { return document ? document->GetItemList(function) : std::nullopt; };
  auto items = itemsOf(model_);
  // The model decides whether a function exists; user documents cannot add one.
  if (!items) return {};
  // A stored list replaces the others whole, even when it is empty.
  if (auto stored = itemsOf(itemLists_)) return std::move(*stored);
  if (auto userItems = itemsOf(userItems_)) {
    return MergeUserItems(std::move(*items), std::move(*userItems), insertBefore);
  }
  return std::move(*items);
}

bool CModelInfo::SaveUserDocument(const CModelInfoHandler& document) const {
  // Both user documents get the same path; the file object that the handler kept from LoadFile
  // tells them apart.
  return document.SaveFile(UserDocumentPath());
}

std::unique_ptr<CModelInfoHandler> CModelInfo::CreateHandler() { return std::make_unique<CModelInfoHandler>(); }

// Empty when the data file names none, which does not matter to a stream that ignores paths.
std::wstring CModelInfo::UserDocumentPath() const {
  return locator_->GetFilePath(ModelFileKind::kUserItems).value_or(std::wstring{});
}

// A document that is missing or damaged is absent, and the first save creates it.
std::unique_ptr<CModelInfoHandler> CModelInfo::LoadUserDocument(IFile* file) {
  if (!file) return nullptr;
  auto document = CreateHandler();
  // A failed load still returns the handler, which has kept `file` for SaveFile and can create its
  // document in WriteFunction.
  document->LoadFile(UserDocumentPath(), file);
  return document;
}

// Three results: nothing when the stream cannot be read, a null handler when there is no file
// object, and otherwise a handler, possibly without a document.
std::optional<std::unique_ptr<CModelInfoHandler>> CModelInfo::ReadUserDocument(IFile* file) {
  if (!file) return std::unique_ptr<CModelInfoHandler>{};
  auto document = CreateHandler();
  if (!document->LoadFile(UserDocumentPath(), file) && document->Unreadable()) return std::nullopt;
  return document;
}

}  // namespace UICore
