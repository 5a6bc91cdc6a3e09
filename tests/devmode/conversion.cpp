/*
 * Writes small printer models as description text, spells out the bytes that they should give, and
 * runs one conversion between the two. Model puts the description into the one file that its CFGX
 * keys share. Patches laid over a zeroed or fresh Record make the expected bytes. A Call loads the
 * model and perhaps a record into a core, where settings are chosen or read before a new record is
 * built. The description has to be in place before the Call that is to load it.
 */
#include "tests/devmode/conversion.h"

#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

#include "base/files.h"
#include "storage/printer_data.h"
#include "tests/support/mutator.h"

namespace conversion {
namespace {

using std::to_string;

std::string Function(FunctionID function, FunctionType type, const std::string& items) {
  return "<F a='" + to_string(function) + "' n='" + to_string(type) + "'>" + items + "</F>";
}

std::string Item(std::string_view description, bool isDefault) {
  // Without a blank, find gives npos, which substr would answer with an exception; cut down to the
  // length, it leaves the attributes empty. In 2 af='256' the number is 2, and the rest follows
  // the closing quote with its blank.
  const size_t blank = std::min(description.find(' '), description.size());
  return "<E a='" + std::string{description.substr(0, blank)} + (isDefault ? "' A='l'" : "'") +
         std::string{description.substr(blank)} + "/>";
}

template <typename Stored, typename Given>
Patch Numbers(size_t offset, std::initializer_list<Given> values) {
  ByteWriter out;
  // A negative value wraps in the cast: -3 as a WORD is 0xFFFD, which a signed field reads back as
  // -3.
  for (const Given value : values) out.Write(static_cast<Stored>(value));
  return {offset, out.Release()};
}

bool IsNumber(UICore::IUICore& core, FunctionID function) {
  const FunctionType type = core.GetFunctionType(function);
  return type == FUNCTION_TYPE_NUMERIC || type == FUNCTION_TYPE_NUMERIC_DECIMAL;
}

}  // namespace

std::string List(FunctionID function, std::initializer_list<int> items) {
  std::string text;
  for (const int item : items) text += Item(to_string(item), text.empty());
  return Function(function, FUNCTION_TYPE_SELECT, text);
}

std::string Items(FunctionID function, std::initializer_list<std::string_view> items) {
  std::string text;
  for (const std::string_view item : items) text += Item(item, text.empty());
  return Function(function, FUNCTION_TYPE_SELECT, text);
}

std::string Switch(FunctionID function) { return List(function, {kOff, kOn}); }
std::string SwitchedOn(FunctionID function) { return List(function, {kOn, kOff}); }

std::string Number(FunctionID function, int value, int minimum, int maximum) {
  return Function(function, FUNCTION_TYPE_NUMERIC,
                  "<E a='0' A='l'><x s='" + to_string(minimum) + "' ak='" + to_string(maximum) + "'>" +
                      to_string(value) + "</x></E>");
}

std::string Text(FunctionID function) { return Function(function, FUNCTION_TYPE_STRING, "<E a='0' A='l'><y/></E>"); }

Model::Model(std::string_view functions, std::string_view facts, std::string_view rules) {
  // Five more keys get the value of CFGX, so the single file that Describe rewrites stands behind
  // them all.
  for (const wchar_t* key : {L"CFGX_DC", L"CFGX_DCPRE", L"CFGX_SDP", L"CFGX_CVT", L"CFGX_CVTD"}) {
    SetKey(key, Key(L"CFGX").c_str());
  }
  Describe(functions, facts, rules);
}

// The file is written anew each time: facts or rules left out of a later call are gone, not kept
// from an earlier one.
void Model::Describe(std::string_view functions, std::string_view facts, std::string_view rules) const {
  std::ostringstream text;
  text << "<m><i><a>" << facts << "</a></i><g>" << functions << "</g>" << rules << "</m>";
  host::Require(ReplaceWholeFile(PathOf(L"CFGX"), BytesOfText(text.str())), L"cannot write the description");
}

Patch Words(size_t offset, std::initializer_list<int> values) { return Numbers<WORD>(offset, values); }
Patch Dwords(size_t offset, std::initializer_list<int64_t> values) { return Numbers<DWORD>(offset, values); }
Patch Wide(size_t offset, std::wstring_view text) { return {offset, Record{BytesOfText(text)}.bytes()}; }
Patch Ansi(size_t offset, std::string_view text) { return {offset, Record{BytesOfText(text)}.bytes()}; }

Record Record::Fresh() {
  // The 4740 bytes are 220 of the public DEVMODEW and 4520 of the driver's own. The words at 68
  // and 70 hold these two sizes as dmSize and dmDriverExtra, and the private part repeats its size
  // at 220. The values at 84 and 188 are dmScale and dmICMMethod.
  return Record{4740}.With({Wide(0, L"VORLAQ VQ-C420"), Words(64, {0x401, 0x400, 220, 4520}), Word(84, 100),
                            Dword(188, 1), Word(220, 4520), Ansi(2232, "DLLName32=vqui.dll")});
}

Record Record::With(const Patches& patches) const {
  Record changed = *this;
  for (const auto& [offset, bytes] : patches) {
    // Patches go on in order, so a later one wins where two overlap. Each must end within the
    // record, since nothing here makes it grow.
    std::ranges::copy(bytes, std::span{changed.bytes_}.subspan(offset, bytes.size()).begin());
  }
  return changed;
}

Patch Record::Slice(size_t offset, size_t size, size_t movedTo) const {
  return {movedTo, Record{ByteView{bytes_}.subspan(offset, size)}.bytes()};
}

std::string Differences(const Record& actual, const Record& expected) {
  if (actual.bytes().size() != expected.bytes().size()) return "the sizes differ";
  std::ostringstream text;
  for (size_t i = 0; i < actual.bytes().size(); ++i) {
    const int is = actual.bytes()[i];
    const int wanted = expected.bytes()[i];
    // The stream stays in hex after each entry, so the next offset has to switch back to dec. A 2
    // at offset 76 where 1 is due reads "[76] 2 for 1".
    if (is != wanted) text << std::dec << "[" << i << "] " << std::hex << is << " for " << wanted << "; ";
  }
  return text.str();
}

void StoreBlock(HANDLE printer, const Patches& patches) {
  EXPECT_EQ(VQREG::CVQRegProp::SetDeviceProperty(printer, Record{955}.With(patches).bytes()), 0U);
}

// Any read past a caller's record crashes.
Call::Call(const host::ModelFiles& model, const Record& record, CallOptions options)
    : Call{model, GuardedBytes{record.bytes()}.data<DEVMODEW>(), options} {}

Call::Call(const host::ModelFiles& model, const DEVMODEW* devmode, CallOptions options) {
  // The guarded copy that the constructor for a Record passes on lives only until this constructor
  // returns, so Init has to take what it needs from devmode before then. Null stands for no
  // record.
  host::Require(data_.Init(options.printer, devmode, options.cfgxNum, {.location = {.dataFile = model.dataFile()}}),
                L"the record was not loaded");
}

Call& Call::Choose(const Choices& choices) {
  for (const auto& [function, value] : choices) {
    // Texts are sorted out first, which leaves an int for both branches below. Choices apply in
    // order, and a refused one is reported without stopping the rest.
    if (const auto* text = std::get_if<std::wstring>(&value)) {
      EXPECT_TRUE(core().SetTextValue(function, *text)) << function;
    } else if (IsNumber(core(), function)) {
      EXPECT_TRUE(core().SetNumericValue(function, std::get<int>(value))) << function;
    } else {
      EXPECT_TRUE(core().SetCurrentItemID(function, std::get<int>(value), kPropagate, kByUser)) << function;
    }
  }
  return *this;
}

Value Call::operator[](FunctionID function) const {
  if (core().GetFunctionType(function) == FUNCTION_TYPE_STRING)
    return core().GetTextValue(function).value_or(std::wstring{});
  const auto value = IsNumber(core(), function) ? core().GetNumericValue(function) : core().GetCurrentItemID(function);
  // A missing value comes back as a text, so it can equal no item or number that a test expects.
  return value ? Value{static_cast<int>(*value)} : Value{L"(missing)"};
}

void Call::Expect(const Choices& choices) const {
  for (const auto& [function, value] : choices) EXPECT_EQ((*this)[function], value) << "function " << function;
}

Record Call::Build(ValueSource source) { return Record{BytesOf(data_.DevmodeConverter().GetDEVMODE(core(), source))}; }

}  // namespace conversion
