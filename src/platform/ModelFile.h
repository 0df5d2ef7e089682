#pragma once
// A model's file (glTF 2.0, binary .glb, under data/models) read into what the engine draws
// and checks: its meshes as triangle lists per material, each vertex with its baked light,
// the materials' own colours, and what the file holds beyond that (skins, animation clips).
// Every fault in the file, however it is made, is one line naming the file, never a crash:
// an accessor reaching past its buffer, a mesh that is not triangles, a missing attribute.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace td {

// The largest model file read. The office's pieces are some tens of kilobytes; a file over
// this is a fault, refused before it is read.
inline constexpr std::size_t kMaxModelFileBytes = 16u << 20;

struct ModelVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec4 color{1.0f};  // the light baked into the corner (COLOR_0), white where none is baked
};

// The triangles of one material, in the model's own space (its nodes' transforms applied).
struct ModelPart {
    std::string material;  // the model's name for it
    Vec4 color{1.0f};      // its base colour
    float emission = 0.0f;
    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;
};

struct ModelData {
    std::vector<ModelPart> parts;  // one per material the meshes use, in the file's order
    std::size_t meshes = 0, materials = 0, skins = 0;
    std::vector<std::string> clips;  // the names of its animations
    long triangles() const;
    float radius() const;  // of the sphere about the model's origin that holds it
};

// `path` read into `out`; false with one line "PATH: WHAT IS WRONG".
bool readModelFile(const std::string& path, ModelData& out, std::string& error);
// The same from the file's bytes, `source` naming it in the error.
bool readModelBytes(const std::string& bytes, const std::string& source, ModelData& out, std::string& error);

}  // namespace td
