/*
 * Tests asset names with staysBelowFolder and appends one line to the caller's list for each name
 * that fails. Textures come from the engine's materials, sprites from the object trees below the
 * roots. Faults already in the list are left as they are.
 */
#include "app/runner/CheckAssetNames.h"

#include "platform/DataPath.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"

namespace td {

namespace {

std::string refused(const std::string& scene, const std::string& what, const std::string& name, const char* folder) {
    return "scenes/" + scene + ".scene: " + what + " \"" + name + "\" must name a file under " + folder;
}

// Visits the object before its children and tests each Image it carries, not just the first. An
// empty sprite name is no fault.
void checkImages(const GameObject& object, const std::string& scene, std::vector<std::string>& faults) {
    for (const auto& component : object.components())
        if (const auto* image = dynamic_cast<const Image*>(component.get()))
            if (const std::string& name = image->initialSprite.name; !name.empty() && !staysBelowFolder(name))
                faults.push_back(refused(scene, "object '" + object.path() + "': sprite", name, "textures/sprites/"));
    for (const auto& child : object.children()) checkImages(*child, scene, faults);
}

}  // namespace

void checkAssetNames(const Engine& engine, const std::vector<std::unique_ptr<GameObject>>& roots,
                     const std::string& scene, std::vector<std::string>& faults) {
    // Does not look at the roots, so a texture is reported whether or not an object uses its
    // material.
    for (const auto& material : engine.materials())
        if (!material->texture.empty() && !staysBelowFolder(material->texture))
            faults.push_back(
                refused(scene, "material " + material->name() + ": texture", material->texture, "textures/"));
    for (const auto& root : roots) checkImages(*root, scene, faults);
}

}  // namespace td
