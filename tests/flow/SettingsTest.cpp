// The saved keys' ranges and the build settings file.
#include <gtest/gtest.h>

#include <limits>

#include <sqlite3.h>

#include "flow/GameRun.h"
#include "game/state/BuildSettings.h"
#include "game/state/SavedKeys.h"

namespace td::test {
namespace {

// Each row stores at most one value and reads it back through the key, which supplies both the
// default for an absent value and the limits. An absent levelNo reads 0, but an absent languageset
// reads 1.
TEST(SavedKeys, AbsentAndOutOfRangeValuesReadAsTheNearestValidOne) {
    TempDir dir("store");
    Store store;
    ASSERT_TRUE(store.open(dir.path().string()));
    struct Case {
        const saved::IntKey& key;
        std::optional<int> stored;
        int read;
    };
    // The upper limit belongs to the key: a stored 20 reads as 19 for levelNo but stays 20 for
    // UnlockedLevel, which gives way only at 21. INT_MAX and INT_MIN land on the limits as well.
    const Case cases[] = {
        {saved::levelNo, std::nullopt, 0},  {saved::levelNo, 7, 7},
        {saved::levelNo, 20, 19},           {saved::levelNo, -1, 0},
        {saved::levelNo, INT_MAX, 19},      {saved::UnlockedLevel, std::nullopt, 0},
        {saved::UnlockedLevel, 20, 20},     {saved::UnlockedLevel, 21, 20},
        {saved::UnlockedLevel, INT_MIN, 0}, {saved::languageset, std::nullopt, 1},
        {saved::videounlock, 30, 19},       {saved::rewardvideo, 5, 5},
    };
    for (const auto& c : cases) {
        // Emptied for each row, so that a row without a stored value finds nothing left by an
        // earlier one.
        store.clear();
        if (c.stored) store.setInt(c.key.name, *c.stored);
        // The -999 only marks an absent value in the failure message; no row stores it.
        EXPECT_EQ(saved::read(&store, c.key), c.read) << c.key.name << " stored " << c.stored.value_or(-999);
    }
    store.clear();
    // Only the exact lower-case text counts as true: an absent value and "TRUE" both read as
    // false.
    EXPECT_FALSE(saved::isTrue(&store, saved::watchvideovalue));
    store.setString("watchvideovalue", "TRUE");
    EXPECT_FALSE(saved::isTrue(&store, saved::watchvideovalue));
    store.setString("watchvideovalue", "true");
    EXPECT_TRUE(saved::isTrue(&store, saved::watchvideovalue));
}

// Values an int cannot hold, as an edited save file may have them, read as the nearest valid
// value too, never as absent.
TEST(SavedKeys, ValuesPastAnIntsRangeReadAsTheNearestValidOne) {
    struct Case {
        const saved::IntKey& key;
        // Kept as text and put into the SQL without quotes, so SQLite parses it as an integer of
        // up to 64 bits.
        const char* stored;  // as SQLite reads the number
        int read;
    };
    // Each number would go wrong if it were cut to 32 bits before the range check: 4294967296 is
    // 2^32, whose low half is 0, so levelNo would read 0 instead of 19, and -2147483649 would wrap
    // to a large positive number and read 20 instead of 0.
    const Case cases[] = {
        {saved::UnlockedLevel, "2147483648", 20},
        {saved::UnlockedLevel, "1099511627776", 20},
        {saved::UnlockedLevel, "-2147483649", 0},
        {saved::levelNo, "4294967296", 19},
        // The language index has no range of its own (the text service refuses one it lacks).
        {saved::languageset, "9223372036854775807", std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        // A new directory for each row, since CREATE TABLE fails where the table already exists.
        TempDir dir("store");
        {
            // The row is written through SQLite itself, under the file name the store opens in its
            // directory, and the handle is closed before the store reads it.
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open((dir / "settings.db").c_str(), &db), SQLITE_OK);
            const std::string sql =
                "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);"
                "INSERT INTO prefs VALUES ('" +
                std::string(c.key.name) + "', 'int', " + c.stored + ");";
            ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
            sqlite3_close(db);
        }
        Store store;
        ASSERT_TRUE(store.open(dir.str()));
        EXPECT_EQ(saved::read(&store, c.key), c.read) << c.key.name << " stored " << c.stored;
    }
}

TEST(BuildSettings, TheShippedFileIsComplete) {
    std::vector<std::string> faults;
    const BuildSettings s = readBuildSettings(std::string(TD_SOURCE_DATA_DIR) + "/settings.json", faults);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(faults.empty()) << faults.front();
    EXPECT_EQ(s.bannerAdUnitId, s.appOpenAdUnitId);  // one unit serves both
}

TEST(BuildSettings, FaultsNameTheKeyButNeverQuoteIt) {
    TempDir dir("settings");
    const std::string secret(86, 'Q');
    const std::string file = dir.write("settings.json", R"J({"ads": {"sdkKey": ")J" + secret + R"J(!",
        "appOpenAdUnitId": "0123456789abcdef", "bannerAdUnitId": "0123456789ABCDEF",
        "interstitialAdUnitId": 5, "rewardedAdUnitId": "0123456789abcdef"}})J");
    std::vector<std::string> faults;
    const BuildSettings s = readBuildSettings(file, faults);
    // In the order the faults are reported, since the loop compares index by index. The lower-case
    // appOpenAdUnitId and rewardedAdUnitId are accepted and add no entry, while the upper-case
    // banner id is refused.
    const char* expected[] = {"no \"links\" object", "ads.sdkKey", "ads.bannerAdUnitId", "ads.mrecAdUnitId: missing",
                              "ads.interstitialAdUnitId"};
    // Stops the test on a different count, because the loop indexes faults by the length of
    // expected.
    ASSERT_EQ(faults.size(), std::size(expected));
    for (std::size_t i = 0; i < faults.size(); ++i) {
        EXPECT_NE(faults[i].find(expected[i]), std::string::npos) << faults[i];
        EXPECT_EQ(faults[i].find(secret), std::string::npos) << faults[i];
    }
    // A refused value is left empty, while a valid one in the same file is still read.
    EXPECT_TRUE(s.sdkKey.empty());
    EXPECT_EQ(s.appOpenAdUnitId, "0123456789abcdef");
}

