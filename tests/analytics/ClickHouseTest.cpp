// The publisher's side: the tables of tools/analytics/schema.sql in a ClickHouse server of the
// test's own, fed by many simulated players through the real exporter. The engine must hold
// exactly what the players' files hold, whatever the network and the kills did.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "analytics/ExportFixture.h"
#include "analytics/PlayerFleet.h"
#include "support/ClickHouseServer.h"
#include "support/Process.h"

namespace td::test {
namespace {

const std::string kSchema = std::string(TD_TEST_DIR) + "/../tools/analytics/schema.sql";
const std::string kCluster = std::string(TD_TEST_DIR) + "/../tools/analytics/cluster.sql";

class ClickHouse : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ClickHouseServer::installed()) GTEST_SKIP() << ClickHouseServer::kSkipLine;
        server = std::make_unique<ClickHouseServer>();
        ASSERT_TRUE(server->ready()) << server->log();
        ASSERT_EQ(server->runFile(kSchema), "");
    }
    std::unique_ptr<ClickHouseServer> server;
    TempDir dir{"clickhouse-players"};
};

// A stand-in for the network between the devices and the engine: it passes each batch on,
// or answers 503 while it is "down" (and the device must try again later); its answers can
// come late, after the engine has the batch, as a slow network's do.
struct Relay {
    explicit Relay(const ClickHouseServer& engine)
        : target(engine.ingestUrl()), server([this](const HttpExchange& e) {
              if (!up) return HttpAnswer{503};
              HttpClient http;
              HttpRequest forward;
              forward.url = target;
              forward.body = e.body;
              forward.timeoutMs = 30000;
              HttpAnswer answer{http.send(forward).ok() ? 200 : 502};
              answer.delayMs = answerDelayMs;
              linesPassedOn += std::count(e.body.begin(), e.body.end(), '\n');
              ++passedOn;  // the engine has the batch; its answer is still to come
              return answer;
          }) {}
    std::atomic<bool> up{true};
    std::atomic<int> answerDelayMs{0};
    std::atomic<int> passedOn{0};
    std::atomic<long long> linesPassedOn{0};  // events passed on, copies included
    std::string target;
    LocalHttpServer server;
};

TEST_F(ClickHouse, ABatchInsertedTwiceCountsOnce) {
    Device device;
    device.playDay(0);
    device.playDay(1);
    device.startExport(server->ingestUrl(), true);
    device.exporter->finish();
    ASSERT_EQ(device.exporter->figures().eventsSent, 4);
    // The same lines again, as after a lost acknowledgement.
    const std::string again = server->query(
        "SELECT install_id, seq, run, at, rt, kind, status, name1, name2, level, count, value FROM twentydays.events"
        " FORMAT JSONEachRow");
    HttpClient http;
    HttpRequest request;
    request.url = server->ingestUrl();
    request.body = again;
    ASSERT_TRUE(http.send(request).ok());
    EXPECT_EQ(server->query("SELECT count() FROM twentydays.events"), "8\n") << "both copies arrived";
    EXPECT_EQ(server->query("SELECT count() FROM twentydays.events FINAL"), "4\n");
    EXPECT_EQ(server->query("SELECT level, uniqExactMerge(starts), uniqExactMerge(completed_players)"
                            " FROM twentydays.day_funnel GROUP BY level ORDER BY level"),
              "0\t1\t1\n1\t1\t1\n");
}

TEST_F(ClickHouse, ManyPlayersGiveTheFunnelOfTheirLocalFiles) {
    Fleet fleet;
    fleet.players = fromEnvironment("TD_ANALYTICS_PLAYERS", 16);
    const auto saves = playFleet(dir, fleet, server->ingestUrl());
    startEachAgain(saves, server->ingestUrl());
    expectEngineHoldsTheLocalFiles(*server, saves);
}

// The engine out of reach while the players play, then back: the next start of each player
// sends everything that waited.
TEST_F(ClickHouse, AnEndpointDownForAWhileLosesNothing) {
    Relay relay(*server);
    relay.up = false;
    Fleet fleet;
    fleet.players = fromEnvironment("TD_ANALYTICS_OUTAGE_PLAYERS", 8);
    fleet.seed = 29;
    const auto saves = playFleet(dir, fleet, relay.server.url());
    EXPECT_EQ(server->query("SELECT count() FROM twentydays.events"), "0\n");
    relay.up = true;
    startEachAgain(saves, relay.server.url());
    expectEngineHoldsTheLocalFiles(*server, saves);
}

// Every player killed while it sends: after the engine has taken a batch and before its
// answer reaches the device. The device sends the batch again at its next start, the engine
// gets it twice, and still counts every event once.
TEST_F(ClickHouse, KillsDuringSendsLoseNothingAndCountNothingTwice) {
    Relay relay(*server);
    relay.answerDelayMs = 400;
    Fleet fleet;
    fleet.players = fromEnvironment("TD_ANALYTICS_KILLS", 12);
    fleet.kills = fleet.players;
    fleet.parallel = 1;  // the batch that was passed on is the killed player's
    fleet.seed = 30;
    std::mt19937 random(30);
    fleet.beforeKill = [&] {
        const int before = relay.passedOn;
        eventually([&] { return relay.passedOn > before; });
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 300));
    };
    const auto saves = playFleet(dir, fleet, relay.server.url());
    relay.answerDelayMs = 0;
    startEachAgain(saves, relay.server.url());
    expectEngineHoldsTheLocalFiles(*server, saves);
    // The table's own count may have merged copies away already: the relay counted them.
    const long long distinct = std::stoll(server->query("SELECT count() FROM twentydays.events FINAL"));
    EXPECT_GT(relay.linesPassedOn, distinct) << "the kills left batches the engine had, sent again";
    std::cout << "[          ] " << relay.linesPassedOn << " events passed on to the engine, copies included\n";
}

