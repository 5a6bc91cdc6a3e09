// The vocabulary that every user of the settings core shares.
#pragma once

#include <cstdint>

// A setting is called a function, and each of its choices an item. One item of each function is current.
using FunctionID = uint32_t;
using ItemID = uint32_t;

// The items of an on/off function.
inline constexpr ItemID kOn = 1;
inline constexpr ItemID kOff = 2;
constexpr ItemID OnOrOff(bool on) noexcept { return on ? kOn : kOff; }

// Stands for a function as a whole in the binary rule tables.
inline constexpr ItemID ITEMID_WHOLE_FUNCTION = 0xFFFF0000;

// Which records the binary engine holds: kind 21 has all functions and all rules, any other the reduced set and its
// hide rules.
using EngineKind = uint32_t;

using FunctionItemKey = uint64_t;
constexpr FunctionItemKey MakeFunctionItemKey(FunctionID function, ItemID item) noexcept {
  return FunctionItemKey{function} << 32 | item;
}

// The saved selection around a change that may be cancelled or refused.
inline constexpr uint32_t SELECTION_SLOT_UNDO = 9999;

enum FunctionType : uint32_t {
  FUNCTION_TYPE_SELECT = 0,
  FUNCTION_TYPE_MULTI_SELECT = 1,  // each item stands for an on/off function
  FUNCTION_TYPE_NUMERIC = 2,
  FUNCTION_TYPE_NUMERIC_DECIMAL = 3,
  FUNCTION_TYPE_STRING = 4,
};

// The bits of a function's attr::kFunctionFlags.
inline constexpr uint32_t kFunctionResettable = 1;
inline constexpr uint32_t kFunctionUnlisted = 2;
inline constexpr uint32_t kFunctionTrialStore = 4;
inline constexpr uint32_t kFunctionEditableOffline = 8;

// The flags of the core's operations. Each is a type of its own, so that they cannot be passed in the wrong order.

// Whether a selection also applies the item's recommendations.
enum Propagation : bool { kNoPropagate, kPropagate };
// XML engine: a user's choice goes before every other setting. Binary engine: a user's choice is checked and applied
// even when the item is current already.
enum ChangeOrigin : bool { kByProgram, kByUser };
// Without the check, the rules go on seeing the function's previous item.
enum ProhibitCheck : bool { kNoProhibitCheck, kCheckProhibit };
// What a group of conditions comes to when it names a function that has no current item.
enum MissingOutcome : bool { kMissingFails, kMissingHolds };
// What decides whether something is hidden or disabled.
enum StateMode : uint8_t { kMarkAndRules = 0, kMarkOnly = 1, kRulesOnly = 2 };
// The current value, or the one that the model gives.
enum ValueSource : bool { kFromCurrent, kFromDefault };
// Only a user's items are written to the user-items document.
enum ItemOwner : bool { kDriverItem, kUserItem };
enum SaveMode : bool { kNoSave, kSave };
