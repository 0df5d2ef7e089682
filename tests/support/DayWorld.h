#pragma once
// The real gameplay scene in a test world: the shipped data and text tables, a saved store of
// its own holding the day to play, frames at 60 per second. No boot survivors: the director's
// ad requests go to no one, which it takes calmly.
#include <memory>
#include <string>
#include <vector>

#include "game/dialogue/GameTexts.h"
#include "game/dialogue/Languages.h"
#include "platform/Ui.h"
#include "services/TextTables.h"
#include "support/TempStore.h"
#include "support/World.h"

namespace td::test {

inline EngineConfig shippedData() {
    EngineConfig c;
    c.dataDir = TD_SOURCE_DATA_DIR;
    return c;
}

class DayWorld : public World {
public:
    explicit DayWorld(int levelNo = 0, int languageIndex = kEnglishIndex) : World(shippedData()) {
        saved.store.setInt("levelNo", levelNo);
        engine.setStore(&saved.store);
        texts = std::make_unique<TextTables>(
            wordIdTable(), languageFileCodes(), kEnglishIndex, [this](std::string_view line) { engine.log(line); },
            gameTextNames());
        std::vector<std::string> faults;
        texts->load(std::string(TD_SOURCE_DATA_DIR) + "/text", faults);
        EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());
        texts->selectLanguage(languageIndex);
        engine.services().provide<Localization>(texts.get());
    }
    ~DayWorld() { engine.services().provide<Localization>(nullptr); }

    void startDay() {
        std::vector<SceneError> errors;
        const bool ok = engine.loadSceneNow("GamePlay", &errors);
        ASSERT_TRUE(ok) << (errors.empty() ? "" : errors.front().text());
    }
    // Runs frames until `step` has run (or `limit` game seconds have passed); its game time.
    double runUntilStep(const std::string& step, double limit = 400.0) {
        std::size_t scanned = 0;
        for (;;) {
            if (const auto t = stepSince(step, scanned)) return *t;
            if (engine.clock().gameTime >= limit) return -1.0;
            engine.frame(1.0 / 60.0);
        }
    }
    bool live(const std::string& name) { return obj(name).live(); }
    bool buttonLive(const std::string& name) {
        for (Button* b : engine.ui().liveButtons())
            if (b->object().name() == name) return true;
        return false;
    }
    // Taps a live button as a finger does and runs the frames that deliver the touch.
    void tap(const std::string& name) {
        Button* b = nullptr;
        for (Button* c : engine.ui().liveButtons())
            if (c->object().name() == name) b = c;
        ASSERT_NE(b, nullptr) << name << " is not a live button";
        engine.ui().tap(*b);
        frames(2);
    }
    double directorStart() const {
        for (const auto& e : engine.trace().events())
            if (e.ev == "step" && e.get("comp") == "LevelControl") return e.t;
        return -1.0;
    }

    TempStore saved;
    std::unique_ptr<TextTables> texts;
};

}  // namespace td::test
