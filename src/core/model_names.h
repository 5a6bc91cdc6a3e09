// Readable names for the terse elements (tag::), attributes (attr::) and values (token::) of a model description.
// The same letters mean different things on different elements, so some have several names.
#pragma once

#include <string_view>

namespace tag {

// The document.
inline constexpr std::wstring_view kUserRoot = L"m";  // the root of a user-items document
inline constexpr std::wstring_view kModelInfo = L"i";
inline constexpr std::wstring_view kFunctions = L"g";
inline constexpr std::wstring_view kPriority = L"j";
inline constexpr std::wstring_view kProhibits = L"k";
inline constexpr std::wstring_view kUIData = L"o";  // inside the model information

// Functions and items.
inline constexpr std::wstring_view kFunction = L"F";
inline constexpr std::wstring_view kItem = L"E";  // also a condition, a recommended setting and a prohibit pair
inline constexpr std::wstring_view kNumber = L"x";
inline constexpr std::wstring_view kText = L"y";
inline constexpr std::wstring_view kName = L"z";
inline constexpr std::wstring_view kExplanation = L"ai";

// Rules.
inline constexpr std::wstring_view kHide = L"H";
inline constexpr std::wstring_view kDisable = L"D";
inline constexpr std::wstring_view kRecommend = L"R";
inline constexpr std::wstring_view kConditions = L"C";
inline constexpr std::wstring_view kProhibit = L"l";
inline constexpr std::wstring_view kMessage = L"M";

// The children of a message; each keeps its value in attr::kId.
inline constexpr std::wstring_view kMessageCaption = L"q";
inline constexpr std::wstring_view kMessageText = L"y";
inline constexpr std::wstring_view kMessageType1 = L"r";
inline constexpr std::wstring_view kMessageType2 = L"s";

}  // namespace tag

