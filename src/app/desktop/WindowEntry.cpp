// The entry the program looks up when it loads this front-end as its window module.
#include "app/WindowModule.h"

namespace td {
int runDesktop(Runner& runner);
}

extern "C" int twentydaysRunWindow(td::Runner& runner) { return td::runDesktop(runner); }
