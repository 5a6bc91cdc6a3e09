// Reads the access list of a file or a descriptor, as the tests judge it.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>

// Accounts by their security identifiers.
inline constexpr auto kEveryone = L"S-1-1-0";
inline constexpr auto kAuthenticatedUsers = L"S-1-5-11";
inline constexpr auto kSystem = L"S-1-5-18";
inline constexpr auto kAdministrators = L"S-1-5-32-544";
inline constexpr auto kUsers = L"S-1-5-32-545";

struct AccessList {
  // What each account is allowed, for the object itself and for the files and the folders made inside it.
  std::map<std::wstring, ACCESS_MASK> allowed;
  std::map<std::wstring, ACCESS_MASK> inheritedByFiles;
  std::map<std::wstring, ACCESS_MASK> inheritedByFolders;
  bool protectedFromParent = false;

  ACCESS_MASK AllowedTo(const std::wstring& account) const {
    const auto found = allowed.find(account);
    return found == allowed.end() ? 0 : found->second;
  }
};

// Empty when there is no access list at all, which lets every account do anything.
std::optional<AccessList> AccessListOf(PSECURITY_DESCRIPTOR descriptor);
std::optional<AccessList> AccessListOfFile(const std::wstring& path);

// Lets every account do anything with the file or folder, as its creator may have.
bool LetEveryoneWrite(const std::wstring& path);
