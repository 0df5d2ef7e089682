#pragma once
// Builds the object tree of a scene file and binds every component field, validating as it
// goes: unknown component or field, wrong type, dangling reference, ambiguous name. Each
// error names the file, line, object path and field.
//
//     include "office"                     # another file's objects, here
//     material sheets { texture "sheets.png" tiling 0.5 0.1 }
//     object GameController {
//       comp LevelControl {
//         pausepanel Canvas/pausepanel      # a path from the roots ...
//         lvlTxt lvlTxt                     # ... or a name unique in the scene
//         bossCam                           # a binding alone: the object of its name
//         levels [ level1 level2 ]
//       }
//     }
//     object Canvas { comp Canvas { }  object pausepanel { active false } }
//     object Menu as Canvas { object pausepanel { active true } }   # a copy (SceneCopy.h)
//
// Object statements: tag, layer, active, pos x y z, rot x y z (Euler degrees), scale x y z,
// comp NAME { fields }, object NAME { ... }, object NAME as ORIGINAL { differences },
// include "file".
//
// Each file is read as a regular file within a limit, and what a scene may grow to through its
// includes and copies is limited too (SceneLimits.h).
#include <memory>
#include <string>
#include <vector>

namespace td {

class Engine;
class GameObject;

struct SceneError {
    std::string file;
    int line = 0;
    std::string path;   // object path, "" when the error is not about an object
    std::string field;  // component.field, "" when not about a field
    std::string message;
    std::string text() const;  // "file:line: path: field: message"
};

// Builds scene `name` from data/scenes/NAME.scene, or from `text` when given. On success the
// roots are returned unattached (no hook has run yet).
bool buildScene(Engine& engine, const std::string& name, const std::string* text,
                std::vector<std::unique_ptr<GameObject>>& roots, std::vector<SceneError>& errors);

}  // namespace td
