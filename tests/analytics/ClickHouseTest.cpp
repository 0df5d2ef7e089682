// The publisher's side: the tables of tools/analytics/schema.sql in a ClickHouse server of the
// test's own, fed by many simulated players through the real exporter. The engine must hold
// exactly what the players' files hold, whatever the network and the kills did.
#include <gtest/gtest.h>

#include <atomic>

#include "analytics/ExportFixture.h"
#include "analytics/PlayerFleet.h"
#include "support/ClickHouseServer.h"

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
              return answer;
          }) {}
    std::atomic<bool> up{true};
    std::atomic<int> answerDelayMs{0};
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
    fleet.players = fromEnvironment("TD_ANALYTICS_PLAYERS", 8);
    fleet.seed = 29;
    const auto saves = playFleet(dir, fleet, relay.server.url());
    EXPECT_EQ(server->query("SELECT count() FROM twentydays.events"), "0\n");
    relay.up = true;
    startEachAgain(saves, relay.server.url());
    expectEngineHoldsTheLocalFiles(*server, saves);
}

// Kills at random moments, many of them between a batch and its acknowledgement: the engine
// has every event once.
TEST_F(ClickHouse, KillsDuringSendsLoseNothingAndCountNothingTwice) {
    Relay relay(*server);
    relay.answerDelayMs = 25;
    Fleet fleet;
    fleet.players = fromEnvironment("TD_ANALYTICS_KILLS", 12);
    fleet.kills = fleet.players;
    fleet.seed = 30;
    const auto saves = playFleet(dir, fleet, relay.server.url());
    relay.answerDelayMs = 0;
    startEachAgain(saves, relay.server.url());
    expectEngineHoldsTheLocalFiles(*server, saves);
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
    fleet.players = 8;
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
    EXPECT_EQ(std::stoi(onEntry) + std::stoi(onSecond), 8) << "each player on one shard";
}

}  // namespace
}  // namespace td::test
