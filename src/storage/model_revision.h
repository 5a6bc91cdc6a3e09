// The revision number of a model description, which tells whether an ext folder belongs to the installed driver.
#pragma once

#include <optional>
#include <string>

// Nothing when the file is missing, is not XML or has no number.
std::optional<unsigned long> ReadModelRevision(const std::wstring& path);