// The analytics section may be left out; where it is there, statistics never go in the clear
// across a network: https, or plain http to this machine alone.
TEST(BuildSettings, TheAnalyticsAddressesAreHttpsOrThisMachine) {
    struct Case {
        const char* section;
        const char* fault;  // "" for none
        const char* endpoint;
    };
    const Case cases[] = {
        {"", "", ""},
        {R"("analytics": {"endpoint": "https://stats.example.com/in", "shareStatsByDefault": true})", "",
         "https://stats.example.com/in"},
        {R"("analytics": {"endpoint": "http://127.0.0.1:8123/?query=x"})", "", "http://127.0.0.1:8123/?query=x"},
        {R"("analytics": {"endpoint": "http://stats.example.com/in"})", "analytics.endpoint: must be an https address",
         ""},
        {R"("analytics": {"remoteSettings": "ftp://example.com/r.json"})", "analytics.remoteSettings: must be", ""},
        {R"("analytics": {"shareStatsByDefault": "yes"})", "analytics.shareStatsByDefault: must be true or false", ""},
        {R"("analytics": [])", "\"analytics\" is not an object", ""},
    };
    for (const Case& c : cases) {
        TempDir dir("settings-analytics");
        std::string text = readText(std::string(TD_SOURCE_DATA_DIR) + "/settings.json");
        // Finds the section by its two-space indent in the shipped file. Without a match the cut
        // below would fall at the wrong comma, hence the assert.
        const auto at = text.find("  \"analytics\"");
        ASSERT_NE(at, std::string::npos);
        // Cuts from the comma before the analytics section to the end of the file, then adds the
        // row's section with its own comma, or nothing, and closes the object. This relies on
        // analytics being the last section: one placed after it would be cut away too.
        text = text.substr(0, text.rfind(',', at)) + (*c.section ? std::string(",\n  ") + c.section : "") + "\n}\n";
        std::vector<std::string> faults;
        const BuildSettings s = readBuildSettings(dir.write("settings.json", text), faults);
        if (*c.fault) {
            // The rest of the file is the shipped text, so the single fault comes from the row's
            // section.
            ASSERT_EQ(faults.size(), 1u) << c.section;
            EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
        } else {
            EXPECT_TRUE(faults.empty()) << c.section << ": " << faults.front();
        }
        // A refused endpoint reads as empty, the same as one that was not given.
        EXPECT_EQ(s.analytics.endpoint, c.endpoint) << c.section;
    }
}

}  // namespace
}  // namespace td::test
