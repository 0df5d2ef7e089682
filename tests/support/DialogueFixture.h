#pragma once
// A level director and one dialogue box under a canvas, the box inactive until the test
// activates it (at game time 0 unless frames were run first). Frames run at 100 per second,
// so every 0.05 s typing step falls on a frame and trace times are exact.
#include <string>
#include <vector>

#include "support/World.h"

namespace td::test {

inline constexpr double kFps = 100.0;
inline constexpr double kExact = 1e-6;

// A test world on the shipped data, so the boxes' clips resolve wherever the test runs.
struct BoxWorld : World {
    static EngineConfig shipped() {
        EngineConfig c;
        c.dataDir = TD_SOURCE_DATA_DIR;
        return c;
    }
    BoxWorld() : World(shipped()) {}
};

inline std::string boxScene(const std::string& boxComponent, const std::string& extra = "") {
    return "object GameController { comp LevelControl { } }\n"
           "object Canvas { comp Canvas { }\n"
           "  object box { active false; comp Text { }; comp AudioSource { clip typing }\n"
           "    comp " +
           boxComponent +
           " }\n"
           "  object btn { active false }\n"
           "}\n" +
           extra;
}

// Game times of the text events of one widget that grew the text (typing steps).
inline std::vector<double> typingTimes(const World& w, const std::string& obj) {
    std::vector<double> out;
    std::size_t last = 0;
    for (const auto& e : w.engine.trace().events()) {
        if (e.ev != "text" || e.get("obj") != obj) continue;
        const std::size_t len = e.get("text").size();
        if (len > last) out.push_back(e.t);
        last = len;
    }
    return out;
}

// Whether the level director was asked for a step: it ran, or the director said it has none
// (the days after day 1 live in other files and may not be built into this test yet).
// The game times of those requests (a missing step is only said once per scene).
inline std::vector<double> directorAskedAt(const World& w, const std::string& step) {
    std::vector<double> out;
    for (const auto& e : w.engine.trace().events()) {
        if (e.ev == "step" && e.get("comp") == "LevelControl" && e.get("name") == step) out.push_back(e.t);
        if (e.ev == "log" && e.get("text") == "warning: LevelControl has no step " + step) out.push_back(e.t);
    }
    return out;
}
inline bool directorAsked(const World& w, const std::string& step) { return !directorAskedAt(w, step).empty(); }

}  // namespace td::test
