#pragma once
// The walking view, on a camera object under the walking controls: it trails `player` from
// behind and above and looks at the character's chest, so the camera-relative stick always
// means "away from me" and "to my right" as the player sees it. It eases toward its place
// behind the character on real time (a paused game does not freeze a half-finished swing),
// and a wall between the character and the camera pulls it in front of the wall. It places
// itself the moment it becomes live, and again when the character is put somewhere far in
// one frame (a day placing the player), so the view never sweeps across the office.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace td {

class FollowCamera : public Component {
public:
    Ref<GameObject> player;
    float distance = 6.5f;    // behind the character, along the floor
    float height = 4.0f;      // above its feet
    float lookHeight = 2.4f;  // the point looked at, above its feet: above the head keeps the
                              // character below the aim cross in the middle of the view
    float smoothing = 4.0f;   // fraction of the remaining way closed per real second
    float wallMargin = 0.3f;  // kept between the camera and a wall it is pulled in front of

    void onEnable() override;
    void lateUpdate() override;

    // Where the camera would stand with nothing in the way, given the character's place and
    // facing: behind it along the floor and up.
    Vec3 restingPlace(Vec3 feet, Vec3 facing) const;

private:
    Vec3 pivot(Vec3 feet) const { return feet + Vec3{0.0f, lookHeight, 0.0f}; }
    Vec3 clearOfWalls(Vec3 from, Vec3 to) const;
    void place(Vec3 at, Vec3 lookAt);
    void snap(const Transform& body);
    Vec3 eased_{0.0f};  // the smoothed place before walls pull it in
    Vec3 lastFeet_{0.0f};
};

}  // namespace td
