/*
 * Keeps a list of the rooms, rebuilt when the world revision moves, and on each update splits the
 * running ones by whether they contain the eye. hides() and shaded() answer from the last update,
 * so that has to come first in a frame.
 */
#include "app/desktop/RoomCutaway.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Room.h"

namespace td {

void RoomCutaway::update(Engine& engine, Vec3 eye) {
    // The rooms are looked for again only when objects or components came or went.
    if (engine.worldRevision() != revision_) {
        revision_ = engine.worldRevision();
        rooms_.clear();
        engine.forEachObject([this](GameObject& o) {
            if (Room* room = o.get<Room>()) rooms_.push_back(room);
        });
    }
    open_.clear();
    shaded_ = nullptr;
    for (const Room* room : rooms_) {
        if (!room->running()) continue;
        const bool inside = room->contains(eye);
        if (!inside) open_.push_back(&room->object());
        // The first running room stands in until one containing the eye replaces it.
        if (inside || !shaded_) shaded_ = room;
    }
}

bool RoomCutaway::hides(const GameObject& o) const {
    if (open_.empty()) return false;
    // Walking up the parents hides everything beneath a shell too.
    for (const GameObject* at = &o; at; at = at->parent())
        if (std::find(open_.begin(), open_.end(), at) != open_.end()) return true;
    return false;
}

}  // namespace td
