// One collection of marks, the stamps or the tint blocks: its stored list, its current record and that record's image.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "stamp/record.h"
#include "stamp/stamp_data.h"

class IFile;
class IUIResource;
namespace UICore {
class IFilePath;
}

namespace Stamp {

class CStampImage;
class CStampList;

// What a list of stamps shows of one.
struct StampInfo {
  int number = 0;
  DWORD bitmapId = 0;
  DWORD nameId = 0;
  std::wstring name;
};

// Its properties are those of the current record, and its image follows every change of them. The list is loaded when
// it is first needed and stored by SaveAll alone. No operation throws.
class CStampManager : public CStampWrapper {
 public:
  // Stands for the current record's number in QueryByNumber and ReplaceByNumber.
  static constexpr int kCurrent = -1;

  // All three must outlive the manager; what needs one that is null fails.
  CStampManager(const UICore::IFilePath* locator, const IFile* filePrototype, IUIResource* presets,
                StampCollection collection);
  ~CStampManager() override;

  // A number selects that stamp. A name selects the registered stamp that has it, or else makes the current record a
  // new stamp; it fails, keeping the number, when a registered stamp's name can't be had. A position also sets the
  // offsets, once the image has a size.
  bool SetValue(const CStampDataValue& value, StampPropertyId id) override;
  // Null stands for a fresh record.
  bool SetCurrentRecord(const StampRecord* record);
  const StampRecord& record() const noexcept { return current_; }
  // A copy with StampRecord::macroUsage filled in.
  std::optional<StampRecord> GetCurrentRecord();

  // The image of the current record, made on first use. Null when memory runs out.
  CStampImage* GetImage();

  // Drops the changes that have not been saved. A list file that is missing or corrupt counts as empty.
  bool LoadAll();
  // Refused while a list file exists whose stamps could not be read, as they would be lost.
  bool SaveAll();

  // Without the kept copies.
  std::optional<std::vector<int>> ListNumbers(StampCategory category);
  std::optional<StampInfo> GetStampInfo(int number);
  // The number of the registered stamp with exactly that name, or STAMP_NUMBER_NEW when none has it. Nothing when the
  // name of a registered stamp can't be had.
  std::optional<int> FindByName(std::wstring_view name);
  // What a stamp goes back to: a built-in mark as the model has it, a registered one as it was last replaced. The
  // model's "no mark" choice stands in for what is not there.
  std::optional<StampRecord> GetStampByNumber(int number);
  // Whether ReplaceByNumber has kept a copy of that registered stamp.
  bool QueryByNumber(int number);

  // Stores the current record under its number; a new stamp gets the lowest free one.
  bool AddCurrentAsNew();
  // Fails when the name is taken, and leaves the stamp that has it selected.
  bool AddNamed(std::wstring_view name);
  // Keeps a copy of a registered stamp. With kCurrent the current record is stored first.
  bool ReplaceByNumber(int number);
  // Only registered stamps can be deleted. The template takes the place of a current one.
  bool DeleteByNumber(int number);

 private:
  CStampList& EnsureList();
  void DeleteList() noexcept;
  std::optional<Bytes> CreateReader(const std::wstring& path, StampCategory category);
  bool WriteListFile(ByteView list, const std::wstring& path) const;
  std::wstring GetStampFileList() const;
  std::unique_ptr<CStampImage> CreateImage() const;

  void MakeCurrent(const StampRecord& record) noexcept;
  void SelectNumber(int number);
  void SetValueAndImage(const CStampDataValue& value, StampPropertyId id);
  void SetPosition(const CStampDataValue& value);

  const StampRecord& StoredRecord(int number);
  std::vector<int> NumbersOf(StampCategory category);
  std::wstring NameOf(const StampRecord& record) const;
  int NumberNamed(std::wstring_view name);
  int NewStampNumber();
  int ResolveCurrent(int number) const noexcept;

  const UICore::IFilePath* locator_;
  const IFile* filePrototype_;
  IUIResource* presets_;
  StampCollection collection_;
  StampRecord current_ = FreshStampRecord();
  std::unique_ptr<CStampImage> image_;
  std::unique_ptr<CStampList> list_;
  bool fileUnread_ = false;
};

}  // namespace Stamp
