// The user's own items as the driver keeps them in the printer's data, changed behind its back, as a store that an
// older driver or another program wrote may be.
#pragma once

#include "core/core_types.h"
#include "host/spooler/printer.h"

// Takes the stored list of one function out of the user's items. The items are kept in the printer's data under the
// name of their file.
void DropStoredList(const host::Printer& printer, FunctionID function);
