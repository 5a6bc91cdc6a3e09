// What the driver asks of the security-pattern plug-in, a library with an editor for patterns of the user's own.
#pragma once

#include <windows.h>

#include <cstddef>

// Below the program-files folder.
inline constexpr const wchar_t* kMottlePlugInPath = L"VORLAQ\\Mottle\\Mottle.dll";

// Patterns below this one are the model's.
inline constexpr DWORD MOTTLE_FIRST_PLUGIN_ID = 1001;
// The size of a buffer for a pattern's name, in characters.
inline constexpr size_t kMottleNameSize = 264;

// Shows the editor, and tells whether the set of patterns has changed. A positive `*selected` is the pattern to use.
using EditCustomMottleFunction = BOOL WINAPI(int* selected);
// The ids of the patterns, in an array that goes back to DeleteCustomMottleRange.
using GetCustomMottleRangeFunction = DWORD* WINAPI(int* count);
using DeleteCustomMottleRangeFunction = void WINAPI(DWORD* patterns);
using GetCustomMottleDispNameFunction = void WINAPI(DWORD pattern, wchar_t* name);
