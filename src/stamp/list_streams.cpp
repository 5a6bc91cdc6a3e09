#include "stamp/list_streams.h"

#include <vector>

#include "core/ui_resource.h"
#include "storage/file.h"

namespace Stamp {

std::optional<StampRecord> ReadPresetMark(IUIResource& presets, size_t position, StampCollection collection) {
  StampRecord record = FreshStampRecord();
  const bool tint = collection == StampCollection::TintBlocks;
  if (!presets.GetPresetMark(record, static_cast<uint32_t>(position), tint, /*byItemId=*/false)) return std::nullopt;
  return record;
}

std::optional<Bytes> CStampResourceReader::Read() {
  const auto info = presets_.GetPresetMarkInfo(collection_ == StampCollection::TintBlocks);
  if (!info) return std::nullopt;

  std::vector<StampRecord> records;
  if (category_ == STAMP_CATEGORY_FIXED) {
    auto newStamp = ReadPresetMark(presets_, 0, collection_);
    if (!newStamp) return std::nullopt;
    newStamp->number = STAMP_NUMBER_NEW;
    StampRecord noStamp = FreshStampRecord();
    noStamp.nameId = info->stringId;
    records = {noStamp, *newStamp};
  } else if (category_ == STAMP_CATEGORY_BUILT_IN) {
    for (size_t position = 1; position <= info->count; ++position) {
      const auto mark = ReadPresetMark(presets_, position, collection_);
      if (!mark) return std::nullopt;
      records.push_back(*mark);
    }
  }
  return MakeStampList(records);
}

std::optional<StampListHeader> CStampFileReader::ReadHeader(IFile& file, DWORD fileSize) {
  StampListHeader header{};
  if (fileSize >= sizeof header && file.Read(WritableBytesOf(header)) != sizeof header) return std::nullopt;
  if (header.Describes(fileSize)) return header;
  unreadable_ = false;
  return std::nullopt;
}

std::optional<Bytes> CStampFileReader::Read() {
  unreadable_ = true;
  const auto file = prototype_.Clone();
  if (!file) return std::nullopt;
  if (!file->Open(path_, kFileRead | kFileOpenExisting)) {
    const DWORD error = GetLastError();
    unreadable_ = error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
    return std::nullopt;
  }

  // The header vouches for the size before that much memory is taken.
  const DWORD size = file->GetSize();
  if (!ReadHeader(*file, size)) return std::nullopt;
  Bytes list(size);
  file->SeekToBegin();
  if (file->Read(list) != size) return std::nullopt;
  // Another computer may have replaced a printer's value between the two reads.
  if (!LoadUnaligned<StampListHeader>(list.data()).Describes(size)) return std::nullopt;
  unreadable_ = false;
  return list;
}

bool CStampFileWriter::Write(ByteView list) {
  const auto file = prototype_.Clone();
  if (!file) return false;

  const std::wstring draft = path_ + L'.' + std::to_wstring(GetCurrentThreadId()) + L".tmp";
  if (!file->Open(draft, kFileWrite | kFileCreateAlways)) {
    // A value in the printer's data has no neighbours, but is replaced in one step. A real file that exists is refused.
    return file->Open(path_, kFileWrite | kFileCreateNew) && file->Write(list) == list.size();
  }
  if (file->Write(list) != list.size() || !file->Flush()) {
    file->Delete();
    return false;
  }
  file->Close();
  if (file->Move(draft, path_)) return true;
  if (file->Open(draft, kFileOpenExisting)) file->Delete();
  return false;
}

}  // namespace Stamp
