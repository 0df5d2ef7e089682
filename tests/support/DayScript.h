#pragma once
// What the day-script tests do besides waiting and tapping: walk the player into a zone the
// day shows, and time a dialogue box from its own lines as the current language types them.
#include <string>

#include "game/dialogue/TextTyperGeneric.h"
#include "game/dialogue/Utf16Steps.h"
#include "platform/Physics.h"
#include "support/DayWorld.h"

namespace td::test {

// Within a frame: a wait of 0 s goes on in the next one.
inline constexpr double kFrameTolerance = 1.0 / 60.0 + 1e-6;

// True when a live trigger zone carries `tag`.
inline bool zoneLive(DayWorld& w, const std::string& tag) {
    for (Collider* c : w.engine.physics().colliders())
        if (c->isTrigger && c->object().tag() == tag && c->object().live()) return true;
    return false;
}

// Puts the player in the middle of the live zone tagged `tag` and runs the frames in which
// the zone notices it.
inline void enterZone(DayWorld& w, const std::string& tag) {
    for (Collider* c : w.engine.physics().colliders()) {
        GameObject& zone = c->object();
        if (!c->isTrigger || zone.tag() != tag || !zone.live()) continue;
        Vec3 at = zone.transform().position();
        at.y = 0.0f;
        w.obj("player").transform().setPosition(at);
        w.frames(2);
        return;
    }
    FAIL() << "no live zone tagged " << tag;
}

// The lines of a generic box, as it will type them in the current language. Ask before the box
// has run: typing a follow-up line rewrites its fields.
inline std::vector<std::string> boxLines(DayWorld& w, const std::string& boxName) {
    const auto* box = w.obj(boxName).get<TextTyperGeneric>();
    if (!box) return {};
    auto line = [&](const std::string& entry) { return box->languageCheck ? w.texts->textOf(entry) : entry; };
    std::vector<std::string> lines{line(box->languageCheck ? box->languageId : box->messagetoShow)};
    if (box->secondtxt)
        for (int i = 0; i < box->totalIndex; ++i) lines.push_back(line(box->nextTxts.at(static_cast<std::size_t>(i))));
    return lines;
}

// Seconds from showing the box to the end of its last line.
inline double boxSeconds(DayWorld& w, const std::string& boxName) {
    double t = 0.3 - 1.0;
    for (const std::string& l : boxLines(w, boxName)) t += 1.0 + 0.05 * static_cast<double>(utf16Length(l));
    return t;
}

}  // namespace td::test
