#pragma once
// Automatic doors: a trigger zone in front of a door opens it for an arriving "frontman" or
// "candidate" and closes it when a "candidate" leaves. A door the player must pass through
// (the boss's office) is marked `opensForPlayer`: it opens and closes for her as for a
// candidate. The three kinds differ only in where
// the door's animation component is and how it is told to move (see kDoorKinds in the .cpp).
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace td {

class Animator;

struct DoorKind {
    bool onBinding;  // the animation component is on `door`, not on the zone's parent
    bool byFlags;    // "dooropen"/"doorclose" flags, not the "Open"/"Close" states
};

class AutoDoor : public Component {
public:
    void onTriggerEnter(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;

    bool opensForPlayer = false;

protected:
    explicit AutoDoor(DoorKind kind) : kind_(kind) {}
    virtual GameObject* doorBinding() const { return nullptr; }

private:
    bool forPlayer(const GameObject& body) const;
    Animator* doorAnimator() const;
    void move(bool open) const;

    DoorKind kind_;
    bool dooropen = false;  // the door sound has been played (once per scene)
};

class doorOpen : public AutoDoor {
public:
    doorOpen();
};

class doorOpenboss : public AutoDoor {
public:
    doorOpenboss();
    Ref<GameObject> door;

protected:
    GameObject* doorBinding() const override { return door.get(); }
};

class doorOpenMain : public AutoDoor {
public:
    doorOpenMain();
};

}  // namespace td
