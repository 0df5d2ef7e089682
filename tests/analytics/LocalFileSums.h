#pragma once
// What a device's local analytics file says, in the shape the engine's table is compared in:
// events by kind, status and day, and the ad outcomes by format, outcome and day.
#include <sqlite3.h>

#include <map>
#include <string>
#include <tuple>

namespace td::test {

using FigureKey = std::tuple<std::string, std::string, long long>;  // kind or format, status or outcome, day
using Figures = std::map<FigureKey, long long>;

inline void addFigures(const std::string& file, const char* sql, Figures& into) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &q, nullptr) == SQLITE_OK)
            while (sqlite3_step(q) == SQLITE_ROW)
                into[{reinterpret_cast<const char*>(sqlite3_column_text(q, 0)),
                      reinterpret_cast<const char*>(sqlite3_column_text(q, 1)), sqlite3_column_int64(q, 2)}] +=
                    sqlite3_column_int64(q, 3);
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
}

// The events of analytics.db by kind, status and day.
inline void addLocalEvents(const std::string& file, Figures& into) {
    addFigures(file, "SELECT kind, status, level, COUNT(*) FROM events GROUP BY 1, 2, 3", into);
}
// The ad outcomes of analytics.db by format, outcome and day.
inline void addLocalAds(const std::string& file, Figures& into) {
    addFigures(file, "SELECT format, op, day, SUM(count) FROM ad_figures GROUP BY 1, 2, 3", into);
}

}  // namespace td::test
