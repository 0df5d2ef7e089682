#include "app/desktop/ZonePointer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "game/world/ZoneTheDayWaitsFor.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"

namespace td {

namespace {

constexpr float kAboveZone = 2.2f;    // metres over the zone's centre
constexpr float kEdgeMargin = 70.0f;  // reference pixels from the screen's edge
constexpr float kEdgeRing = 0.34f;    // an out-of-view zone's arrow: this far from the middle, per axis
constexpr float kSize = 22.0f;        // the arrow's half length, reference pixels
constexpr Vec4 kFill{0.98f, 0.75f, 0.25f, 0.92f};
constexpr Vec4 kOutline{0.05f, 0.07f, 0.12f, 0.55f};

bool namedArrow(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("arrow") != std::string::npos;
}

}  // namespace

void ZonePointer::refresh(Engine& engine) {
    if (engine.worldRevision() == revision_) return;
    revision_ = engine.worldRevision();
    player_ = engine.find("player");
    walkingControls_ = engine.find("joystick");
    daysArrows_.clear();
    engine.forEachObject([&](GameObject& o) {
        if (namedArrow(o.name())) daysArrows_.push_back(&o);
    });
}

ZonePointerLook ZonePointer::look(Engine& engine, Vec2 screen) {
    refresh(engine);
    ZonePointerLook look;
    const Camera* camera = engine.mainCamera();
    if (!camera || !player_ || !walkingControls_ || !walkingControls_->live()) return look;
    if (std::any_of(daysArrows_.begin(), daysArrows_.end(), [](const GameObject* a) { return a->live(); })) return look;
    const GameObject* zone = zoneTheDayWaitsFor(engine, player_->transform().position());
    if (!zone) return look;

    const float unit = referenceScale(screen, {1280.0f, 720.0f});
    const Vec4 clip = camera->projection(screen.x / screen.y) * camera->view() *
                      Vec4{zone->transform().position() + Vec3{0.0f, kAboveZone, 0.0f}, 1.0f};
    look.visible = true;
    if (clip.w > 0.0f) {
        const Vec2 ndc{clip.x / clip.w, clip.y / clip.w};
        const Vec2 at{(ndc.x * 0.5f + 0.5f) * screen.x, (0.5f - ndc.y * 0.5f) * screen.y};
        const float margin = kEdgeMargin * unit;
        if (at.x > margin && at.x < screen.x - margin && at.y > margin && at.y < screen.y - margin) {
            look.inView = true;
            look.tip = at;
            look.direction = {0.0f, 1.0f};
            return look;
        }
    }
    // Out of view (or behind the camera): at the edge, towards where it lies.
    Vec2 towards{clip.x, -clip.y};
    if (clip.w < 0.0f) towards = -towards;
    if (glm::length(towards) < 1e-4f) towards = {0.0f, 1.0f};
    look.direction = glm::normalize(towards);
    // On an ellipse round the middle rather than in the corners, where the HUD's buttons and
    // the stick are.
    const Vec2 centre = screen * 0.5f;
    look.tip = centre + look.direction * (screen * kEdgeRing);
    return look;
}

bool ZonePointer::draw(Engine& engine, Vec2 screen, Batch2D& batch, double realTime) {
    const ZonePointerLook l = look(engine, screen);
    if (!l.visible) return false;
    const float unit = referenceScale(screen, {1280.0f, 720.0f});
    const float size = kSize * unit;
    // A gentle bob along the arrow's own direction, so it reads as a hint, not a fault.
    const float bob = static_cast<float>(std::sin(realTime * 4.0)) * 5.0f * unit;
    const Vec2 d = l.direction, n{-d.y, d.x};
    const Vec2 tip = l.tip + d * bob;
    const Vec2 back = tip - d * size * 1.6f;
    auto arrow = [&](float grow, Vec4 colour) {
        const Vec2 t = tip + d * grow;
        batch.triangle(t, back + n * (size + grow) - d * grow, back - n * (size + grow) - d * grow, colour);
    };
    arrow(3.0f * unit, kOutline);
    arrow(0.0f, kFill);
    return true;
}

}  // namespace td
