// A local analytics file written before the export is upgraded in place: its events and ad
// figures stay, old events belong to no day, and the device gets its install id once.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "analytics/ExportFixture.h"

namespace td::test {
namespace {

// A file with the older tables is written by hand through SQLite, then opened twice by
// LocalAnalytics, which records one ad outcome each time. Reading the file directly afterwards
// shows what the upgrade made of the old rows and that the second open changed neither them nor
// the install id.
TEST(LocalFileUpgrade, AnOlderFileKeepsItsFiguresAndGainsTheExportsColumns) {
    TempDir dir("upgrade");
    const std::string file = dir / "save/analytics.db";
    // sqlite3_open creates a missing file but not a missing folder.
    std::filesystem::create_directories(dir / "save");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Here events has no level column and ad_figures no day column, neither in its fields nor in
    // its primary key.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE runs (id INTEGER PRIMARY KEY, started TEXT NOT NULL);"
                           "CREATE TABLE events (id INTEGER PRIMARY KEY, run INTEGER NOT NULL, kind TEXT NOT NULL,"
                           " status TEXT NOT NULL, name1 TEXT NOT NULL, name2 TEXT NOT NULL, value REAL NOT NULL);"
                           "CREATE TABLE ad_figures (run INTEGER NOT NULL, format TEXT NOT NULL, op TEXT NOT NULL,"
                           " count INTEGER NOT NULL, value REAL NOT NULL, PRIMARY KEY (run, format, op));"
                           "INSERT INTO runs VALUES (1, '2026-12-31 10:00:00');"
                           "INSERT INTO events VALUES (1, 1, 'day', 'start', '0', '', 0);"
                           "INSERT INTO ad_figures VALUES (1, 'interstitial', 'displayed', 7, 0);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    std::string installId;
    // Each pass builds its own objects and destroys them at its end, so the second reads the id
    // back from the file.
    for (int open = 0; open < 2; ++open) {
        Clock clock;
        Trace trace(clock);
        LocalAnalytics analytics(trace);
        std::string error;
        ASSERT_TRUE(analytics.open(dir / "save", error)) << error;
        if (open == 0) installId = analytics.installId();
        EXPECT_EQ(analytics.installId(), installId) << "made once, kept after";
        analytics.recordAd("displayed", "interstitial");
        analytics.flush();
    }
    EXPECT_EQ(installId.size(), 32u);
    // The old row has '0' in name1, yet its level becomes -1 and not day 0.
    EXPECT_EQ(Device::count(file, "SELECT level FROM events WHERE id = 1"), -1);
    // 7 from the old row plus 1 from each of the two opens.
    EXPECT_EQ(Device::count(file, "SELECT SUM(count) FROM ad_figures WHERE op = 'displayed'"), 9);
    // Still 7, so the two new outcomes went to other rows and not into the old one.
    EXPECT_EQ(Device::count(file, "SELECT count FROM ad_figures WHERE run = 1 AND day = -1"), 7);
}

}  // namespace
}  // namespace td::test
