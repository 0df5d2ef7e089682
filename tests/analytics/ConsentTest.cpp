// Without the player's consent nothing leaves the device: the endpoint sees no request, and
// what waited in the outbox is dropped for good.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "analytics/ExportFixture.h"
#include "support/Process.h"

namespace td::test {
namespace {

std::vector<std::string> dayOne(const std::string& save, const std::string& endpoint, const std::string& pref) {
    std::vector<std::string> args{
        "--headless", "--bot", "--save", save,      "--analytics-endpoint",      endpoint, "--start",
        "GamePlay",   "--day", "1",      "--until", "step:LevelCompleteFunction"};
    if (!pref.empty()) args.insert(args.end(), {"--pref", pref});
    return args;
}

TEST(Consent, OnlyAPlayerWhoSaidYesSendsAnything) {
    struct Case {
        const char* pref;
        bool sends;
    };
    for (const Case c : {Case{"", false}, Case{"sharestats=0", false}, Case{"sharestats=1", true}}) {
        LocalHttpServer server([](const HttpExchange&) { return HttpAnswer{}; });
        TempDir dir("consent");
        auto args = dayOne(dir / "save", server.url(), c.pref);
        args.push_back("--fresh");
        const auto r = runBinary(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(!server.seen().empty(), c.sends) << "pref '" << c.pref << "'";
        EXPECT_EQ(Device::count(dir / "save/analytics-outbox.db", "SELECT COUNT(*) FROM outbox"), 0) << c.pref;
        EXPECT_GT(Device::count(dir / "save/analytics.db", "SELECT COUNT(*) FROM events"), 0)
            << "the device's own record is kept either way";
    }
}

// A build for markets whose law lets sharing start on: a player who never chose sends, one who
// said no does not.
TEST(Consent, ABuildThatStartsSharingOnStillHearsThePlayersNo) {
    TempDir dir("consent-build");
    namespace fs = std::filesystem;
    fs::copy(TD_SOURCE_DATA_DIR, dir.path() / "data", fs::copy_options::recursive);
    const fs::path settings = dir.path() / "data" / "settings.json";
    std::string text = readText(settings.string());
    const std::string off = "\"shareStatsByDefault\": false";
    ASSERT_NE(text.find(off), std::string::npos);
    text.replace(text.find(off), off.size(), "\"shareStatsByDefault\": true");
    std::ofstream(settings) << text;
    for (const char* pref : {"", "sharestats=0"}) {
        LocalHttpServer server([](const HttpExchange&) { return HttpAnswer{}; });
        auto args = dayOne(dir / (std::string("save") + pref), server.url(), pref);
        args.insert(args.end(), {"--fresh", "--data", dir / "data"});
        ASSERT_EQ(runBinary(args).status, 0);
        EXPECT_EQ(server.seen().empty(), std::string(pref) == "sharestats=0") << "pref '" << pref << "'";
    }
}

// Events that waited for a dead endpoint are dropped when the player says no, and are not sent
// when the player says yes again later: only what happens from then on goes out.
TEST(Consent, SayingNoDropsWhatWaitedForGood) {
    TempDir dir("consent-drop");
    const std::string save = dir / "save";
    auto first = dayOne(save, "http://127.0.0.1:9/", "sharestats=1");
    first.push_back("--fresh");
    ASSERT_EQ(runBinary(first).status, 0);
    ASSERT_GT(Device::count(save + "/analytics-outbox.db", "SELECT COUNT(*) FROM outbox"), 0);

    LocalHttpServer server([](const HttpExchange&) { return HttpAnswer{}; });
    ASSERT_EQ(runBinary(dayOne(save, server.url(), "sharestats=0")).status, 0);
    EXPECT_TRUE(server.seen().empty());
    EXPECT_EQ(Device::count(save + "/analytics-outbox.db", "SELECT COUNT(*) FROM outbox"), 0);

    ASSERT_EQ(runBinary(dayOne(save, server.url(), "sharestats=1")).status, 0);
    const auto lines = linesOf(server.seen());
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) EXPECT_EQ(line["run"], 3) << line.dump();
}

}  // namespace
}  // namespace td::test
