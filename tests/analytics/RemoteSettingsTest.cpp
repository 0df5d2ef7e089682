// The remote settings served over HTTP: a good file becomes the last good copy and what the
// next day start reads; a file that is not JSON, too large or out of range is refused and the
// copy stays; an unreachable server leaves the copy, or without one the defaults.
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>

#include "support/LocalHttpServer.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

struct DayRun {
    std::string trace, err;
};

// A day started from the gameplay scene with the remote settings of `url`.
DayRun startDay(const std::string& save, const std::string& url, const TempDir& dir) {
    const std::string trace = dir / "trace.jsonl";
    const auto r = runBinary({"--headless", "--save", save, "--start", "GamePlay", "--day", "1", "--seconds", "1",
                              "--remote-settings-url", url, "--trace", trace});
    EXPECT_EQ(r.status, 0) << r.err;
    return {readText(trace), r.err};
}

std::string fetchStatus(const std::string& trace) {
    const std::string key = R"("op":"remoteFetch","status":")";
    const auto at = trace.find(key);
    return at == std::string::npos ? ""
                                   : trace.substr(at + key.size(), trace.find('"', at + key.size()) - at - key.size());
}

bool reads(const std::string& trace, const std::string& value) {
    return trace.find(R"("text":"mere value ok: )" + value + "\"") != std::string::npos;
}

TEST(RemoteSettings, AGoodFileIsKeptAndABadOneRefusedWithTheCopyStaying) {
    struct Served {
        int status;
        std::string body;
        const char* outcome;
        const char* says;  // on stderr, "" for nothing
    };
    const Served cases[] = {
        {200, "Timer_Game=45", "refused", "refused: the served file"},
        {200, R"([45])", "refused", "refused: not a JSON object"},
        {200, R"({"Timer_Game": "0"})", "refused", "refused: Timer_Game must be a number of seconds from 1 to 3600"},
        {200, R"({"Timer_Game": 86400})", "refused", "from 1 to 3600"},
        {200, R"({"Timer_Game": {"s": 45}})", "refused", "neither a text nor a number"},
        {200, "{\"pad\": \"" + std::string(70 * 1024, 'x') + "\"}", "refused", "larger than 65536 bytes"},
        {503, "", "failed", "failed: HTTP status 503"},
    };
    std::atomic<int> serving{-1};  // -1: the good file
    LocalHttpServer server([&](const HttpExchange&) {
        if (serving < 0) {
            HttpAnswer good;
            good.body = R"({"Timer_Game": "45"})";
            good.headers = {"ETag: \"v1\""};
            return good;
        }
        const Served& c = cases[serving];
        HttpAnswer answer(c.status);
        answer.body = c.body;
        return answer;
    });
    TempDir dir("remote");
    const std::string save = dir / "save";
    const DayRun first = startDay(save, server.url("/remote.json"), dir);
    EXPECT_EQ(fetchStatus(first.trace), "fetched");
    const std::string copy = readText(save + "/remote-settings.json");
    EXPECT_EQ(copy, R"({"Timer_Game": "45"})");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        serving = static_cast<int>(i);
        const DayRun run = startDay(save, server.url("/remote.json"), dir);
        EXPECT_EQ(fetchStatus(run.trace), cases[i].outcome) << i;
        EXPECT_NE(run.err.find(cases[i].says), std::string::npos) << i << ": " << run.err;
        EXPECT_NE(run.err.find("the last good copy stays"), std::string::npos) << run.err;
        EXPECT_TRUE(reads(run.trace, "45")) << "the day reads the last good copy (" << i << ")";
        EXPECT_EQ(readText(save + "/remote-settings.json"), copy) << i;
    }
}

// The copy's ETag goes with the next fetch, and "not modified" keeps the copy.
TEST(RemoteSettings, TheETagOfTheCopyAsksWhetherItChanged) {
    LocalHttpServer server([](const HttpExchange& e) {
        if (e.header("If-None-Match") == "\"v7\"") return HttpAnswer(304);
        HttpAnswer good;
        good.body = R"({"Timer_Game": 60})";
        good.headers = {"ETag: \"v7\""};
        return good;
    });
    TempDir dir("remote-etag");
    EXPECT_EQ(fetchStatus(startDay(dir / "save", server.url(), dir).trace), "fetched");
    const DayRun second = startDay(dir / "save", server.url(), dir);
    EXPECT_EQ(fetchStatus(second.trace), "not modified");
    EXPECT_TRUE(reads(second.trace, "60"));
    ASSERT_EQ(server.seen().size(), 2u);
    EXPECT_EQ(server.seen()[1].header("If-None-Match"), "\"v7\"");
}

// No server and no copy: the configuration is not ready, so the day keeps its default interval
// and reads nothing remote; a server that never answers costs the boot nothing, its timeline
// the same as with no address at all.
TEST(RemoteSettings, WithoutAServerOrACopyTheDefaultsHoldAndTheBootDoesNotWait) {
    TempDir dir("remote-none");
    const DayRun run = startDay(dir / "save", "http://127.0.0.1:9/remote.json", dir);
    EXPECT_EQ(fetchStatus(run.trace), "failed");
    EXPECT_NE(run.err.find("the defaults stay"), std::string::npos) << run.err;
    EXPECT_EQ(run.trace.find("mere value ok"), std::string::npos);

    LocalHttpServer silent([](const HttpExchange&) {
        HttpAnswer late;
        late.delayMs = 4000;
        return late;
    });
    auto boot = [&](const std::vector<std::string>& extra) {
        const std::string trace = dir / "boot.jsonl";
        std::vector<std::string> args{"--headless", "--fresh", "--save",  dir / "boot",
                                      "--seconds",  "12",      "--trace", trace};
        args.insert(args.end(), extra.begin(), extra.end());
        EXPECT_EQ(runBinary(args).status, 0);
        std::string kept, line;
        std::istringstream in(readText(trace));
        while (std::getline(in, line))
            if (line.find("remoteFetch") == std::string::npos) kept += line + "\n";
        return kept;
    };
    const std::string withSilentServer = boot({"--remote-settings-url", silent.url()});
    EXPECT_EQ(withSilentServer, boot({}));
}

}  // namespace
}  // namespace td::test
