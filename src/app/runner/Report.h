#pragma once
#include "app/runner/Options.h"

namespace td {

// `twentydays --report [--save DIR]`: prints what the local analytics of DIR kept; returns the
// exit status.
int runReport(const Options& options);

}  // namespace td
