// A printer small enough to read at a glance, for tests that spell out every answer.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "host/spooler/model.h"
#include "host/spooler/printer.h"

// The sample printer's modules with a description and strings of its own. Replace(L"CFGX", ...) changes every variant.
class SmallModel : public host::Model {
 public:
  SmallModel();
};

// Overwrites some bytes of the printer's stored device-property block.
void PatchDeviceProperty(const host::Printer& printer, size_t offset, const Bytes& bytes);
