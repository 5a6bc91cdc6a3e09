// The exports that draw a stamp for the maker's programs.
#include "base/bytes.h"
#include "base/error_trap.h"
#include "stamp/draw_stamp.h"
#include "vqui.h"

BOOL WINAPI CreateStampBitmap(BITMAPINFO** info, void** bits, const StampRecord* record, SIZE_T recordSize,
                              const StampInfoBlock* job, SIZE_T jobSize, StampBitmapRequest* request,
                              SIZE_T requestSize) {
  if (!info || !bits || !record || !job || !request) return FALSE;
  if (recordSize == 0 || jobSize < sizeof *job || requestSize < sizeof *request) return FALSE;

  auto answer = LoadUnaligned<StampBitmapRequest>(request);
  StampExport::StampBitmap result;
  const bool drawn = Attempt([&] {
    const StampRecord stamp = CopyStampRecord({reinterpret_cast<const BYTE*>(record), recordSize});
    result = StampExport::CDrawStampPage{}.CreateStampBitmap(stamp, LoadUnaligned<StampInfoBlock>(job), answer);
  });

  answer.x = result.origin.x;
  answer.y = result.origin.y;
  StoreUnaligned(request, answer);
  *info = result.dib.info.release();
  *bits = result.dib.bits.release();
  return drawn;
}

BOOL WINAPI DeleteStampBitmap(BITMAPINFO** info, void** bits) {
  FreeStampDib(info, bits);
  return TRUE;
}
