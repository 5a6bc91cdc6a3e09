// Stands in for the maker's driver update program: it notes how it was started, and ends.

#include "host/standins/run_record.h"

int wmain() { return RecordRun() ? 0 : 1; }
