/*
 * Each frame turns the stick into a heading on the floor, slides the character's circle to its new
 * place and turns the body toward that heading. Once a player is bound, every way out of update
 * goes through setWalking, so the legs agree with the movement.
 */
#include "game/world/PlayerWalk.h"

#include "game/world/GroundObstacles.h"
#include "game/world/StickFrame.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(PlayerWalk) {
    cls.field("player", &PlayerWalk::player)
        .field("joystick", &PlayerWalk::joystick)
        .field("speed", &PlayerWalk::speed)
        .field("radius", &PlayerWalk::radius)
        .field("turnRate", &PlayerWalk::turnRate);
}

void PlayerWalk::update() {
    if (!bound(player)) return;
    const Vec2 stick = engine().input().stick();
    const float dt = static_cast<float>(engine().deltaTime());
    if (!takesTheStick() || glm::length(stick) < kDeadZone || dt <= 0.0f) {
        setWalking(false);
        return;
    }
    Transform& body = player->transform();
    const Vec3 at = body.position();
    const Vec2 heading = stickFrame(engine(), *player).toGround(stick);
    // The heading keeps the stick's length, so half stick at speed 3.5 walks 1.75 units per
    // second. Only x and z slide; the height is carried over unchanged.
    const Vec2 to = slideCircle(engine().physics(), {at.y}, player.get(), {at.x, at.z}, heading * speed * dt, radius);
    body.movePosition({to.x, at.y, to.y});
    const Quat facing = lookRotation(Vec3{heading.x, 0.0f, heading.y});
    // At 60 frames per second and turnRate 10 this closes about a sixth of the remaining turn.
    body.moveRotation(slerpClamped(body.rotation(), facing, turnRate * dt));
    setWalking(true);
}

// The character's legs follow the stick; only changes are told to its animator.
void PlayerWalk::setWalking(bool on) {
    if (walking_ == on) return;
    walking_ = on;
    if (player)
        if (auto* animator = player->get<Animator>()) animator->setBool("walk", on);
}

}  // namespace td
