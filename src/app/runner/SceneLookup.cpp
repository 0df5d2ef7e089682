/*
 * Remembers scene lookups between frames, dropping them all as soon as the engine's world revision
 * differs from the one they were made under.
 */
#include "app/runner/SceneLookup.h"

#include "game/world/PlayerWalk.h"
#include "platform/Engine.h"

namespace td {

void SceneLookup::forgetIfTheWorldChanged() {
    if (engine_.worldRevision() == revision_) return;
    revision_ = engine_.worldRevision();
    found_.clear();
    walkingControlKnown_ = false;
    walkingControl_ = nullptr;
}

GameObject* SceneLookup::find(std::string_view pathOrName) {
    forgetIfTheWorldChanged();
    for (const auto& [name, object] : found_)
        if (name == pathOrName) return object;
    GameObject* object = engine_.find(pathOrName);
    // A null result is kept too, so an absent name is not searched for again until the world
    // changes.
    found_.emplace_back(std::string(pathOrName), object);
    return object;
}

PlayerWalk* SceneLookup::walkingControl() {
    forgetIfTheWorldChanged();
    if (!walkingControlKnown_) {
        // A separate flag, because null alone could not tell "none in the scene" from "not yet
        // searched".
        walkingControlKnown_ = true;
        engine_.forEachObject([this](GameObject& o) {
            if (!walkingControl_) walkingControl_ = o.get<PlayerWalk>();
        });
    }
    return walkingControl_;
}

}  // namespace td
