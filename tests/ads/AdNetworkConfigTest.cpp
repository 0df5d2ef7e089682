// `--ads` and `--remote-config` files: what they accept, and clear errors naming file and key.
#include <gtest/gtest.h>

#include "flow/GameRun.h"
#include "services/AdNetworkConfig.h"
#include "services/LocalAnalytics.h"

namespace td::test {
namespace {

TEST(AdNetworkConfig, ModesAndFileRefineTheDefaults) {
    AdNetworkConfig c;
    std::string error;
    ASSERT_TRUE(makeAdNetworkConfig("none", c, error)) << error;
    EXPECT_FALSE(c.of(AdFormat::Interstitial).fill);
    ASSERT_TRUE(parseAdNetworkConfig(R"({"default": {"latency": 0.25, "fill": false},
                                          "rewarded": {"fill": true, "shows": ["DISPLAY_FAILED", "ok"], "repeatShows": true}})",
                                     "ads.json", c, error))
        << error;
    // The file has no banner section, so both banner values must come from "default".
    EXPECT_EQ(c.of(AdFormat::Banner).latency, 0.25);
    EXPECT_FALSE(c.of(AdFormat::Banner).fill);
    // The rewarded section overrides the default's fill but names no latency, so the 0.25 of
    // "default" must reach it too.
    EXPECT_TRUE(c.of(AdFormat::Rewarded).fill);
    EXPECT_EQ(c.of(AdFormat::Rewarded).latency, 0.25);
    EXPECT_EQ(c.of(AdFormat::Rewarded).shows.size(), 2u);
    // Neither "none" nor the file text mentions revenue, so a positive value shows that a key left
    // out keeps its built-in setting.
    EXPECT_GT(c.of(AdFormat::Rewarded).revenue, 0.0);
}

TEST(AdNetworkConfig, FaultsNameTheFileAndTheKey) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // The cases go from broken JSON and a wrong top level to a misspelt key and then to values of
    // the wrong type or range. A latency fails both as -1 and as the string "1", loads must be a
    // list without empty strings, and 1e9 is a number but too large for coverSeconds.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {"[1]", "expected a JSON object"},
        {R"({"interstital": {}})", "unknown key 'interstital'"},
        {R"({"banner": {"latency": -1}})", "banner.latency"},
        {R"({"banner": {"latency": "1"}})", "banner.latency"},
        {R"({"mrec": {"loads": "NO_FILL"}})", "mrec.loads"},
        {R"({"mrec": {"loads": [""]}})", "mrec.loads"},
        {R"({"appOpen": {"fill": 1}})", "appOpen.fill"},
        {R"({"rewarded": {"speed": 2}})", "rewarded.speed"},
        {R"({"coverSeconds": 1e9})", "coverSeconds"},
    };
    for (const auto& c : cases) {
        AdNetworkConfig out;
        std::string error;
        EXPECT_FALSE(parseAdNetworkConfig(c.text, "ads.json", out, error)) << c.text;
        // The name is passed in only as a label, since the text is given directly, and it must
        // still appear in the message.
        EXPECT_NE(error.find("ads.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

// Covers both options with a missing file and with one that is valid JSON of the wrong shape.
// Timer_Game inside a list is refused, while the plain 45 of the next test is accepted.
TEST(RunOptions, BadAdOrRemoteFilesStopTheRunWithStatusTwo) {
    TempDir dir("bad");
    const std::vector<std::vector<std::string>> argsList = {
        {"--ads", (dir.path() / "missing.json").string()},
        {"--ads", dir.write("ads.json", R"({"banner": {"fill": "yes"}})")},
        {"--remote-config", (dir.path() / "missing.json").string()},
        {"--remote-config", dir.write("remote.json", R"({"Timer_Game": [45]})")},
        {"--remote-config", dir.write("remote2.json", "45")},
    };
    for (const auto& args : argsList) {
        GameRun run(args);
        EXPECT_EQ(run.setUpStatus(), 2) << args[0] << " " << args[1];
    }
}

// The value is written as the number 45 and read back as the string "45". A key the file lacks
// gives the default passed by the caller.
TEST(RemoteConfig, NumbersArriveAsText) {
    Trace trace(Clock{});
    LocalAnalytics analytics(trace);
    std::string error;
    ASSERT_TRUE(analytics.parseRemoteConfig(R"({"Timer_Game": 45, "Name": "x"})", "remote.json", error)) << error;
    EXPECT_FALSE(analytics.isRemoteConfigsReady());  // not before the service has started
    analytics.initialize();
    EXPECT_TRUE(analytics.isRemoteConfigsReady());
    EXPECT_EQ(analytics.remoteConfigValue("Timer_Game"), "45");
    EXPECT_EQ(analytics.remoteConfigValue("Missing", "d"), "d");
}

}  // namespace
}  // namespace td::test
