#include "stamp/render/picture.h"

#include <olectl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "base/bytes.h"
#include "base/error_trap.h"
#include "base/files.h"
#include "stamp/render/dib.h"

namespace {

constexpr WORD kBmpSignature = 0x4D42;
constexpr int kHimetricPerInch = 2540;

// The start of a file: more than any BMP has in front of its pixels, a colour profile aside.
struct FileHead {
  Bytes bytes = Bytes(4096);
  uint64_t fileSize = 0;

  bool IsBmp() const noexcept { return ByteReader{bytes}.U16() == kBmpSignature; }
};

std::optional<FileHead> ReadHead(const std::wstring& path) {
  const auto file = OpenFileHandle(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  FileHead head;
  LARGE_INTEGER size{};
  DWORD count = 0;
  if (!file || !GetFileSizeEx(file.get(), &size)) return std::nullopt;
  if (!ReadFile(file.get(), head.bytes.data(), static_cast<DWORD>(head.bytes.size()), &count, nullptr)) {
    return std::nullopt;
  }
  head.bytes.resize(count);
  head.fileSize = size.QuadPart;
  return head;
}

// Either form of the header, as the newer one.
BITMAPINFOHEADER ReadInfoHeader(ByteReader& in) noexcept {
  if (ByteReader{in}.U32() != sizeof(BITMAPCOREHEADER)) {
    const auto header = in.Read<BITMAPINFOHEADER>();
    if (header.biSize < sizeof header) in.Fail();
    in.Skip(header.biSize - sizeof header);
    return header;
  }
  const auto core = in.Read<BITMAPCOREHEADER>();
  return {core.bcSize, core.bcWidth, core.bcHeight, core.bcPlanes, core.bcBitCount, BI_RGB};
}

// Whether the pixels that a header promises can be in that many bytes.
bool PixelsFit(const BITMAPINFOHEADER& header, uint64_t bytes) noexcept {
  const bool packed = header.biCompression != BI_RGB && header.biCompression != BI_BITFIELDS;
  const SIZE size{header.biWidth, static_cast<LONG>(std::abs(int64_t{header.biHeight}))};
  return Guarded(false, [&] {
    const size_t plain = GetDibSize(size, header.biBitCount);
    return (packed ? header.biSizeImage : plain) <= bytes;
  });
}

std::optional<StampColorTable> ParseBmp(const FileHead& head) {
  ByteReader in{head.bytes};
  const auto file = in.Read<BITMAPFILEHEADER>();
  const BITMAPINFOHEADER header = ReadInfoHeader(in);
  if (!in.ok() || !head.IsBmp() || file.bfOffBits > head.fileSize) return std::nullopt;
  if (!PixelsFit(header, head.fileSize - file.bfOffBits)) return std::nullopt;

  const size_t most = GetPaletteSize(header.biBitCount).value();
  const size_t count = header.biClrUsed == 0 ? most : std::min<size_t>(header.biClrUsed, most);
  StampColorTable table{header.biBitCount};
  while (table.colors.size() < count) {
    const auto color = in.Read<RGBTRIPLE>();
    if (header.biSize != sizeof(BITMAPCOREHEADER)) in.Skip(sizeof(RGBQUAD) - sizeof(RGBTRIPLE));
    table.colors.push_back({color.rgbtBlue, color.rgbtGreen, color.rgbtRed, 0});
  }
  if (!in.ok()) return std::nullopt;
  // A palette that runs into the pixels is shorter than it claims, so the picture is better drawn in full colour.
  return in.position() <= file.bfOffBits ? table : StampColorTable{};
}

}  // namespace

std::optional<StampColorTable> ReadBmpColorTable(const std::wstring& path) {
  const auto head = ReadHead(path);
  return head ? ParseBmp(*head) : std::nullopt;
}

namespace Stamp {

Picture::Picture(const std::wstring& path) {
  // The system's loader believes a BMP's header, and allocates and reads what that claims.
  const auto head = ReadHead(path);
  if (!head || (head->IsBmp() && !ParseBmp(*head))) return;
  std::wstring writable = path;
  if (FAILED(OleLoadPicturePath(writable.data(), nullptr, 0, 0, IID_PPV_ARGS(&picture_)))) picture_.Reset();
}

SIZE Picture::HimetricSize() const {
  SIZE size{};
  ThrowUnless(loaded() && SUCCEEDED(picture_->get_Width(&size.cx)) && SUCCEEDED(picture_->get_Height(&size.cy)));
  return size;
}

SIZE Picture::GetPictureSize(int maxWidth) const {
  const SIZE himetric = HimetricSize();
  const UniqueDC display{CreateICW(L"DISPLAY", nullptr, nullptr, nullptr)};
  ThrowUnless(display);
  const SIZE size{MulDiv(GetDeviceCaps(display.get(), LOGPIXELSX), himetric.cx, kHimetricPerInch),
                  MulDiv(GetDeviceCaps(display.get(), LOGPIXELSY), himetric.cy, kHimetricPerInch)};
  return size.cx > maxWidth ? SIZE{maxWidth, MulDiv(maxWidth, himetric.cy, himetric.cx)} : size;
}

void Picture::Draw(HDC dc, const RECT& target) const {
  const SIZE source = HimetricSize();
  if (IsRectEmpty(&target)) return;
  // A picture's own y axis points up.
  ThrowUnless(picture_->Render(dc, target.left, target.top, target.right - target.left, target.bottom - target.top, 0,
                               source.cy, source.cx, -source.cy, nullptr) == S_OK);
}

}  // namespace Stamp
