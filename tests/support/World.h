#pragma once
// A small world for tests: an engine with a scene built from text, frames at a fixed rate,
// and the trace kept in memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneBuilder.h"
#include "support/TraceQueries.h"

namespace td::test {

class World : public TraceQueries<World> {
public:
    explicit World(EngineConfig config = {}) : engine(config) { engine.trace().keepInMemory(true); }

    // Builds the scene; fails the test with the loader's errors when it is faulty.
    void load(const std::string& text, const std::string& name = "Test") {
        std::vector<SceneError> errors;
        const bool ok = engine.loadSceneText(name, text, &errors);
        std::string all;
        for (const auto& e : errors) all += e.text() + "\n";
        ASSERT_TRUE(ok) << all;
    }

    void run(double seconds, double fps = 60.0) {
        const auto frames = static_cast<long long>(seconds * fps + 0.5);
        for (long long i = 0; i < frames; ++i) engine.frame(1.0 / fps);
    }
    void frames(int n, double fps = 60.0) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / fps);
    }

    GameObject& obj(const std::string& path) {
        GameObject* o = engine.find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }

    const std::vector<TraceEvent>& traceEvents() const { return engine.trace().events(); }

    Engine engine;
};

}  // namespace td::test