namespace attr {

// Functions, items and rules.
inline constexpr std::wstring_view kId = L"a";
inline constexpr std::wstring_view kFunction =
    L"b";  // the function that a condition, recommendation or prohibit pair names
inline constexpr std::wstring_view kType = L"n";
inline constexpr std::wstring_view kInsertBefore = L"o";  // where a function's user items go
inline constexpr std::wstring_view kDefault = L"A";       // token::kTrue on the default item
inline constexpr std::wstring_view kUserItem =
    L"k";  // token::kTrue on a user's item, token::kFalse on any other added one
inline constexpr std::wstring_view kHidden = L"h";    // token::kMarked hides
inline constexpr std::wstring_view kDisabled = L"i";  // token::kMarked disables
inline constexpr std::wstring_view kNegate = L"C";    // token::kTrue negates a test
inline constexpr std::wstring_view kStringId = L"j";
inline constexpr std::wstring_view kExplanationId = L"aq";
inline constexpr std::wstring_view kFunctionFlags = L"bg";
inline constexpr std::wstring_view kLinkedFunction =
    L"g";  // the on/off function that an item of a multi-select list stands for
inline constexpr std::wstring_view kLinkedItem = L"e";
inline constexpr std::wstring_view kBitmapId = L"ar";
inline constexpr std::wstring_view kPictureId = L"x";
inline constexpr std::wstring_view kMaskId = L"cg";

// Numbers and texts.
inline constexpr std::wstring_view kMinimum = L"s";   // on tag::kNumber
inline constexpr std::wstring_view kMaximum = L"ak";  // on tag::kNumber
inline constexpr std::wstring_view kStep = L"X";
inline constexpr std::wstring_view kTickFrequency = L"v";
inline constexpr std::wstring_view kTextLimit = L"f";  // on tag::kText
inline constexpr std::wstring_view kMaxLength = L"r";
inline constexpr std::wstring_view kLengthInBytes = L"an";
inline constexpr std::wstring_view kMaxTextLines = L"bb";
inline constexpr std::wstring_view kCharacterClass = L"q";
inline constexpr std::wstring_view kMaxLines = L"az";
inline constexpr std::wstring_view kMaxLinesAtPosition2 = L"ba";

// Papers. Sizes are in tenths of a millimetre, printable areas in dots.
inline constexpr std::wstring_view kPaperWidth = L"c";
inline constexpr std::wstring_view kPaperHeight = L"D";
inline constexpr std::wstring_view kPrintableWidth = L"I";
inline constexpr std::wstring_view kPrintableHeight = L"F";
inline constexpr std::wstring_view kPrintableLeft = L"Y";
inline constexpr std::wstring_view kPrintableTop = L"J";
inline constexpr std::wstring_view kUnit = L"an";       // papers: 1 for millimetres; memory: bytes in one unit
inline constexpr std::wstring_view kPaperFlags = L"N";  // bit 0: needs an output paper
inline constexpr std::wstring_view kDeviceCode = L"M";  // the printer's own code for a paper or a medium
inline constexpr std::wstring_view kPaperLink = L"bf";
inline constexpr std::wstring_view kOutputPaperMark = L"z";  // 1 is passed on to the rendering module
inline constexpr std::wstring_view kHasMargins = L"cw";
inline constexpr std::wstring_view kMarginLeft = L"cx";
inline constexpr std::wstring_view kMarginTop = L"cy";
inline constexpr std::wstring_view kMarginRight = L"cz";
inline constexpr std::wstring_view kMarginBottom = L"da";
// The limits of the user-defined size, on FID_PAPER_WIDTH and FID_PAPER_HEIGHT.
inline constexpr std::wstring_view kLargestMetric = L"ch";
inline constexpr std::wstring_view kSmallestMetric = L"ci";
inline constexpr std::wstring_view kLargestInch = L"cj";
inline constexpr std::wstring_view kSmallestInch = L"ck";

// Paper sources and media.
inline constexpr std::wstring_view kTrayPaper = L"bl";  // string ids of what a tray holds
inline constexpr std::wstring_view kTrayDirection = L"bm";
inline constexpr std::wstring_view kPictureIndex = L"bm";  // output settings: its picture in their image list
inline constexpr std::wstring_view kTrayMedia = L"bn";
inline constexpr std::wstring_view kTrayForm = L"bd";  // a form overlay that belongs to a source
inline constexpr std::wstring_view kTrayFormName = L"db";
inline constexpr std::wstring_view kTrayFormTitle = L"dc";
inline constexpr std::wstring_view kTrayFormFlags = L"dd";
inline constexpr std::wstring_view kTrayFormPath = L"de";
inline constexpr std::wstring_view kPublicSourceCode = L"df";  // on FID_SOURCE_CODE_MAP
inline constexpr std::wstring_view kSourceItem = L"dg";        // on FID_SOURCE_CODE_MAP
inline constexpr std::wstring_view kMediaCode = L"P";
inline constexpr std::wstring_view kMediaTypeCode = L"Q";
inline constexpr std::wstring_view kSubmenu = L"S";

// Resolutions and colours.
inline constexpr std::wstring_view kResolutionX = L"H";
inline constexpr std::wstring_view kResolutionY = L"V";
inline constexpr std::wstring_view kRed = L"E";
inline constexpr std::wstring_view kGreen = L"G";
inline constexpr std::wstring_view kBlue = L"R";
inline constexpr std::wstring_view kTriple216First = L"as";  // the three values that an item of FID_216 stands for
inline constexpr std::wstring_view kTriple216Second = L"at";
inline constexpr std::wstring_view kTriple216Third = L"au";
inline constexpr std::wstring_view kTriple214First = L"av";  // the same for FID_214
inline constexpr std::wstring_view kTriple214Second = L"aw";
inline constexpr std::wstring_view kTriple214Third = L"ax";

// Options and fonts.
inline constexpr std::wstring_view kMemoryAmount = L"af";
inline constexpr std::wstring_view kLevel = L"ae";  // on FID_FUNC_LEVEL
// An option source as a tray report fits it: its rank within its group, and the group.
inline constexpr std::wstring_view kOptionRank = L"ae";
inline constexpr std::wstring_view kOptionGroup = L"Z";
// A unit of the option stack: its level (0 for the base entry, 1 directly under the printer, and so on), and its kind.
// Two units of one level and different kinds exclude each other.
inline constexpr std::wstring_view kUnitLevel = L"Z";
inline constexpr std::wstring_view kUnitKind = L"ae";
inline constexpr std::wstring_view kOptionPrefix = L"ay";  // followed by 1, 2, 3 and so on
inline constexpr std::wstring_view kFirstOption = L"ay1";
inline constexpr std::wstring_view kCharset = L"ac";
inline constexpr std::wstring_view kFontResource = L"am";
inline constexpr std::wstring_view kSubstituteFont = L"aj";

// Marks, and the items of FID_ENTRY_LIMITS.
inline constexpr std::wstring_view kUsesApplyList = L"cl";
inline constexpr std::wstring_view kMaxEntries = L"bc";
inline constexpr std::wstring_view kTemplateItem = L"bd";
inline constexpr std::wstring_view kMaxNameLength = L"be";

}  // namespace attr

namespace token {

// Truth values.
inline constexpr std::wstring_view kTrue = L"l";
inline constexpr std::wstring_view kFalse = L"m";

// attr::kHidden and attr::kDisabled are written the other way round: they say "visible" and "enabled".
inline constexpr std::wstring_view kMarked = L"m";
inline constexpr std::wstring_view kUnmarked = L"l";

}  // namespace token
