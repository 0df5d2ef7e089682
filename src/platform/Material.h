#pragma once
#include <cstddef>
#include <string>

#include "platform/Math.h"

namespace td {

class Engine;

// The largest texture file read. The office's are a few kilobytes, a language's sheet of
// applicants some hundred; a picture over this is a fault, refused before it is read.
inline constexpr std::size_t kMaxTextureFileBytes = 64u << 20;

// A material is a run-wide asset: declared by name in scene files and shared by every renderer
// that names it, so an offset set on day 14 is still there on day 15 of the same run.
class Material {
public:
    Material(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    Vec4 color{1.0f};
    std::string texture;      // file under data/textures, "" for a flat colour
    Vec2 tiling{1.0f, 1.0f};  // uv' = uv * tiling + offset, repeating
    // How much of its own light the surface gives (0: lit by the scene, 1: shows its colour
    // and texture as they are, like a window's sky or a lamp).
    float emission = 0.0f;

    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);  // records an `offset` event

private:
    Engine& engine_;
    std::string name_;
    Vec2 offset_{0.0f, 0.0f};
};

}  // namespace td
