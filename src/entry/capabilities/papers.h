// The capability queries about papers. Each gives the number of papers, or kCapabilityFailed.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "vqui.h"

// The driver's own query, for the form-overlay library: a WORD with the count, and then a FormBaseEntry for each paper.
inline constexpr WORD kCapabilityFormBase = 1000;

static_assert(sizeof(FormBaseEntry) == 96);
static_assert(offsetof(FormBaseEntry, printableArea) == 12);
static_assert(offsetof(FormBaseEntry, flags) == 92);

// The model's papers and, where the printer offers them, the spooler's forms: DC_PAPERS, DC_PAPERSIZE, DC_PAPERNAMES
// or kCapabilityFormBase. Any other capability only counts them. Names that need more than `outputLength` characters
// are a failure.
DWORD GetPaperCapability(HANDLE printer, WORD capability, void* output, size_t outputLength = SIZE_MAX) noexcept;

// The names of the papers that the printer can print on as they are.
DWORD GetMediaReadyNames(HANDLE printer, void* output, size_t outputLength = SIZE_MAX);
