#pragma once
// The game's scenes for the data checks: the files under DATA/scenes whose name starts with a
// capital letter (Boot, MainMenu, GamePlay; lower-case files are parts that scenes include).
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace td {

class GameObject;

// The scenes the game itself asks for by name: each must be there.
inline constexpr const char* kScenesTheGameLoads[] = {"Boot", "MainMenu", "GamePlay"};

// Their names, sorted; `ec` says why the folder could not be read.
std::vector<std::string> gameSceneNames(const std::string& dataDir, std::error_code& ec);

// Builds each scene in an engine of its own and calls `visit` with its roots, while they
// live, and the scene's file name ("GamePlay.scene"). A scene that does not build is passed
// over: the scene check reports it.
void visitGameScenes(
    const std::string& dataDir,
    const std::function<void(const std::string& fileName, const std::vector<GameObject*>& roots)>& visit);
// The same, object by object.
void visitGameSceneObjects(const std::string& dataDir,
                           const std::function<void(const std::string& fileName, GameObject& obj)>& visit);

}  // namespace td
