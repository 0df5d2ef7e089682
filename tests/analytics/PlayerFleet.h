#pragma once
// Many simulated players: autoplay campaigns from the boot screen, each with a seed of its own
// and cut at a random moment, played a few at a time through the real exporter; and the check
// that what the engine holds is exactly what their local files say.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "analytics/LocalFileSums.h"
#include "support/ClickHouseServer.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace td::test {

struct Fleet {
    int players = 8;
    int parallel = 4;
    int kills = 0;  // of the players, how many are killed (kill -9) at a random moment instead
    unsigned seed = 28;
    // When set, a killed player is killed once this returns instead of at a random moment.
    std::function<void()> beforeKill;
};

// A count from the environment (for runs larger than the suite's), else `fallback`.
inline int fromEnvironment(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// Plays the fleet into `dir`, sending to `endpoint`; returns each player's save directory.
inline std::vector<std::string> playFleet(const TempDir& dir, const Fleet& fleet, const std::string& endpoint) {
    std::vector<std::string> saves;
    for (int i = 0; i < fleet.players; ++i) saves.push_back(dir / ("player" + std::to_string(i)));
    std::atomic<int> next{0};
    auto worker = [&] {
        for (int i = next++; i < fleet.players; i = next++) {
            std::mt19937 random(fleet.seed * 7919u + static_cast<unsigned>(i));
            // Cut anywhere from the menu to the last day (a whole run is about 1120 s).
            const int seconds = 20 + static_cast<int>(random() % 1150);
            std::vector<std::string> args{
                "--headless", "--bot",           "--fresh", "--save",       saves[static_cast<std::size_t>(i)],
                "--seed",     std::to_string(i), "--pref",  "sharestats=1", "--analytics-endpoint",
                endpoint};
            if (i < fleet.kills) {
                // The whole campaign at ten times the frames, so that batches go out while it
                // plays and the kill lands in the middle of it.
                args.insert(args.end(), {"--fps", "600"});
                const int pid = startBinary(args);
                if (fleet.beforeKill)
                    fleet.beforeKill();
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(30 + random() % 900));
                killHard(pid);
            } else {
                args.insert(args.end(), {"--seconds", std::to_string(seconds)});
                // A player cut before finishing a day ends the autoplay run with status 1.
                const auto r = runBinary(args);
                const bool cutEarly = r.status == 1 && r.err.find("before any day was completed") != std::string::npos;
                EXPECT_TRUE(r.status == 0 || cutEarly) << "player " << i << ": " << r.err;
            }
        }
    };
    std::vector<std::thread> workers;
    for (int w = 0; w < fleet.parallel; ++w) workers.emplace_back(worker);
    for (auto& w : workers) w.join();
    return saves;
}

