// Stands in for the maker's job preview and edit program: it notes how it was started, and ends.

#include "host/standins/run_record.h"

int wmain() { return RecordRun() ? 0 : 1; }
