// The browser build keeps no analytics file: SQLite is not part of its toolchain here. The
// service still answers the game (initialization, remote settings, revenue linking) and every
// call reaches the trace; only the figures of analytics.db are not kept.
#include "services/LocalAnalytics.h"

namespace td {

void LocalAnalytics::close() { flush(); }

bool LocalAnalytics::open(const std::string&, std::string& error) {
    close();
    error = "the browser build keeps no analytics file";
    return false;
}

void LocalAnalytics::row(std::string_view, std::string_view, std::string_view, std::string_view, double) {}

void LocalAnalytics::countAdFigure(std::string_view, std::string_view, double, bool) {}

void LocalAnalytics::flush() { unflushed_ = 0; }

}  // namespace td
