// What the maker's programs are told when a job starts.
#pragma once

#include <windows.h>

#include <string_view>

#include "base/bytes.h"
#include "printer/helper/seraph.h"

namespace UserIF {
class CUICoreManager;
}

// Loads the little of the model that the start of a job needs. False without the printer's records too.
bool InitForJob(UserIF::CUICoreManager& manager, HANDLE printer);

// The job's details for the job monitor. For a job that the spooler does not know, a model that takes job times has
// the present time posted to the job's queue.
SeraphJobTexts GatherJobDetails(HANDLE printer, const UserIF::CUICoreManager& manager, DWORD jobID);

// Tells the status tool where the calling user's temporary folder is.
bool UpdateTempFilePathUser(std::wstring_view printerName, std::wstring_view dataFile);

// True for a name that stays in the folder it is joined to: no path, drive, stream or device.
bool IsPlainFileName(std::wstring_view name);

// Writes a job's DEVMODE, without its password, to the file that the settings store names for diagnosis.
bool DumpDevModeToFile(ByteView devmode);
