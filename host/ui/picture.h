// Pixels taken from a window or a bitmap, to compare or to look at.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace host {

class Picture {
 public:
  Picture(HDC source, const RECT& area);

  int width() const { return width_; }
  int height() const { return height_; }
  COLORREF At(int x, int y) const;
  int Count(COLORREF colour) const;
  // The pixels whose channels lie far apart, which no shade of grey does.
  int CountColourful() const;
  bool operator==(const Picture&) const = default;

  // A relative path leads from the folder in which the program was started, and "/tmp/a.png" to Linux's /tmp.
  void SavePng(const std::wstring& path) const;

 private:
  int width_;
  int height_;
  // 0x00RRGGBB, top row first.
  std::vector<DWORD> pixels_;
};

}  // namespace host
