// Killed while it sends, the game loses nothing and, once duplicates are told apart by their
// ids, sends nothing twice: the next start sends what the killed run left.
#include <gtest/gtest.h>

#include <random>

#include "analytics/ExportFixture.h"
#include "analytics/LocalFileSums.h"
#include "support/Process.h"

namespace td::test {
namespace {

// Six saves share one server and are played one after another: each run is killed shortly after
// its first request arrives, then started again on the same save. The local files are summed per
// player along the way. At the end the received lines are reduced to one per id, checked for gaps
// and summed under the same keys, so both sides can be compared as maps.
TEST(ExportKill, KillsDuringSendsLoseNothingAndDuplicateNothingOnceTheIdsAreCompared) {
    // Slow acknowledgements, so that kills land between a send and its answer as well.
    LocalHttpServer server([](const HttpExchange&) {
        HttpAnswer answer;
        answer.delayMs = 15;
        return answer;
    });
    std::mt19937 random(28);
    TempDir dir("export-kill");
    Figures localEvents, localAds;
    for (int player = 0; player < 6; ++player) {
        const std::string save = dir / ("player" + std::to_string(player));
        const std::vector<std::string> common{"--headless",           "--save",    save, "--pref", "sharestats=1",
                                              "--analytics-endpoint", server.url()};
        std::vector<std::string> play = common;
        play.insert(play.end(), {"--fresh", "--bot", "--seed", std::to_string(player)});
        // Taken before the start because the server still holds the earlier players' requests;
        // only growth beyond this count shows that this player has sent.
        const std::size_t before = server.seen().size();
        const int pid = startBinary(play);
        ASSERT_TRUE(eventually([&] { return server.seen().size() > before; }))
            << "player " << player << " sent nothing";
        // Waits 0 to 39 ms against an answer delay of 15 ms, so a kill can fall on either side of
        // an acknowledgement.
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 40));
        killHard(pid);
        // The next start sends what was left.
        std::vector<std::string> again = common;
        // Without --fresh, unlike the killed run.
        again.insert(again.end(), {"--seconds", "1"});
        ASSERT_EQ(runBinary(again).status, 0);
        EXPECT_EQ(Device::count(save + "/analytics-outbox.db", "SELECT COUNT(*) FROM outbox"), 0) << player;
        // Summed only after the second run, so whatever that run records itself counts on both
        // sides.
        addLocalEvents(save + "/analytics.db", localEvents);
        addLocalAds(save + "/analytics.db", localAds);
    }

    std::map<std::pair<std::string, long long>, nlohmann::json> byId;
    std::size_t lines = 0;
    for (const auto& line : linesOf(server.seen())) {
        ++lines;
        // try_emplace keeps the first copy, so a resent line is compared with it and not counted
        // again.
        const auto [it, fresh] = byId.try_emplace({line["install_id"], line["seq"]}, line);
        if (!fresh) {
            EXPECT_EQ(it->second, line) << "one id, two different events";
        }
    }
    Figures sentEvents, sentAds;
    std::map<std::string, long long> lastSeq;
    for (const auto& [id, line] : byId) {
        // The map is ordered by install id, then seq, and lastSeq begins at 0, so each install
        // must count 1, 2, 3; after 1, 2 a 4 fails because 2 + 1 is not 4.
        if (lastSeq[id.first] + 1 != id.second) ADD_FAILURE() << "a gap before " << id.first << " " << id.second;
        lastSeq[id.first] = id.second;
        const long long level = line["level"];
        // An ad line carries a folded count and adds that number, while any other line is one
        // event.
        if (line["kind"] == "ad")
            sentAds[{line["name1"], line["status"], level}] += line["count"].get<long long>();
        else
            sentEvents[{line["kind"], line["status"], level}] += 1;
    }
    EXPECT_EQ(lastSeq.size(), 6u);
    EXPECT_EQ(sentEvents, localEvents);
    EXPECT_EQ(sentAds, localAds);
    std::cout << "[          ] " << lines << " lines sent, " << byId.size() << " distinct events\n";
}

}  // namespace
}  // namespace td::test
