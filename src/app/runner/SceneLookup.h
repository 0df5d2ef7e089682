#pragma once
// What a player looks up in the scene every frame (objects by name, the walking control), kept
// until the world changes: an object or a component joining or leaving it, a scene switch
// included. Walking the whole scene once per frame per name would grow with the scene.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace td {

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

private:
    void forgetIfTheWorldChanged();

    Engine& engine_;
    std::uint64_t revision_ = ~std::uint64_t{0};
    std::vector<std::pair<std::string, GameObject*>> found_;
    bool walkingControlKnown_ = false;
    PlayerWalk* walkingControl_ = nullptr;
};

}  // namespace td
