/* The maker's programs may be written in C: the build fails when the public header stops being that, or when C lays
 * out a record otherwise than the driver reads it. */
#include <stddef.h>

#include "vqui.h"

_Static_assert(sizeof(StampRecord) == 904, "C lays the records out as C++ does");
_Static_assert(offsetof(VqddDataRecord, publicOffset) == 130 && offsetof(VqddDataRecord, driverInfo) == 136,
               "the record's fields lie where the calling programs put them");
_Static_assert(offsetof(VqddDataRecord, privateOffset) == 432 && offsetof(VqddDataRecord, printerName) == 646,
               "the record's fields lie where the calling programs put them");
_Static_assert(sizeof(VqddDriverInfo) == 34, "the size that VQDD_GetDrivInfo returns");
_Static_assert(offsetof(ItemListRecord, entries) == 8 && offsetof(PaperRangeRecord, codes) == 10,
               "the lists' pointers");
_Static_assert(sizeof(PaperRangeRecord) == 18 && sizeof(PaperRangeEx) == 40 && offsetof(PaperRangeEx, codes) == 32,
               "the paper ranges");
_Static_assert(sizeof(VqddPaperDataEx) == 36 && sizeof(VqddPaperSetEx) == 20 && sizeof(VqddZoom) == 12,
               "the structures of the numbers");
_Static_assert(sizeof(VqddTray) == 6 && offsetof(VqddTrayList, codes) == 8 && sizeof(VqddHalftoneRange) == 30,
               "the structures of the numbers");
_Static_assert(sizeof(FormPaperEntry) == 24 && offsetof(FormPaperEntry, name) == 16, "a paper of the form program");
_Static_assert(sizeof(FormPrinterSpecCounts) == 20 && sizeof(FormPrinterSpecLists) == 88, "the form program's records");
