// A dialog resource as Windows stores it, read within its bounds: the standard and the extended form.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"

namespace UIProc {

// A class or a title: an ordinal, or a name.
struct ResourceName {
  WORD ordinal = 0;  // 0 for a name or for none
  std::wstring name;

  bool operator==(const ResourceName&) const = default;
};

struct DialogResourceItem {
  DWORD style = 0;
  DWORD extendedStyle = 0;
  short x = 0;
  short y = 0;
  short cx = 0;
  short cy = 0;
  DWORD id = 0;
  ResourceName windowClass;
  ResourceName title;

  bool operator==(const DialogResourceItem&) const = default;
};

struct DialogResource {
  bool extended = false;
  DWORD style = 0;
  DWORD extendedStyle = 0;
  short x = 0;
  short y = 0;
  short cx = 0;
  short cy = 0;
  ResourceName menu;
  ResourceName windowClass;
  std::wstring caption;
  WORD pointSize = 0;
  std::wstring typeface;
  std::vector<DialogResourceItem> items;
};

// Nothing when the resource is cut short or claims more than it holds.
std::optional<DialogResource> ReadDialogResource(ByteView resource);

}  // namespace UIProc
