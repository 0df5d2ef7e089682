#pragma once
// `twentydays --check` for the file names a built scene gives its assets: a material's texture
// and an image's sprite are read below data/textures, and a name that leads elsewhere (an
// absolute path, a ".." part) is a fault of the scene, as an include that does is.
#include <memory>
#include <string>
#include <vector>

namespace td {

class Engine;
class GameObject;

void checkAssetNames(const Engine& engine, const std::vector<std::unique_ptr<GameObject>>& roots,
                     const std::string& scene, std::vector<std::string>& faults);

}  // namespace td
