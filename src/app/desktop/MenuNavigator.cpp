#include "app/desktop/MenuNavigator.h"

#include <algorithm>
#include <limits>

#include "app/runner/BotPolicy.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"

namespace td {

namespace {

// What back means, most specific first: close the dialog or panel on top, leave the pause
// menu, pause a day, skip the ending, and on the main menu with nothing open the exit dialog.
const std::vector<const char*> kBackSteps = {"ExitPanelNo", "CrossBtn",   "LevelselectionBack", "ResumeBtn",
                                             "PauseBtn",    "SkipEnding", "ExitPanel"};
const std::vector<const char*> kPauseSteps = {"ResumeBtn", "PauseBtn"};

Vec2 centreOf(Engine& engine, const Button& b) { return engine.ui().screenRect(b.object()).center(); }

bool calls(const Button& b, const char* step) {
    return std::any_of(b.onClick.begin(), b.onClick.end(), [&](const auto& call) { return call.step == step; });
}

// With nothing focused, the button that moves the game on: the one the autoplay player would
// choose first, or else the only button it may press at all. `alone` is false when others
// share its rank: a choice among equals (the languages) is left to the person.
struct Choice {
    Button* button = nullptr;
    bool alone = false;
};
Choice goesOn(const std::vector<Button*>& buttons) {
    Choice best;
    int bestRank = std::numeric_limits<int>::max(), allowed = 0, tied = 0;
    for (Button* b : buttons) {
        if (botMustNotTap(firstStep(*b))) continue;
        ++allowed;
        const int rank = botPreference(firstStep(*b));
        if (rank < bestRank)
            best.button = b, bestRank = rank, tied = 1;
        else if (rank == bestRank)
            ++tied;
    }
    const bool wanted = allowed == 1 || bestRank < botPreference({});
    if (!wanted) return {};
    best.alone = tied == 1;
    return best;
}

}  // namespace

std::vector<Button*> MenuNavigator::reachable(Engine& engine) {
    std::vector<Button*> out;
    UiSystem& ui = engine.ui();
    for (Button* b : ui.liveButtons())
        if (ui.buttonAt(centreOf(engine, *b)) == b) out.push_back(b);
    return out;
}

Button* MenuNavigator::current(Engine& engine) const {
    if (!focus_) return nullptr;
    for (Button* b : reachable(engine))
        if (b == focus_) return b;
    return nullptr;
}

const Button* MenuNavigator::focused(Engine& engine) const { return shown_ ? current(engine) : nullptr; }

void MenuNavigator::cycle(Engine& engine, int step) {
    const std::vector<Button*> buttons = reachable(engine);
    shown_ = true;
    if (buttons.empty()) return;
    const auto at = std::find(buttons.begin(), buttons.end(), current(engine));
    const long n = static_cast<long>(buttons.size());
    long index = at == buttons.end() ? (step > 0 ? -1 : n) : at - buttons.begin();
    index = ((index + step) % n + n) % n;
    focus_ = buttons[static_cast<std::size_t>(index)];
}

void MenuNavigator::move(Engine& engine, Vec2 direction) {
    const std::vector<Button*> buttons = reachable(engine);
    Button* from = current(engine);
    shown_ = true;
    if (!from) {
        // The first press shows the focus on the button that goes on, else the first one.
        Button* start = goesOn(buttons).button;
        focus_ = start ? start : (buttons.empty() ? nullptr : buttons.front());
        return;
    }
    const Vec2 origin = centreOf(engine, *from);
    const Vec2 way = glm::normalize(direction);
    Button* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (Button* b : buttons) {
        if (b == from) continue;
        const Vec2 d = centreOf(engine, *b) - origin;
        const float along = glm::dot(d, way);
        if (along <= 1.0f) continue;  // not that way
        const float across = std::abs(way.x * d.y - way.y * d.x);
        // Straight ahead beats nearer but off to the side, as the eye reads a grid.
        const float cost = along + 2.0f * across;
        if (cost < bestCost) best = b, bestCost = cost;
    }
    if (best) focus_ = best;
}

bool MenuNavigator::confirm(Engine& engine) {
    Button* target = shown_ ? current(engine) : nullptr;
    if (!target) {
        const Choice choice = goesOn(reachable(engine));
        if (choice.button && !choice.alone) {
            focus_ = choice.button;  // shown, to choose from with the arrows
            shown_ = true;
            return false;
        }
        target = choice.button;
    }
    if (!target) return false;
    engine.ui().tap(*target);
    return true;
}

bool MenuNavigator::pressFirst(Engine& engine, const std::vector<const char*>& steps) {
    const std::vector<Button*> buttons = reachable(engine);
    for (const char* step : steps)
        for (Button* b : buttons)
            if (calls(*b, step)) {
                engine.ui().tap(*b);
                return true;
            }
    return false;
}

bool MenuNavigator::back(Engine& engine) { return pressFirst(engine, kBackSteps); }

bool MenuNavigator::pauseOrResume(Engine& engine) { return pressFirst(engine, kPauseSteps); }

}  // namespace td
