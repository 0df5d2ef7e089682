#include "app/runner/SceneLookup.h"

#include "game/world/PlayerWalk.h"
#include "platform/Engine.h"
#include "platform/Ui.h"

namespace td {

void SceneLookup::forgetIfTheWorldChanged() {
    if (engine_.worldRevision() == revision_) return;
    revision_ = engine_.worldRevision();
    found_.clear();
    walkingControlKnown_ = false;
    walkingControl_ = nullptr;
    canvasButtons_.clear();
}

GameObject* SceneLookup::find(std::string_view pathOrName) {
    forgetIfTheWorldChanged();
    for (const auto& [name, object] : found_)
        if (name == pathOrName) return object;
    GameObject* object = engine_.find(pathOrName);
    found_.emplace_back(std::string(pathOrName), object);
    return object;
}

PlayerWalk* SceneLookup::walkingControl() {
    forgetIfTheWorldChanged();
    if (!walkingControlKnown_) {
        walkingControlKnown_ = true;
        engine_.forEachObject([this](GameObject& o) {
            if (!walkingControl_) walkingControl_ = o.get<PlayerWalk>();
        });
    }
    return walkingControl_;
}

// Every button in the canvas's subtree in drawing order, live or not; the first Button of
// each object, as a touch finds it.
const std::vector<Button*>& SceneLookup::buttonsUnder(Canvas& canvas) {
    for (const auto& [known, buttons] : canvasButtons_)
        if (known == &canvas) return buttons;
    std::vector<Button*> buttons;
    auto visit = [&buttons](auto& self, GameObject& o) -> void {
        if (auto* b = o.get<Button>()) buttons.push_back(b);
        for (const auto& child : o.children()) self(self, *child);
    };
    visit(visit, canvas.object());
    canvasButtons_.emplace_back(&canvas, std::move(buttons));
    return canvasButtons_.back().second;
}

const std::vector<Button*>& SceneLookup::liveButtons() {
    forgetIfTheWorldChanged();
    live_.clear();
    // A running button's object is live, and so is every object above it up to its canvas.
    for (Canvas* canvas : engine_.ui().canvases())
        for (Button* b : buttonsUnder(*canvas))
            if (b->running() && b->interactable()) live_.push_back(b);
    return live_;
}

}  // namespace td
