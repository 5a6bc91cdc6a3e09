// Small models, records spelled out byte by byte, and one call's worth of converter and core to try them on.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/bytes.h"
#include "devmode/data_manager.h"
#include "host/spooler/model.h"

namespace conversion {

// Functions of a model description. The first item of a list is its default, and a switch is off.
std::string List(FunctionID function, std::initializer_list<int> items);
std::string Switch(FunctionID function);
std::string SwitchedOn(FunctionID function);
std::string Number(FunctionID function, int value = 0, int minimum = -100000, int maximum = 100000);
std::string Text(FunctionID function);
// Each item is its number and then, after a blank, its attributes.
std::string Items(FunctionID function, std::initializer_list<std::string_view> items);

inline constexpr std::string_view kJapaneseModel = R"(<v><A ag="17"><B ai="1"/></A></v>)";

// The sample printer's modules with one description for every variant.
class Model : public host::Model {
 public:
  explicit Model(std::string_view functions = {}, std::string_view facts = {}, std::string_view rules = {});
  void Describe(std::string_view functions, std::string_view facts = {}, std::string_view rules = {}) const;
};

// Some bytes at an offset.
struct Patch {
  size_t offset;
  Bytes bytes;
};
using Patches = std::vector<Patch>;
Patch Words(size_t offset, std::initializer_list<int> values);
Patch Dwords(size_t offset, std::initializer_list<int64_t> values);
inline Patch Word(size_t offset, int value) { return Words(offset, {value}); }
inline Patch Dword(size_t offset, int64_t value) { return Dwords(offset, {value}); }
Patch Wide(size_t offset, std::wstring_view text);
Patch Ansi(size_t offset, std::string_view text);

class Record {
 public:
  explicit Record(size_t size, BYTE fill = 0) : bytes_(size, fill) {}
  explicit Record(ByteView bytes) : bytes_{bytes.begin(), bytes.end()} {}
  // What the driver makes for a model without settings.
  static Record Fresh();

  Record With(const Patches& patches) const;
  WORD WordAt(size_t offset) const { return LoadUnaligned<WORD>(&bytes_.at(offset)); }
  DWORD DwordAt(size_t offset) const { return LoadUnaligned<DWORD>(&bytes_.at(offset)); }
  Patch Slice(size_t offset, size_t size, size_t movedTo) const;
  const Bytes& bytes() const { return bytes_; }
  const DEVMODEW* devmode() const { return reinterpret_cast<const DEVMODEW*>(bytes_.data()); }

 private:
  Bytes bytes_;
};

// The bytes in which two records differ; empty when they are the same.
std::string Differences(const Record& actual, const Record& expected);
#define EXPECT_RECORD(actual, ...) EXPECT_EQ(conversion::Differences(actual, __VA_ARGS__), "")
#define EXPECT_HOLDS(actual, ...) EXPECT_RECORD(actual, (actual).With(__VA_ARGS__))

// Replaces the printer's device-property block.
void StoreBlock(HANDLE printer, const Patches& patches);

// An item, a number or a text.
using Value = std::variant<int, std::wstring>;
struct Choice {
  FunctionID function;
  Value value;
};
using Choices = std::vector<Choice>;

struct CallOptions {
  int cfgxNum = 0;
  HANDLE printer = nullptr;
};

// A core into which the record, if there is one, has been loaded.
class Call {
 public:
  explicit Call(const host::ModelFiles& model, CallOptions options = {}) : Call{model, nullptr, options} {}
  Call(const host::ModelFiles& model, const Record& record, CallOptions options = {});
  Call(const host::ModelFiles& model, const DEVMODEW* devmode, CallOptions options);

  UICore::IUICore& core() const { return data_.GetCore(); }
  Call& Choose(const Choices& choices);
  Value operator[](FunctionID function) const;
  void Expect(const Choices& choices) const;
  Record Build(ValueSource source = kFromCurrent);

 private:
  UIProc::CDataMgr data_;
};

}  // namespace conversion
