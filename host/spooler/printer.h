// Plays the spooler: installs the driver with a model, adds a printer, and sends the events that Wine omits.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "host/spooler/driver.h"
#include "host/spooler/model.h"

namespace host {

// A DEVMODE with its private part, which an application treats as bytes.
class Devmode {
 public:
  explicit Devmode(Bytes bytes) : bytes_{std::move(bytes)} {}

  DEVMODEW* get() { return reinterpret_cast<DEVMODEW*>(bytes_.data()); }
  const DEVMODEW* get() const { return reinterpret_cast<const DEVMODEW*>(bytes_.data()); }
  DEVMODEW* operator->() { return get(); }
  const DEVMODEW* operator->() const { return get(); }
  const Bytes& bytes() const { return bytes_; }
  bool operator==(const Devmode&) const = default;

  // The whole record as the driver lays it out.
  template <PlainRecord Layout>
  Layout& as() {
    Require(sizeof(Layout) <= bytes_.size(), L"the DEVMODE is too short");
    return *reinterpret_cast<Layout*>(bytes_.data());
  }

 private:
  Bytes bytes_;
};

struct PrinterOptions {
  // The driver's name when empty.
  std::wstring name;
  // A port that is named like a file receives raw jobs.
  std::wstring port = L"LPT1:";
  // Without the events there is no model cache, and no device-property block.
  bool sendDriverEvent = true;
  bool sendPrinterEvent = true;
  // Without a stored DEVMODE, DocumentPropertiesW makes one from the model each time.
  bool storeDefaults = true;
};

// An installed driver with one printer. When it dies the files that it brought go, the one in which its driver kept the
// user's own items among them, unless another printer of this process still needs them, and when the last one dies the
// machine is as it was, the driver's own state included.
class Printer {
 public:
  explicit Printer(const ModelFiles& model = Model{}, PrinterOptions options = {});
  // Stands for the printer of that name that another process of the test installed, and removes nothing: it opens the
  // printer and loads its driver, and the sheets and the queries work with it as with the owner's.
  static Printer Installed(const std::wstring& name) { return Printer{Attached{}, name}; }
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  ~Printer();

  HANDLE handle() const { return handle_.get(); }
  // Not constant, because the printer interface takes its names so.
  wchar_t* name() const { return const_cast<wchar_t*>(options_.name.c_str()); }
  const std::wstring& driverName() const { return driverName_; }
  // The installed files, which the driver reads.
  const ModelFiles& files() const { return files_; }
  const Driver& driver() const { return *driver_; }

  template <typename Function>
  Function* Export(const char* name) const {
    return driver_->Export<Function>(name);
  }

  BOOL SendDriverEvent(DWORD event) const;
  BOOL SendPrinterEvent(int event) const;

  DWORD Capability(WORD capability, void* output = nullptr, const DEVMODEW* devmode = nullptr) const;
  // The answer to a query that gives a list. Empty when it fails.
  template <typename Element>
  std::vector<Element> CapabilityList(WORD capability, size_t elementsEach = 1) const {
    const auto count = static_cast<int>(Capability(capability));
    std::vector<Element> list(count > 0 ? count * elementsEach : 0);
    if (count > 0) Capability(capability, list.data());
    return list;
  }
  // The answer to a query that gives names, such as DC_PAPERNAMES.
  std::vector<std::wstring> CapabilityNames(WORD capability) const;

  // What DocumentPropertiesW gives an application.
  Devmode DefaultDevmode() const;
  Devmode Validated(Devmode devmode) const;
  // These block until the sheet closes, and tell whether it ended with OK.
  bool ShowDocumentSheet(Devmode& devmode) const;
  bool ShowDeviceSheet(WORD flags = 0) const;

  // A value of the printer data; empty when it is missing.
  Bytes Data(const wchar_t* value) const;

 private:
  struct Attached {};
  Printer(Attached, const std::wstring& name);

  void InstallDriver(const ModelFiles& model);
  void ClaimFiles(std::vector<std::wstring> copied);
  void InstallPrinter();
  void StoreDriverDefaults() const;
  void Uninstall() noexcept;

  PrinterOptions options_;
  std::wstring driverName_;
  ModelFiles files_;
  // The files that this printer copied into the driver folder, with the one that its driver keeps the user's own items
  // in, and that no other driver had put there before.
  std::vector<std::wstring> broughtFiles_;
  std::optional<Driver> driver_;
  UniquePrinter handle_;
  // False for a printer of another process.
  bool owner_ = true;
};

}  // namespace host
