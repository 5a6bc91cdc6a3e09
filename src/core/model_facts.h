// Readable names for the places in the model information block of a description.
#pragma once

#include <string_view>

namespace fact {

// Where the model information keeps a value: in an attribute of an element.
struct Place {
  std::wstring_view element;
  std::wstring_view attribute;
};

inline constexpr std::wstring_view kPrinterGroup = L"a";
inline constexpr Place kCacheCalcType{L"e", L"w"};
inline constexpr Place kCapabilities1{L"G", L"aa"};
inline constexpr Place kCapabilities2{L"u", L"aa"};
inline constexpr Place kCapabilities3{L"I", L"aa"};
inline constexpr Place kCapabilities4{L"J", L"aa"};
inline constexpr Place kCapabilities5{L"K", L"aa"};
inline constexpr Place kPanel{L"O", L"aa"};
inline constexpr Place kSlotStatus{L"N", L"w"};
inline constexpr Place kMinCollatableMemory{L"P", L"w"};
inline constexpr Place kPrintRate{L"Q", L"w"};
inline constexpr Place kBitsPerPixel{L"t", L"w"};
inline constexpr Place kFormSupport{L"ah", L"w"};
inline constexpr Place kBaseResolution{L"X", L"a"};
inline constexpr Place kVersion64{L"V", L"y"};
inline constexpr Place kVersion32{L"V", L"ap"};
inline constexpr Place kInformation{L"ag", L"a"};

// Each of these lies inside the one before.
inline constexpr std::wstring_view kLanguages = L"v";
inline constexpr Place kPrimaryLanguage{L"A", L"ag"};
inline constexpr Place kSublanguage{L"B", L"ai"};

inline constexpr std::wstring_view kUIGroup = L"d";
inline constexpr Place kUICapabilities1{L"S", L"aa"};
inline constexpr Place kUICapabilities2{L"Y", L"aa"};
inline constexpr Place kTimeOutType{L"U", L"a"};

}  // namespace fact
