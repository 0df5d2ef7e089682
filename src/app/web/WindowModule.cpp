// The browser build's window is the page itself: its front-end is linked into the program.
#include "app/WindowModule.h"

namespace td {

int runPage(Runner& runner);

RunWindow loadWindowModule(std::string&) { return &runPage; }

}  // namespace td
