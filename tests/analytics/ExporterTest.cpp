// The exporter sends every event of the local file once it is acknowledged, keeps what was not,
// and keeps its outbox bounded.
#include <gtest/gtest.h>

#include <atomic>

#include "analytics/ExportFixture.h"

namespace td::test {
namespace {

TEST(Exporter, EveryEventArrivesWithTheInstallIdAndTheNextSequenceNumber) {
    LocalHttpServer server([](const HttpExchange&) { return HttpAnswer{}; });
    Device device;
    device.analytics.initialize();
    device.playDay(0);
    for (int i = 0; i < 3; ++i) device.analytics.recordAd("displayed", "interstitial");
    device.analytics.flush();
    device.startExport(server.url("/ingest"), true);
    device.exporter->finish();

    const auto lines = linesOf(server.seen());
    ASSERT_EQ(lines.size(), 4u) << "start, day, completion and one folded ad count";
    EXPECT_EQ(device.analytics.installId().size(), 32u);
    std::set<std::string> kinds;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["install_id"], device.analytics.installId());
        EXPECT_EQ(lines[i]["seq"], i + 1);
        kinds.insert(lines[i]["kind"].get<std::string>());
        if (lines[i]["kind"] == "ad") {
            EXPECT_EQ(lines[i]["count"], 3);
        }
        if (lines[i]["kind"] == "progression") {
            EXPECT_EQ(lines[i]["name2"], "Level_No0");
            EXPECT_EQ(lines[i]["level"], 0);
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"start", "day", "progression", "ad"}));
    EXPECT_EQ(server.seen().front().method, "POST");
    EXPECT_EQ(server.seen().front().target, "/ingest");
    EXPECT_EQ(device.outboxRows(), 0);
}

// An endpoint that fails twice: the batch stays and goes again, the same lines with the same
// ids; only the acknowledgement empties the outbox.
TEST(Exporter, AFailedBatchIsSentAgainWithTheSameIds) {
    std::atomic<int> calls{0};
    LocalHttpServer server([&](const HttpExchange&) { return HttpAnswer{++calls <= 2 ? 503 : 200}; });
    Device device;
    device.playDay(0);
    device.startExport(server.url(), true);
    ASSERT_TRUE(eventually([&] { return calls >= 3; }));
    device.exporter->finish();
    const auto seen = server.seen();
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0].body, seen[2].body);
    EXPECT_EQ(device.exporter->figures().failures, 2);
    EXPECT_EQ(device.outboxRows(), 0);
}

// An endpoint that is not there at all (nothing listens) is the same as one that fails.
TEST(Exporter, NothingLeavesTheOutboxWhileTheEndpointIsDown) {
    Device device;
    device.playDay(0);
    device.startExport("http://127.0.0.1:9/", true);
    ASSERT_TRUE(eventually([&] { return device.exporter->figures().failures >= 2; }));
    device.exporter->finish();
    EXPECT_EQ(device.outboxRows(), 2);
}

// A full outbox keeps its oldest events; the ones left out are counted, and that count goes
// out as an event of its own once there is room. The ad outcomes meanwhile fold into one count.
TEST(Exporter, AFullOutboxKeepsTheOldestEventsAndCountsTheOthers) {
    std::atomic<bool> up{false};
    LocalHttpServer server([&](const HttpExchange&) { return HttpAnswer{up ? 200 : 503}; });
    Device device;
    for (int level = 0; level < 5; ++level) device.playDay(level);  // ten events
    for (int i = 0; i < 4; ++i) device.analytics.recordAd("displayed", "rewarded");
    device.analytics.flush();
    ExportSettings settings = Device::fast();
    settings.outboxLimit = 5;
    device.startExport(server.url(), true, settings);
    ASSERT_TRUE(eventually([&] { return device.exporter->figures().failures >= 1; }));
    EXPECT_EQ(device.outboxRows(), 5);
    up = true;
    ASSERT_TRUE(eventually([&] { return device.exporter->figures().eventsSent >= 6; }));
    device.exporter->finish();

    const auto lines = linesOf(server.seen());
    std::map<long long, nlohmann::json> bySeq;
    for (const auto& line : lines) bySeq[line["seq"].get<long long>()] = line;
    ASSERT_EQ(bySeq.size(), 6u);
    EXPECT_EQ(bySeq[1]["kind"], "day");
    EXPECT_EQ(bySeq[1]["level"], 0);
    EXPECT_EQ(bySeq[4]["kind"], "progression");
    EXPECT_EQ(bySeq[4]["level"], 1) << "the four oldest events kept";
    EXPECT_EQ(bySeq[5]["kind"], "outbox");
    EXPECT_EQ(bySeq[5]["count"], 6) << "the six left out, counted";
    EXPECT_EQ(bySeq[6]["kind"], "ad");
    EXPECT_EQ(bySeq[6]["count"], 4) << "the ad outcomes waited, folded into one count";
    EXPECT_EQ(device.outboxRows(), 0);
}

}  // namespace
}  // namespace td::test
