#include "game/world/FadeVeil.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Ui.h"

namespace td {

TD_COMPONENT(FadeVeil) {}

namespace {

// 0 before `from`, 1 after `to`, easing in and out between.
float ease(float from, float to, float t) {
    if (to <= from) return t < from ? 0.0f : 1.0f;
    const float x = std::clamp((t - from) / (to - from), 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

}  // namespace

// Fractions of the showing: a cut stays black for its first sixth, then eases back; a closing
// fade is black from about a third to a half of the way and clear again at its end.
float FadeVeil::opacity(Kind kind, float t, float length) {
    if (kind == Kind::Cut) return 1.0f - ease(length / 6.0f, length, t);
    return ease(0.0f, length * 0.37f, t) * (1.0f - ease(length * 0.53f, length, t));
}

void FadeVeil::onEnable() {
    shownAt_ = engine().now();
    apply();
}

void FadeVeil::apply() {
    if (auto* image = object().get<Image>())
        image->color.w = opacity(kind_, static_cast<float>(engine().now() - shownAt_), seconds_);
}

}  // namespace td
