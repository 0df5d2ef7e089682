#pragma once
// What a player looks up in the scene every frame (objects by name, the walking control, the
// buttons under each canvas), kept until the world changes: an object or a component joining
// or leaving it, a scene switch included. Walking the whole scene once per frame per name
// would grow with the scene; what changes without the world changing (an object's liveness,
// a button's interactable flag) is still asked every time.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace td {

class Button;
class Canvas;
class Engine;
class GameObject;
class PlayerWalk;

class SceneLookup {
public:
    explicit SceneLookup(Engine& engine) : engine_(engine) {}

    // As Engine::find: by path, or by a name that is unique in the scene.
    GameObject* find(std::string_view pathOrName);
    // The first walking control in the scene's order, or null.
    PlayerWalk* walkingControl();
    // As UiSystem::liveButtons: every live interactable button, in drawing order.
    const std::vector<Button*>& liveButtons();

private:
    void forgetIfTheWorldChanged();
    const std::vector<Button*>& buttonsUnder(Canvas& canvas);

    Engine& engine_;
    std::uint64_t revision_ = ~std::uint64_t{0};
    std::vector<std::pair<std::string, GameObject*>> found_;
    bool walkingControlKnown_ = false;
    PlayerWalk* walkingControl_ = nullptr;
    std::vector<std::pair<const Canvas*, std::vector<Button*>>> canvasButtons_;  // live or not
    std::vector<Button*> live_;
};

}  // namespace td
