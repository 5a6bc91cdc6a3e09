#include "stamp/manager.h"

#include <algorithm>
#include <bit>
#include <climits>

#include "base/text.h"
#include "core/ui_resource.h"
#include "stamp/list.h"
#include "stamp/list_streams.h"
#include "stamp/render/image.h"
#include "storage/locator.h"

namespace Stamp {
namespace {

bool IsRegistered(int number) noexcept { return StampCategoryOf(number) == STAMP_CATEGORY_REGISTERED; }

int KeptNumberOf(int number) noexcept { return static_cast<int>(-int64_t{number}); }

// Both -1 and -2 name the current record.
bool NamesCurrent(int number) noexcept { return number == CStampManager::kCurrent || number == -2; }

}  // namespace

CStampManager::CStampManager(const UICore::IFilePath* locator, const IFile* filePrototype, IUIResource* presets,
                             StampCollection collection)
    : CStampWrapper{current_},
      locator_{locator},
      filePrototype_{filePrototype},
      presets_{presets},
      collection_{collection} {}

CStampManager::~CStampManager() = default;

// The built-in marks and the user's share one file.
std::wstring CStampManager::GetStampFileList() const {
  ThrowUnless(locator_);
  const bool tint = collection_ == StampCollection::TintBlocks;
  return locator_->GetFilePath(tint ? ModelFileKind::kTintList : ModelFileKind::kStampList).value();
}

void CStampManager::DeleteList() noexcept { list_.reset(); }

// An empty path names the model's marks of that category, any other a list file. A source that has nothing to give is
// passed over.
std::optional<StampListFile> CStampManager::CreateReader(const std::wstring& path, StampCategory category) {
  if (path.empty()) {
    if (!presets_) return std::nullopt;
    return CStampResourceReader{*presets_, category, collection_}.Read();
  }
  if (!filePrototype_) return std::nullopt;
  CStampFileReader file{*filePrototype_, path};
  auto list = file.Read();
  fileUnread_ = file.unreadable();
  return list;
}

bool CStampManager::LoadAll() {
  DeleteList();
  return Attempt([&] {
    const std::wstring path = GetStampFileList();
    auto list = std::make_unique<CStampList>();
    const std::pair<std::wstring, StampCategory> sources[] = {{std::wstring{}, STAMP_CATEGORY_FIXED},
                                                              {std::wstring{}, STAMP_CATEGORY_BUILT_IN},
                                                              {path, STAMP_CATEGORY_BUILT_IN}};
    for (const auto& [source, category] : sources) {
      if (const auto stored = CreateReader(source, category)) ThrowUnless(list->Deserialize(*stored));
    }
    list_ = std::move(list);
  });
}

bool CStampManager::WriteListFile(ByteView list, const std::wstring& path) const {
  return filePrototype_ && CStampFileWriter{*filePrototype_, path}.Write(list);
}

CStampList& CStampManager::EnsureList() {
  ThrowUnless(list_ || LoadAll());
  return *list_;
}

bool CStampManager::SaveAll() {
  return Guarded(false, [&] {
    const StampListFile list = EnsureList().Serialize(CStampList::Selection::Both);
    return !fileUnread_ && WriteListFile(list, GetStampFileList());
  });
}

std::unique_ptr<CStampImage> CStampManager::CreateImage() const {
  return std::make_unique<CStampImage>(current_, presets_);
}

CStampImage* CStampManager::GetImage() {
  if (!image_) Attempt([&] { image_ = CreateImage(); });
  return image_.get();
}

void CStampManager::MakeCurrent(const StampRecord& record) noexcept {
  current_ = CopyStampRecord(BytesOf(record));
  if (image_) image_->SetRecord(current_);
}

bool CStampManager::SetCurrentRecord(const StampRecord* record) {
  return Attempt([&] {
    EnsureList();
    MakeCurrent(record ? *record : FreshStampRecord());
  });
}

std::optional<StampRecord> CStampManager::GetCurrentRecord() {
  const CStampImage* image = GetImage();
  const auto usage = image ? image->GetMacroUsage() : std::nullopt;
  if (!usage) return std::nullopt;
  StampRecord record = current_;
  CStampWrapper copy{record};
  copy.SetValue(CStampDataValue{usage->machine}, STAMP_PROP_USES_MACHINE_MACRO);
  copy.SetValue(CStampDataValue{usage->copy}, STAMP_PROP_USES_COPY_MACRO);
  return record;
}

void CStampManager::SetValueAndImage(const CStampDataValue& value, StampPropertyId id) {
  ThrowUnless(CStampWrapper::SetValue(value, id));
  ThrowUnless(!image_ || image_->SetValue(value, id));
}

void CStampManager::SetPosition(const CStampDataValue& value) {
  SetValueAndImage(value, STAMP_PROP_POSITION);
  if (const auto offset = image_ ? image_->PresetToOffset(value.GetInt()) : std::nullopt) {
    SetValueAndImage(CStampDataValue{std::bit_cast<int64_t>(*offset)}, STAMP_PROP_OFFSET);
  }
}

void CStampManager::SelectNumber(int number) {
  const StampRecord& stored = StoredRecord(number);
  if (number == STAMP_NUMBER_NEW) {
    SetValueAndImage(CStampDataValue{number}, STAMP_PROP_NUMBER);
  } else {
    MakeCurrent(stored);
  }
}

// A set that fails leaves the record, and its picture, as they were.
bool CStampManager::SetValue(const CStampDataValue& value, StampPropertyId id) {
  const StampRecord before = current_;
  const bool set = Attempt([&] {
    EnsureList();
    switch (id) {
      case STAMP_PROP_NAME:
        SetValueAndImage(value, id);
        SetValueAndImage(CStampDataValue{0}, STAMP_PROP_NAME_ID);
        // By the name as it was stored: two long names may be cut to the same.
        SelectNumber(NumberNamed(FieldText(current_.name)));
        break;
      case STAMP_PROP_NUMBER:
        SelectNumber(value.GetInt());
        break;
      case STAMP_PROP_POSITION:
        SetPosition(value);
        break;
      default:
        SetValueAndImage(value, id);
    }
  });
  if (!set) MakeCurrent(before);
  return set;
}

const StampRecord& CStampManager::StoredRecord(int number) {
  const StampRecord* record = EnsureList().Get(number);
  ThrowUnless(record);
  return *record;
}

std::vector<int> CStampManager::NumbersOf(StampCategory category) {
  std::vector<int> numbers;
  for (const StampRecord& record : EnsureList().Records(category)) {
    if (record.number >= 0) numbers.push_back(record.number);
  }
  return numbers;
}

std::optional<std::vector<int>> CStampManager::ListNumbers(StampCategory category) {
  return Guarded(std::nullopt, [&] { return std::optional{NumbersOf(category)}; });
}

std::wstring CStampManager::NameOf(const StampRecord& record) const {
  ThrowUnless(presets_);
  return record.nameId == 0 ? std::wstring{FieldText(record.name)} : presets_->GetString(record.nameId).value();
}

std::optional<StampInfo> CStampManager::GetStampInfo(int number) {
  return Guarded(std::nullopt, [&] {
    const StampRecord& record = StoredRecord(number);
    return std::optional{StampInfo{number, record.bitmapId, record.nameId, NameOf(record)}};
  });
}

// A stamp whose name can't be had might be the one named, so the search fails rather than answer "none".
int CStampManager::NumberNamed(std::wstring_view name) {
  for (const StampRecord& record : EnsureList().Records(STAMP_CATEGORY_REGISTERED)) {
    if (record.number >= 0 && NameOf(record) == name) return record.number;
  }
  return STAMP_NUMBER_NEW;
}

std::optional<int> CStampManager::FindByName(std::wstring_view name) {
  return Guarded(std::nullopt, [&] { return std::optional{NumberNamed(name)}; });
}

std::optional<StampRecord> CStampManager::GetStampByNumber(int number) {
  return Guarded(std::nullopt, [&]() -> std::optional<StampRecord> {
    const CStampList& list = EnsureList();
    ThrowUnless(presets_);
    if (StampCategoryOf(number) == STAMP_CATEGORY_BUILT_IN) {
      const auto index = list.Find(number);
      return ReadPresetMark(*presets_, index ? *index + 1 : 0, collection_);
    }
    const StampRecord* kept = list.Get(IsRegistered(number) ? KeptNumberOf(number) : number);
    return kept ? *kept : ReadPresetMark(*presets_, 0, collection_);
  });
}

int CStampManager::ResolveCurrent(int number) const noexcept { return NamesCurrent(number) ? current_.number : number; }

bool CStampManager::QueryByNumber(int number) {
  return Guarded(false, [&] {
    const int stamp = ResolveCurrent(number);
    return IsRegistered(stamp) && EnsureList().Get(KeptNumberOf(stamp)) != nullptr;
  });
}

int CStampManager::NewStampNumber() {
  std::vector<int> taken = NumbersOf(STAMP_CATEGORY_REGISTERED);
  std::ranges::sort(taken);
  int number = STAMP_NUMBER_FIRST_REGISTERED;
  for (auto next = taken.begin(); next != taken.end() && *next == number; ++next) ++number;
  ThrowUnless(number <= SHRT_MAX);
  return number;
}

bool CStampManager::AddCurrentAsNew() {
  return Attempt([&] {
    CStampList& list = EnsureList();
    if (current_.number == STAMP_NUMBER_NEW) SetValueAndImage(CStampDataValue{NewStampNumber()}, STAMP_PROP_NUMBER);
    if (current_.number != STAMP_NUMBER_NONE) list.Put(current_);
  });
}

bool CStampManager::AddNamed(std::wstring_view name) {
  return Guarded(false, [&] {
    return SetValue(CStampDataValue{name}, STAMP_PROP_NAME) && current_.number == STAMP_NUMBER_NEW && AddCurrentAsNew();
  });
}

bool CStampManager::ReplaceByNumber(int number) {
  return Guarded(false, [&] {
    const int stamp = ResolveCurrent(number);
    if (!IsRegistered(stamp) || (NamesCurrent(number) && !AddCurrentAsNew())) return false;
    StampRecord copy = StoredRecord(stamp);
    copy.number = static_cast<SHORT>(KeptNumberOf(stamp));
    EnsureList().Put(copy);
    return true;
  });
}

bool CStampManager::DeleteByNumber(int number) {
  return Guarded(false, [&] {
    if (!IsRegistered(number)) return false;
    EnsureList().Remove(KeptNumberOf(number));
    if (!EnsureList().Remove(number)) return false;
    if (current_.number == number) MakeCurrent(StoredRecord(STAMP_NUMBER_NEW));
    return true;
  });
}

}  // namespace Stamp
