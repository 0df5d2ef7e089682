#pragma once
#include "app/runner/Options.h"

namespace td {

// `twentydays --report [--save DIR]`: prints what the local analytics of DIR kept; with
// `--from clickhouse URL`, the funnel across every player the publisher's ClickHouse holds.
// Returns the exit status.
int runReport(const Options& options);

}  // namespace td
