// The manager behind one property sheet or exported dialog. Pages and controls reach everything through it.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "printer/helper/seraph.h"
#include "storage/facade.h"
#include "storage/locator.h"
#include "ui/framework/managers/ui_mgr.h"

namespace UIProc {

class CFormDll;
class CImageList;
class CXbapiDll;

enum class UIProcFlags : DWORD {
  kDeviceInfoValid = 0x01,  // the printer's last reply about its equipment could be decoded
  kStatusModule = 0x02,     // the status module answered, so the printer may be asked
  kReplyFormat = 0x04,
  kUsbMemoryPort = 0x08,
  kFilePort = 0x10,
  kAdministratorChecked = 0x20,
  kStatusQueryPending = 0x40,  // the main page is to ask for the consumables when it is next shown
};

enum class SheetKind { kDocument, kDevice };
enum ChangeRight : bool { kReadOnly, kMayChange };
enum ImageListChoice : bool { kWithImageLists, kNoImageLists };

// The parts of the main page's summary picture.
enum class ImageListId { kLayout, kBooklet, kOutputSettings, kCollate };

class CUIProcMgr : public CWinMgr {
 public:
  CUIProcMgr(HANDLE printer, ChangeRight right, SheetKind kind);
  // Deletes the pages that were never shown first.
  ~CUIProcMgr() override;

  // Without a printer, `location` must name a data file. After a failure the manager may only be destroyed.
  bool Init(const DEVMODEW* devmode, ImageListChoice images = kWithImageLists,
            const UserIF::ModelLocation& location = {}, LANGID language = 0) noexcept;
  void FreeObjects() noexcept;

  // Keeps the name by which the caller knows the printer, and finds out whether the user administers it.
  void SetPrinterName(std::wstring_view name);
  const std::wstring& GetSheetPrinterName() const noexcept { return printerName_; }
  void SetStatusModuleFlag(bool answered);
  // Shows the warning that some models ask for when their status module did not answer.
  void WarnOfMissingStatusModule();

  bool IsAdministrator() const;
  bool IsChangeAllowed() const noexcept { return right_ == kMayChange; }
  bool IsDeviceSheet() const noexcept { return kind_ == SheetKind::kDevice; }

  bool HasFlag(UIProcFlags flag) const noexcept { return (flags_ & static_cast<DWORD>(flag)) != 0; }
  void SetFlag(UIProcFlags flag, bool on = true) noexcept;

  const INameAnswer& GetNameAnswer() const noexcept { return names_; }
  // Null when there is no such list, as on the device sheet.
  HIMAGELIST GetImageList(ImageListId id) const noexcept;
  // What the status module said about the maker's programs.
  const SeraphProgramInfo& GetHelperPrograms() const noexcept { return helperPrograms_; }
  // The library that it names; null when there is none or it could not be loaded.
  CXbapiDll* GetBidiLibrary() const noexcept { return bidiLibrary_.get(); }
  // Null when the model has no form-overlay library, or it is of no use.
  CFormDll* GetFormLibrary() const noexcept { return formLibrary_.get(); }

  // The consumables' record as the settings store last gave it, kept from one refresh of a page to the next, so that
  // the dozen pictures that one refresh repaints read the store once. Null when it has not been read since.
  const std::optional<ConsumableStatusRecord>* KeptStatusRecord() const noexcept {
    return statusRecord_ ? &*statusRecord_ : nullptr;
  }
  void KeepStatusRecord(const std::optional<ConsumableStatusRecord>& record) { statusRecord_ = record; }
  void ForgetStatusRecord() noexcept { statusRecord_.reset(); }

 private:
  void LoadBidiLibrary();
  void ClassifyPort(std::wstring_view port);
  void CreateImageLists();
  void LoadFormLibrary();

  CNamePageAnswer names_;
  SeraphProgramInfo helperPrograms_;
  std::unique_ptr<CXbapiDll> bidiLibrary_;
  std::array<std::unique_ptr<CImageList>, 4> imageLists_;
  std::unique_ptr<CFormDll> formLibrary_;
  std::optional<std::optional<ConsumableStatusRecord>> statusRecord_;
  DWORD flags_ = 0;
  ChangeRight right_;
  SheetKind kind_;
  std::wstring printerName_;
};

}  // namespace UIProc

// Deletes the objects that are still registered: the pages that never got a window.
void DeleteAllPages(UIProc::IWinMgr& manager) noexcept;
