/* The maker's programs may be written in C: the build fails when the public header stops being that. */
#include "vqui.h"

_Static_assert(sizeof(StampRecord) == 904, "C lays the records out as C++ does");
