#include <gtest/gtest.h>

#include <functional>

#include "platform/KeptSceneCopies.h"
#include "support/Probe.h"
#include "support/TempDir.h"
#include "support/World.h"

namespace td::test {
namespace {

// The labels reappear as prefixes of journal lines, such as old:onDisable, which tells the objects
// apart.
const char* kFirst = R"(
object Old { comp Probe { label old } }
object Keeper { comp Probe { label keeper } }
)";
const char* kNext = "object Fresh { comp Probe { label fresh } }\n";

// Flattens the scene events, in trace order, to strings such as "ready Next", so a test can
// compare the whole sequence at once.
std::vector<std::string> sceneOps(const World& w) {
    std::vector<std::string> out;
    for (const auto& e : w.events("scene")) out.push_back(e.get("op") + " " + e.get("name"));
    return out;
}

class SceneLoad : public ::testing::Test {
protected:
    void SetUp() override {
        journal().clear();
        dir.write("scenes/Next.scene", kNext);
    }
    EngineConfig config() const {
        EngineConfig c;
        c.dataDir = dir.str();
        // Other timings lean on this value: 0.2 s is half way through a load, and a load begun at
        // 1.0 s switches at about 1.4 s.
        c.asyncLoadSeconds = 0.4;
        return c;
    }
    TempDir dir;
};

TEST_F(SceneLoad, AsyncLoadHoldsAtNinetyPercentUntilAllowedThenReplacesTheScene) {
    World w(config());
    w.load(kFirst, "First");
    auto load = w.engine.loadSceneAsync("Next");
    ASSERT_FALSE(load->failed());

    w.run(0.2);
    EXPECT_GT(load->progress(), 0.0f);
    EXPECT_LT(load->progress(), 0.9f);
    w.run(2.0);  // long after the load could have finished
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(w.engine.sceneName(), "First");
    EXPECT_NE(w.engine.find("Old"), nullptr);
    EXPECT_EQ(w.engine.find("Fresh"), nullptr) << "held scene objects are not in the world";
    EXPECT_EQ(sceneOps(w), (std::vector<std::string>{"load First", "active First", "load Next", "ready Next"}));

    journal().clear();
    load->allowSceneActivation = true;
    w.frames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(w.engine.sceneName(), "Next");
    EXPECT_EQ(w.engine.find("Old"), nullptr);
    ASSERT_NE(w.engine.find("Fresh"), nullptr);
    EXPECT_TRUE(w.engine.find("Fresh")->live());
    EXPECT_EQ(journal(), (std::vector<std::string>{"old:onDisable", "old:onDestroy", "keeper:onDisable",
                                                   "keeper:onDestroy", "fresh:awake", "fresh:onEnable"}));
    EXPECT_EQ(sceneOps(w).back(), "active Next");
}

TEST_F(SceneLoad, AFaultyAsyncLoadNeverReachesNinetyPercentAndKeepsTheScene) {
    dir.write("scenes/Broken.scene", "object X { comp NoSuchThing { } }\n");
    World w(config());
    w.load(kFirst, "First");
    auto load = w.engine.loadSceneAsync("Broken");
    // Allowed from the start, so progress short of 0.9 comes from the fault and not from a hold.
    load->allowSceneActivation = true;
    w.run(2.0);
    EXPECT_TRUE(load->failed());
    EXPECT_FALSE(load->isDone());
    EXPECT_LT(load->progress(), 0.9f);
    EXPECT_EQ(w.engine.sceneName(), "First");
    EXPECT_FALSE(w.events("log", "").empty());
}

// Survivors of a scene change keep their schedules and their routines, whichever way the
// scene was replaced, and their timing goes on as if nothing happened.
TEST_F(SceneLoad, SurvivorsKeepTheirSchedulesAndRoutinesAcrossALoad) {
    struct Case {
        const char* how;
        std::function<void(Engine&)> replace;
        std::size_t oldPings;  // the replaced scene runs until the switch (async: 0.4 s later)
    };
    const Case cases[] = {
        {"immediate", [](Engine& e) { e.loadScene("Next"); }, 4},
        {"async", [](Engine& e) { e.loadSceneAsync("Next")->allowSceneActivation = true; }, 5},
    };
    for (const Case& c : cases) {
        journal().clear();
        World w(config());
        w.load(kFirst, "First");
        GameObject& keeper = w.obj("Keeper");
        keeper.keepAcrossScenes();
        auto* p = keeper.get<Probe>();
        p->repeat("Ping", 0.25, 0.25);
        p->startRoutine(p->Waits(20, 0.1, /*real=*/false));
        w.obj("Old").get<Probe>()->repeat("Ping", 0.25, 0.25);

        w.run(1.0 + 1e-6);
        c.replace(w.engine);
        w.run(1.0);
        ASSERT_EQ(w.engine.sceneName(), "Next") << c.how;
        EXPECT_EQ(w.engine.find("Keeper"), &keeper) << c.how;
        EXPECT_TRUE(keeper.live()) << c.how;

        EXPECT_EQ(p->stepTimes.size(), 8u) << c.how;
        for (std::size_t i = 0; i < p->stepTimes.size(); ++i)
            EXPECT_DOUBLE_EQ(p->stepTimes[i], 0.25 * double(i + 1)) << c.how;
        EXPECT_EQ(p->wakes.size(), 20u) << c.how << ": the routine ran through the load";
        for (std::size_t i = 0; i < p->wakes.size(); ++i) EXPECT_NEAR(p->wakes[i], 0.1 * double(i + 1), 1e-9) << c.how;
        EXPECT_EQ(w.events("step", "Old").size(), c.oldPings)
            << c.how << ": the replaced scene's schedules end with it";
        for (const auto& j : journal()) EXPECT_NE(j, "keeper:onDestroy") << c.how;
    }
}

// A scene never starts paused: a pause left on by the scene that asked for the load is lifted
// as the next one becomes current, before its objects wake; a fast-forward carries over.
TEST_F(SceneLoad, ASceneNeverStartsPausedButAFastForwardCarriesOver) {
    struct Case {
        double scaleBefore;
        double scaleAfter;
    };
    const std::vector<std::pair<const char*, std::function<void(Engine&)>>> ways = {
        {"immediate", [](Engine& e) { e.loadScene("Next"); }},
        {"async", [](Engine& e) { e.loadSceneAsync("Next")->allowSceneActivation = true; }},
    };
    for (const Case c : {Case{0.0, 1.0}, Case{3.0, 3.0}, Case{1.0, 1.0}})
        for (const auto& [how, replace] : ways) {
            World w(config());
            w.load(kFirst, "First");
            replace(w.engine);
            w.engine.setTimeScale(c.scaleBefore);  // asked in the same frame as the load, after it
            w.run(1.0);
            ASSERT_EQ(w.engine.sceneName(), "Next") << how;
            EXPECT_EQ(w.engine.timeScale(), c.scaleAfter) << how << " from " << c.scaleBefore;
            const auto scales = w.events("timescale");
            EXPECT_EQ(scales.size(), c.scaleBefore == 0.0 ? 2u : 1u) << how << ": the lifted pause is in the trace";
        }
}

// A switch is pending from the immediate load's request to the frame's end, and for a
// background load from the moment it may appear until it has: not while it is held back.
TEST_F(SceneLoad, ASwitchIsPendingOnlyOnceTheNextSceneMayAppear) {
    World w(config());
    w.load(kFirst, "First");
    EXPECT_FALSE(w.engine.sceneSwitchPending());
    w.engine.loadScene("Next");
    EXPECT_TRUE(w.engine.sceneSwitchPending());
    w.frames(1);
    EXPECT_FALSE(w.engine.sceneSwitchPending()) << "the switch happened";

    const auto generation = w.engine.sceneGeneration();
    auto load = w.engine.loadSceneAsync("Next");
    w.run(1.0);
    EXPECT_FALSE(w.engine.sceneSwitchPending()) << "held back at 90%";
    load->allowSceneActivation = true;
    EXPECT_TRUE(w.engine.sceneSwitchPending());
    w.frames(1);
    EXPECT_EQ(w.engine.sceneGeneration(), generation + 1);
    EXPECT_FALSE(w.engine.sceneSwitchPending());

    auto broken = w.engine.loadSceneAsync("Nowhere");
    broken->allowSceneActivation = true;
    EXPECT_FALSE(w.engine.sceneSwitchPending()) << "a load that failed leads nowhere";
}

TEST_F(SceneLoad, AnImmediateLoadOfAMissingSceneKeepsTheCurrentOneAndLogs) {
    World w(config());
    w.load(kFirst, "First");
    w.engine.loadScene("Nowhere");
    w.frames(1);
    EXPECT_EQ(w.engine.sceneName(), "First");
    EXPECT_NE(w.engine.find("Old"), nullptr);
    bool logged = false;
    for (const auto& e : w.events("log")) logged |= e.get("text").find("Nowhere") != std::string::npos;
    EXPECT_TRUE(logged);
}

// Scene files are parsed once a process and built from again (the gameplay scene loads every
// day); a file that changed on disk, or one with a fault, is read as it is now every time.
TEST_F(SceneLoad, ASceneLoadedAgainIsBuiltFromItsFileAsItReadsNow) {
    dir.write("scenes/Part.scene", "object Part { pos 1.5 0 0; comp Probe { label one } }\n");
    dir.write("scenes/Whole.scene", "include \"Part\"\nobject Whole { comp Probe { buddy Part } }\n");
    World w(config());
    const auto partLabelAndX = [&]() -> std::pair<std::string, float> {
        GameObject* part = w.engine.find("Part");
        if (!part || !part->get<Probe>()) return {"(none)", 0.0f};
        return {part->get<Probe>()->label, part->transform().localPosition().x};
    };
    struct Step {
        const char* how;
        const char* part;  // the file's text before this load, null to leave it
        bool loads;
        std::pair<std::string, float> seen;
    };
    const Step steps[] = {
        {"first load", nullptr, true, {"one", 1.5f}},
        {"the same files again", nullptr, true, {"one", 1.5f}},
        {"the included file changed", "object Part { pos 2.25 0 0; comp Probe { label two } }\n", true, {"two", 2.25f}},
        {"a fault of syntax in it", "object Part { comp Probe { label three }\n", false, {"two", 2.25f}},
        {"the fault mended", "object Part { comp Probe { label four } }\n", true, {"four", 0.0f}},
    };
    for (const Step& step : steps) {
        if (step.part) dir.write("scenes/Part.scene", step.part);
        std::vector<SceneError> errors;
        EXPECT_EQ(w.engine.loadSceneNow("Whole", &errors), step.loads)
            << step.how << (errors.empty() ? "" : ": " + errors.front().text());
        if (!step.loads) {
            ASSERT_FALSE(errors.empty()) << step.how;
            EXPECT_EQ(errors.front().text().rfind("scenes/Part.scene:2: ", 0), 0u) << errors.front().text();
        }
        EXPECT_EQ(partLabelAndX(), step.seen) << step.how;
        if (step.loads) {
            GameObject* whole = w.engine.find("Whole");
            ASSERT_NE(whole, nullptr) << step.how;
            EXPECT_EQ(whole->get<Probe>()->buddy.get(), w.engine.find("Part"))
                << step.how << ": bound to this load's object";
        }
    }
}

// The long form of a copy is made once and kept for the next load of its scene while neither
// the original's file nor the copy's changed; a change of either makes it again, and a copy
// with a fault is said again at every load, never kept.
TEST_F(SceneLoad, ACopysLongFormIsKeptBetweenLoadsAndFollowsItsFiles) {
    const char* part = "object Part { comp Probe { label one }  object inner { comp Probe { label a } } }\n";
    const char* whole = "include \"Part\"\nobject Twin as Part { comp Probe { label twin } }\n";
    dir.write("scenes/Part.scene", part);
    dir.write("scenes/Twin.scene", whole);
    World w(config());
    const auto labelOf = [&](const char* path) {
        GameObject* o = w.engine.find(path);
        return o && o->get<Probe>() ? o->get<Probe>()->label : std::string("(none)");
    };
    const auto keptLongForm = []() -> const SceneStatement* {
        const auto kept = KeptSceneCopies::process().of("Twin");
        return kept && kept->faultless.size() == 1 ? kept->faultless.begin()->second.get() : nullptr;
    };
    struct Step {
        const char* how;
        const char* part;   // Part.scene's text before this load, null to leave it
        const char* whole;  // Twin.scene's, the same
        bool loads;
        const char* twin;  // Twin's label and its inner child's
        const char* inner;
        bool sameLongForm;  // as the load before
    };
    const Step steps[] = {
        {"first load", nullptr, nullptr, true, "twin", "a", false},
        {"the same files again", nullptr, nullptr, true, "twin", "a", true},
        {"the original's file changed",
         "object Part { comp Probe { label one }  object inner { comp Probe { label b } } }\n", nullptr, true, "twin",
         "b", false},
        {"the copy's file changed", nullptr, "include \"Part\"\nobject Twin as Part { comp Probe { label two } }\n",
         true, "two", "b", false},
        {"the same files again", nullptr, nullptr, true, "two", "b", true},
        {"a difference that meets nothing", nullptr,
         "include \"Part\"\nobject Twin as Part { comp Text { text \"x\" } }\n", false, "two", "b", false},
        {"the same fault again", nullptr, nullptr, false, "two", "b", false},
    };
    const SceneStatement* before = nullptr;
    for (const Step& step : steps) {
        if (step.part) dir.write("scenes/Part.scene", step.part);
        if (step.whole) dir.write("scenes/Twin.scene", step.whole);
        std::vector<SceneError> errors;
        EXPECT_EQ(w.engine.loadSceneNow("Twin", &errors), step.loads)
            << step.how << (errors.empty() ? "" : ": " + errors.front().text());
        if (!step.loads) {
            ASSERT_FALSE(errors.empty()) << step.how;
            EXPECT_NE(errors.front().text().find("Twin"), std::string::npos) << errors.front().text();
            continue;  // the scene before stays, and so does what its build kept
        }
        EXPECT_EQ(labelOf("Twin"), step.twin) << step.how;
        EXPECT_EQ(labelOf("Twin/inner"), step.inner) << step.how;
        const SceneStatement* now = keptLongForm();
        ASSERT_NE(now, nullptr) << step.how;
        EXPECT_EQ(now == before, step.sameLongForm) << step.how;
        before = now;
    }
}

}  // namespace
}  // namespace td::test
