// Every word the player reads on the game's screens comes in the chosen language: the boot
// screen and its ad-break panels, the menu, and the gameplay scene's HUD, pause menu, captions,
// day-1 panels and level-complete panel. Each panel is opened and every text on it read.
#include <gtest/gtest.h>

#include <functional>

#include "platform/LocalizedText.h"
#include "support/DayWorld.h"

namespace td::test {
namespace {

constexpr int kJapanese = 5;

bool hasLatinLetter(const std::string& s) {
    for (unsigned char c : s)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

// Names that read alike in every language: the brand and each language's own name.
bool sameInEveryLanguage(const GameObject& obj) {
    const auto* bound = obj.get<LocalizedText>();
    return bound && (bound->textId == "gameTitle" || bound->textId.rfind("language", 0) == 0);
}

void forEachObject(GameObject& obj, const std::function<void(GameObject&)>& fn) {
    fn(obj);
    for (const auto& child : obj.children()) forEachObject(*child, fn);
}

TEST(ScreenLanguage, EveryTextOnEveryPanelIsInTheChosenLanguage) {
    for (const char* scene : {"Boot", "MainMenu", "GamePlay"}) {
        DayWorld w(0, kJapanese);
        w.saved.store.setInt("languageset", kJapanese);  // the menu applies the saved language
        std::vector<SceneError> errors;
        ASSERT_TRUE(w.engine.loadSceneNow(scene, &errors)) << scene;
        w.frames(1);
        // Open every panel that holds a text: the text's object and all above it shown.
        std::vector<GameObject*> labels;
        for (const auto& root : w.engine.roots())
            forEachObject(*root, [&](GameObject& o) {
                if (o.get<Text>()) labels.push_back(&o);
            });
        for (GameObject* label : labels)
            for (GameObject* o = label; o; o = o->parent()) o->setActive(true);
        w.frames(1);
        int read = 0;
        for (GameObject* label : labels) {
            const Text& text = *label->get<Text>();
            if (text.placeholder || sameInEveryLanguage(*label)) continue;
            ++read;
            EXPECT_FALSE(hasLatinLetter(text.text()))
                << scene << ": " << label->path() << " shows '" << text.text() << "'";
        }
        EXPECT_GE(read, 4) << scene;
    }
}

}  // namespace
}  // namespace td::test