// Three players: all of them play day 1 (in 60, 40 and 50 s), two go on to day 2 and one
// completes it (in 120 s); the first player's batch arrived twice.
TEST_F(ClickHouse, TheReportAcrossPlayersPrintsTheFunnelAndDrawsIt) {
    auto line = [](const char* install, int seq, const char* kind, const char* status, int level, double rt,
                   int count = 1) {
        return std::string("{\"install_id\":\"") + install + "\",\"seq\":" + std::to_string(seq) +
               ",\"run\":1,\"at\":\"2027-01-05 10:00:00\",\"rt\":" + std::to_string(rt) + ",\"kind\":\"" + kind +
               "\",\"status\":\"" + status + "\",\"name1\":\"" +
               (std::string(kind) == "ad" ? "interstitial" : "Level_Complete") +
               "\",\"name2\":\"\",\"level\":" + std::to_string(level) + ",\"count\":" + std::to_string(count) +
               ",\"value\":0}\n";
    };
    const std::string first = line("a", 1, "day", "start", 0, 10) + line("a", 2, "progression", "complete", 0, 70) +
                              line("a", 3, "ad", "displayed", 0, 0, 2) + line("a", 4, "day", "start", 1, 80) +
                              line("a", 5, "progression", "complete", 1, 200);
    const std::string others = line("b", 1, "day", "start", 0, 5) + line("b", 2, "progression", "complete", 0, 45) +
                               line("b", 3, "day", "start", 1, 50) + line("c", 1, "day", "start", 0, 0) +
                               line("c", 2, "progression", "complete", 0, 50);
    HttpClient http;
    for (const std::string& batch : {first, first, others}) {
        HttpRequest request;
        request.url = server->ingestUrl();
        request.body = batch;
        ASSERT_TRUE(http.send(request).ok());
    }
    const auto r = runBinary({"--report", "--from", "clickhouse", server->url(), "--report-out", dir.str()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Analytics of 3 player(s) in ClickHouse at " + server->url()), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  day  started  completed  drop to next  median time  ads shown\n"
                         "    1        3          3         33.3%       50.0 s          2\n"
                         "    2        2          1        100.0%      120.0 s          0\n"
                         "    3        0          0                          -          0\n"),
              std::string::npos)
        << r.out;
    const std::string svg = readText(dir / "funnel.svg");
    std::size_t bars = 0;
    for (auto at = svg.find("<rect class="); at != std::string::npos; at = svg.find("<rect class=", at + 1)) ++bars;
    EXPECT_EQ(bars, 40u) << "a started and a completed bar for each of the twenty days";
    EXPECT_NE(svg.find("<title>day 1: 3 started</title>"), std::string::npos);
    const std::string page = readText(dir / "funnel.html");
    EXPECT_NE(page.find("<svg"), std::string::npos);
    EXPECT_NE(page.find("    2        2          1        100.0%"), std::string::npos);
}

TEST(ClickHouseReport, AnEngineOutOfReachIsSaidInOneLine) {
    TempDir dir("report-down");
    const auto r = runBinary({"--report", "--from", "clickhouse", "http://127.0.0.1:9/", "--report-out", dir.str()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("twentydays: --report --from clickhouse http://127.0.0.1:9/: ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "funnel.svg"));
}

// Two shards on this machine's loopback behind Distributed tables: the devices write to the
// entry node, each install's events land on one shard, and the merged funnel is the files'.
TEST(ClickHouseCluster, TwoShardsHoldTheFilesOfTheirPlayersBetweenThem) {
    if (!ClickHouseServer::installed()) GTEST_SKIP() << ClickHouseServer::kSkipLine;
    ClickHouseServer second;
    ClickHouseServer entry({0, second.tcpPort()});
    ASSERT_TRUE(second.ready()) << second.log();
    ASSERT_TRUE(entry.ready()) << entry.log();
    ASSERT_EQ(second.runFile(kSchema), "");
    ASSERT_EQ(entry.runFile(kSchema), "");
    ASSERT_EQ(entry.runFile(kCluster), "");
    TempDir dir("clickhouse-cluster");
    Fleet fleet;
    fleet.players = 24;  // the install ids are random: 24 of them all on one shard is not to be expected
    fleet.seed = 31;
    const std::string endpoint =
        entry.url("/?insert_distributed_sync=1&query=INSERT%20INTO%20twentydays.events_all%20FORMAT%20JSONEachRow");
    const auto saves = playFleet(dir, fleet, endpoint);
    startEachAgain(saves, endpoint);
    expectEngineHoldsTheLocalFiles(entry, saves, "twentydays.events_all", "twentydays.day_funnel_all");
    const std::string onEntry = entry.query("SELECT uniqExact(install_id) FROM twentydays.events");
    const std::string onSecond = second.query("SELECT uniqExact(install_id) FROM twentydays.events");
    EXPECT_NE(onEntry, "0\n") << "both shards hold players";
    EXPECT_NE(onSecond, "0\n") << "both shards hold players";
    EXPECT_EQ(std::stoi(onEntry) + std::stoi(onSecond), 24) << "each player on one shard";
}

}  // namespace
}  // namespace td::test