// Every player starts the game once more, briefly: a start sends what an earlier run left.
// The lines a player's outbox still holds (0 when it has none).
inline long long outboxLines(const std::string& save) {
    sqlite3* db = nullptr;
    long long lines = 0;
    if (sqlite3_open_v2((save + "/analytics-outbox.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM outbox", -1, &q, nullptr) == SQLITE_OK &&
            sqlite3_step(q) == SQLITE_ROW)
            lines = sqlite3_column_int64(q, 0);
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return lines;
}

// Each player starts the game again, and again while their outbox still holds lines: a start
// sends what waited only as long as its closing drain allows and stops at the first failed
// batch (a send that timed out on a loaded machine), so the rest goes with the next start, as
// on a device. A few starts must empty every outbox.
inline void startEachAgain(const std::vector<std::string>& saves, const std::string& endpoint) {
    constexpr int kStarts = 5;
    std::vector<std::string> waiting = saves;
    for (int start = 0; start < kStarts && !waiting.empty(); ++start) {
        std::vector<std::string> still;
        for (const auto& save : waiting) {
            const auto r =
                runBinary({"--headless", "--save", save, "--seconds", "0.05", "--analytics-endpoint", endpoint});
            EXPECT_EQ(r.status, 0) << save << ": " << r.err;
            if (outboxLines(save) > 0) still.push_back(save);
        }
        waiting = std::move(still);
    }
    for (const auto& save : waiting)
        ADD_FAILURE() << save << ": " << outboxLines(save) << " lines still wait after " << kStarts << " starts";
}

inline std::vector<std::vector<std::string>> rowsOf(const std::string& tsv) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(tsv);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::istringstream cellsIn(line);
        for (std::string cell; std::getline(cellsIn, cell, '\t');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

inline Figures figuresOf(const std::string& tsv) {
    Figures figures;
    for (const auto& r : rowsOf(tsv))
        if (r.size() == 4) figures[{r[0], r[1], std::stoll(r[2])}] += std::stoll(r[3]);
    return figures;
}

// The engine holds exactly the players' local files: every event once, none missing, the
// per-day funnel of the materialised view equal to the files' counts. `events` and `funnel`
// name the tables read (the cluster reads its Distributed ones).
inline void expectEngineHoldsTheLocalFiles(const ClickHouseServer& server, const std::vector<std::string>& saves,
                                           const std::string& events = "twentydays.events",
                                           const std::string& funnel = "twentydays.day_funnel") {
    Figures localEvents, localAds;
    std::map<long long, std::set<std::string>> startedBy, completedBy;
    std::map<long long, long long> starts, completions;
    for (const auto& save : saves) {
        const std::string file = save + "/analytics.db";
        addLocalEvents(file, localEvents);
        addLocalAds(file, localAds);
    }
    for (const auto& [key, n] : localEvents) {
        const auto& [kind, status, level] = key;
        if (kind == "day" && status == "start") starts[level] += n;
        if (kind == "progression" && status == "complete") completions[level] += n;
    }
    for (std::size_t i = 0; i < saves.size(); ++i) {
        Figures own;
        addLocalEvents(saves[i] + "/analytics.db", own);
        for (const auto& [key, n] : own) {
            if (std::get<0>(key) == "day") startedBy[std::get<2>(key)].insert(saves[i]);
            if (std::get<0>(key) == "progression" && std::get<1>(key) == "complete")
                completedBy[std::get<2>(key)].insert(saves[i]);
        }
    }
    EXPECT_EQ(figuresOf(server.query("SELECT kind, status, level, count() FROM " + events +
                                     " FINAL WHERE kind != 'ad' GROUP BY kind, status, level")),
              localEvents);
    EXPECT_EQ(figuresOf(server.query("SELECT name1, status, level, sum(count) FROM " + events +
                                     " FINAL WHERE kind = 'ad' GROUP BY name1, status, level")),
              localAds);
    // No id twice, no sequence number missing.
    EXPECT_EQ(server.query("SELECT count() FROM (SELECT install_id, seq FROM " + events +
                           " FINAL GROUP BY install_id, seq HAVING count() > 1)"),
              "0\n");
    EXPECT_EQ(server.query("SELECT count() FROM (SELECT install_id FROM " + events +
                           " FINAL GROUP BY install_id HAVING max(seq) != count())"),
              "0\n");
    EXPECT_EQ(server.query("SELECT uniqExact(install_id) FROM " + events), std::to_string(saves.size()) + "\n");
    std::map<long long, std::vector<long long>> engine, local;
    for (const auto& r :
         rowsOf(server.query("SELECT level, uniqExactMerge(starts), uniqExactMerge(completions),"
                             " uniqExactMerge(started_players), uniqExactMerge(completed_players) FROM " +
                             funnel + " GROUP BY level")))
        engine[std::stoll(r[0])] = {std::stoll(r[1]), std::stoll(r[2]), std::stoll(r[3]), std::stoll(r[4])};
    for (const auto& [level, n] : starts)
        local[level] = {n, completions[level], static_cast<long long>(startedBy[level].size()),
                        static_cast<long long>(completedBy[level].size())};
    EXPECT_EQ(engine, local) << "the per-day funnel: starts, completions, players who started, who completed";
    std::cout << "[          ] " << saves.size() << " players, "
              << server.query("SELECT count() FROM " + events + " FINAL")
              << "[          ] events; rows stored (copies the merges have not yet removed included): "
              << server.query("SELECT count() FROM " + events);
}

}  // namespace td::test
