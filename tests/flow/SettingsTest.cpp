// The saved keys' ranges and the build settings file.
#include <gtest/gtest.h>

#include "flow/GameRun.h"
#include "game/state/BuildSettings.h"
#include "game/state/SavedKeys.h"

namespace td::test {
namespace {

TEST(SavedKeys, AbsentAndOutOfRangeValuesReadAsTheNearestValidOne) {
    TempDir dir("store");
    Store store;
    ASSERT_TRUE(store.open(dir.path().string()));
    struct Case {
        const saved::IntKey& key;
        std::optional<int> stored;
        int read;
    };
    const Case cases[] = {
        {saved::levelNo, std::nullopt, 0},       {saved::levelNo, 7, 7},         {saved::levelNo, 20, 19},
        {saved::levelNo, -1, 0},                 {saved::levelNo, INT_MAX, 19},  {saved::UnlockedLevel, std::nullopt, 0},
        {saved::UnlockedLevel, 20, 20},          {saved::UnlockedLevel, 21, 20}, {saved::UnlockedLevel, INT_MIN, 0},
        {saved::languageset, std::nullopt, 1},   {saved::videounlock, 30, 19},   {saved::rewardvideo, 5, 5},
    };
    for (const auto& c : cases) {
        store.clear();
        if (c.stored) store.setInt(c.key.name, *c.stored);
        EXPECT_EQ(saved::read(&store, c.key), c.read) << c.key.name << " stored " << c.stored.value_or(-999);
    }
    store.clear();
    EXPECT_FALSE(saved::isTrue(&store, saved::watchvideovalue));
    store.setString("watchvideovalue", "TRUE");
    EXPECT_FALSE(saved::isTrue(&store, saved::watchvideovalue));
    store.setString("watchvideovalue", "true");
    EXPECT_TRUE(saved::isTrue(&store, saved::watchvideovalue));
}

TEST(BuildSettings, TheShippedFileIsComplete) {
    std::vector<std::string> faults;
    const BuildSettings s = readBuildSettings(std::string(TD_SOURCE_DATA_DIR) + "/settings.json", faults);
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
    const char* expected[] = {"no \"links\" object", "ads.sdkKey", "ads.bannerAdUnitId", "ads.mrecAdUnitId: missing",
                              "ads.interstitialAdUnitId"};
    ASSERT_EQ(faults.size(), std::size(expected));
    for (std::size_t i = 0; i < faults.size(); ++i) {
        EXPECT_NE(faults[i].find(expected[i]), std::string::npos) << faults[i];
        EXPECT_EQ(faults[i].find(secret), std::string::npos) << faults[i];
    }
    EXPECT_TRUE(s.sdkKey.empty());
    EXPECT_EQ(s.appOpenAdUnitId, "0123456789abcdef");
}

}  // namespace
}  // namespace td::test
