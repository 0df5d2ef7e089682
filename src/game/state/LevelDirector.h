#pragma once
// How the game folders below the level director reach it: each declares the little it asks
// of the director as an interface of its own (the dialogue boxes' DialogueHost, the tour's
// TourGuideHost), which the director implements, and finds it by the global instance it
// registers when the gameplay scene starts. None of them includes the director's header, so
// the director can know them all while they know only their interface.
#include "platform/Component.h"
#include "platform/Engine.h"

namespace td {

// The running level director seen as `Host`; null outside the gameplay scene, before the
// director's start and after its end.
template <class Host>
Host* levelDirectorAs(const Engine& engine) {
    return dynamic_cast<Host*>(engine.instance("LevelControl"));
}

}  // namespace td
