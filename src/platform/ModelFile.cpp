/*
 * Turns a binary glTF file into ModelData. The loader parses the bytes, then ModelBuilder walks
 * one scene's node tree, bakes each node's transform into its vertices and gathers all primitives
 * of one material into one part. AccessorReader checks an accessor's byte range when it is
 * constructed, so the later reads do no range check of their own. A broken structure is thrown as
 * a Fault from any depth; readModelBytes catches it, returns false with a message and leaves the
 * output empty.
 */
#include "platform/ModelFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>  // the loader's writer names std::ofstream even when it reads no file
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <optional>

#include "platform/ReadFile.h"

// The loader reads no image and no file beside the model: the game's models carry their
// light in vertex colours, and a .glb names no outside file a reader should follow.
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_FS
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>

namespace td {

namespace {

// A node tree deeper than this is a fault of the file (or a cycle), not a model.
constexpr int kMaxNodeDepth = 32;

// Carries only the reason; readModelBytes puts the source's name in front of it.
struct Fault {
    std::string what;
};

// An accessor's elements, each read as up to four floats, after checking that every byte it
// reads lies inside its buffer view and buffer.
class AccessorReader {
public:
    AccessorReader(const tinygltf::Model& model, int index, const char* what) {
        if (index < 0 || static_cast<std::size_t>(index) >= model.accessors.size())
            throw Fault{std::string(what) + ": no accessor " + std::to_string(index)};
        const tinygltf::Accessor& a = model.accessors[static_cast<std::size_t>(index)];
        if (a.sparse.isSparse) throw Fault{std::string(what) + ": sparse accessors are not read"};
        // glTF allows an accessor without a buffer view, meaning all zeros; here it is refused,
        // since there are no bytes to point at.
        if (a.bufferView < 0 || static_cast<std::size_t>(a.bufferView) >= model.bufferViews.size())
            throw Fault{std::string(what) + ": accessor " + std::to_string(index) + " has no buffer view"};
        const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(a.bufferView)];
        if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= model.buffers.size())
            throw Fault{std::string(what) + ": buffer view " + std::to_string(a.bufferView) + " has no buffer"};
        const std::vector<unsigned char>& data = model.buffers[static_cast<std::size_t>(view.buffer)].data;
        components_ = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
        componentSize_ = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
        // An unknown type gives a negative size, and 3x3 or 4x4 matrices have more components than
        // the Vec4 that at() fills.
        if (components_ <= 0 || components_ > 4 || componentSize_ <= 0)
            throw Fault{std::string(what) + ": accessor " + std::to_string(index) + " is no vector of numbers"};
        type_ = a.componentType;
        normalized_ = a.normalized;
        count_ = a.count;
        const std::size_t element = static_cast<std::size_t>(components_ * componentSize_);
        // A byteStride of 0 means the elements are tightly packed.
        stride_ = view.byteStride ? view.byteStride : element;
        // The last element needs only its own bytes, not a whole stride: ten elements of 12 bytes
        // at stride 32 and offset 12 end at 12 + 32 * 9 + 12 = 312. An empty accessor needs none,
        // and count - 1 would wrap.
        const std::size_t end = a.count ? a.byteOffset + stride_ * (a.count - 1) + element : 0;
        // The first test must come first: it keeps data.size() - view.byteOffset from wrapping
        // below zero.
        if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset || end > view.byteLength)
            throw Fault{std::string(what) + ": accessor " + std::to_string(index) + " reaches past its buffer"};
        // Points into the model's own buffer, so a reader must not outlive the model or see its
        // buffers change.
        start_ = data.data() + view.byteOffset + a.byteOffset;
    }
    std::size_t count() const { return count_; }
    int components() const { return components_; }
    // Components the accessor lacks keep those of `value`: an RGB colour read over Vec4(1.0f) gets
    // alpha 1. `i` is not checked, so callers stay below count().
    Vec4 at(std::size_t i, Vec4 value = Vec4(0.0f)) const {
        const unsigned char* p = start_ + i * stride_;
        for (int c = 0; c < components_; ++c) value[c] = component(p + c * componentSize_);
        return value;
    }
    // The type is tested on reading, so signed or float indices fail at the first element. Only
    // the first component is read, hence the caller's check for scalars.
    std::uint32_t index(std::size_t i) const {
        const unsigned char* p = start_ + i * stride_;
        switch (type_) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return *p;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return read<std::uint16_t>(p);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                return read<std::uint32_t>(p);
            default:
                throw Fault{"indices are not unsigned integers"};
        }
    }

private:
    template <class T>
    static T read(const unsigned char* p) {
        T v;
        // Copied rather than cast, since a file's offset and stride need not align the bytes for
        // T.
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    float component(const unsigned char* p) const {
        switch (type_) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT:
                return read<float>(p);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                // Normalized integers map onto 0 to 1, so a byte of 51 reads as 0.2; otherwise it
                // stays 51.
                return normalized_ ? *p / 255.0f : *p;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                const auto v = read<std::uint16_t>(p);
                return normalized_ ? v / 65535.0f : v;
            }
            case TINYGLTF_COMPONENT_TYPE_BYTE:
                return std::max(-1.0f, read<std::int8_t>(p) / 127.0f);
            case TINYGLTF_COMPONENT_TYPE_SHORT:
                return std::max(-1.0f, read<std::int16_t>(p) / 32767.0f);
            default:
                return static_cast<float>(read<std::uint32_t>(p));
        }
    }
    const unsigned char* start_ = nullptr;
    std::size_t count_ = 0, stride_ = 0;
    int components_ = 0, componentSize_ = 0, type_ = 0;
    bool normalized_ = false;
};

// A full matrix takes precedence. Otherwise the product is translation * rotation * scale, so a
// point is scaled first and moved last; an absent property counts as identity.
Mat4 localMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        Mat4 m;
        // glTF and glm both store matrices by column, so the values copy straight across without a
        // transpose.
        for (int i = 0; i < 16; ++i)
            glm::value_ptr(m)[i] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
        return m;
    }
    Mat4 m(1.0f);
    if (node.translation.size() == 3)
        m = glm::translate(m, Vec3(node.translation[0], node.translation[1], node.translation[2]));
    // glTF stores a quaternion as x, y, z, w while this constructor takes w first, hence element 3
    // in front.
    if (node.rotation.size() == 4)
        m *= glm::mat4_cast(glm::quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                      static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
    if (node.scale.size() == 3) m = glm::scale(m, Vec3(node.scale[0], node.scale[1], node.scale[2]));
    return m;
}

class ModelBuilder {
public:
    ModelBuilder(const tinygltf::Model& model, ModelData& out) : model_(model), out_(out) {}

    void build() {
        // A file that names no default scene uses its first; one without scenes yields no parts
        // and is no error.
        const int sceneIndex = model_.defaultScene >= 0 ? model_.defaultScene : 0;
        if (static_cast<std::size_t>(sceneIndex) < model_.scenes.size())
            for (int n : model_.scenes[static_cast<std::size_t>(sceneIndex)].nodes) addNode(n, Mat4(1.0f), 0);
        // The map is ordered by key, so parts come out by ascending material index, with -1 before
        // the others.
        for (const auto& [material, part] : parts_) out_.parts.push_back(part);
    }

private:
    void addNode(int index, const Mat4& parent, int depth) {
        if (index < 0 || static_cast<std::size_t>(index) >= model_.nodes.size())
            throw Fault{"no node " + std::to_string(index)};
        if (depth > kMaxNodeDepth) throw Fault{"nodes nested deeper than " + std::to_string(kMaxNodeDepth)};
        const tinygltf::Node& node = model_.nodes[static_cast<std::size_t>(index)];
        // The child's own matrix stands on the right: it applies first, then the parent's.
        const Mat4 world = parent * localMatrix(node);
        if (node.mesh >= 0) {
            if (static_cast<std::size_t>(node.mesh) >= model_.meshes.size())
                throw Fault{"node " + std::to_string(index) + ": no mesh " + std::to_string(node.mesh)};
            for (const tinygltf::Primitive& p : model_.meshes[static_cast<std::size_t>(node.mesh)].primitives)
                addPrimitive(p, world);
        }
        for (int child : node.children) addNode(child, world, depth + 1);
    }

    ModelPart& partFor(int material) {
        // A material's properties are copied only when its part is first made. Map references
        // survive later insertions, so the returned one stays valid.
        auto [it, added] = parts_.try_emplace(material);
        if (added && material >= 0) {
            if (static_cast<std::size_t>(material) >= model_.materials.size())
                throw Fault{"no material " + std::to_string(material)};
            const tinygltf::Material& m = model_.materials[static_cast<std::size_t>(material)];
            it->second.material = m.name;
            const std::vector<double>& c = m.pbrMetallicRoughness.baseColorFactor;
            if (c.size() == 4) it->second.color = Vec4(c[0], c[1], c[2], c[3]);
            // Three emissive channels become one strength, the largest: (0.2, 0.7, 0) raises a
            // lower starting value to 0.7. The result is capped at 1.
            for (double e : m.emissiveFactor)
                it->second.emission = std::max(it->second.emission, static_cast<float>(e));
            it->second.emission = std::min(it->second.emission, 1.0f);
        }
        return it->second;
    }

    void addPrimitive(const tinygltf::Primitive& p, const Mat4& world) {
        // A mode of -1 means unset, which glTF defines as triangles.
        if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) throw Fault{"a mesh is not made of triangles"};
        const auto attribute = [&](const char* name) {
            const auto found = p.attributes.find(name);
            return found == p.attributes.end() ? -1 : found->second;
        };
        if (attribute("POSITION") < 0) throw Fault{"a mesh has no POSITION"};
        const AccessorReader positions(model_, attribute("POSITION"), "POSITION");
        const std::size_t n = positions.count();
        const auto optional = [&](const char* name) -> std::optional<AccessorReader> {
            if (attribute(name) < 0) return std::nullopt;
            AccessorReader r(model_, attribute(name), name);
            // The vertex loop reads every attribute with the same `i`, so a shorter one would be
            // read past its end.
            if (r.count() != n) throw Fault{std::string(name) + ": not one per vertex"};
            return r;
        };
        const auto normals = optional("NORMAL"), uvs = optional("TEXCOORD_0"), colors = optional("COLOR_0");
        ModelPart& part = partFor(p.material);
        // Earlier primitives of this material may already fill the part, and indices count from
        // their own primitive's first vertex: with 24 vertices present, index 2 becomes 26.
        const auto base = static_cast<std::uint32_t>(part.vertices.size());
        // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
        // where the plain matrix would tilt them.
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(world));
        for (std::size_t i = 0; i < n; ++i) {
            ModelVertex v;
            v.position = Vec3(world * Vec4(Vec3(positions.at(i)), 1.0f));
            const Vec3 normal = normals ? normalMatrix * Vec3(normals->at(i)) : Vec3(0.0f, 1.0f, 0.0f);
            // Normalizing a zero vector would give NaNs, so such a normal points up, as a missing
            // one does.
            v.normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : Vec3(0.0f, 1.0f, 0.0f);
            if (uvs) v.uv = Vec2(uvs->at(i));
            if (colors) v.color = colors->at(i, Vec4(1.0f));
            part.vertices.push_back(v);
        }
        if (p.indices >= 0) {
            const AccessorReader indices(model_, p.indices, "indices");
            if (indices.components() != 1) throw Fault{"indices are not scalars"};
            // Whole triples only: of seven indices the loop takes 0 to 5 and leaves the last.
            for (std::size_t i = 0; i + 2 < indices.count(); i += 3)
                for (std::size_t k = 0; k < 3; ++k) {
                    const std::uint32_t index = indices.index(i + k);
                    // Compared before `base` is added; afterwards a bad index could land on
                    // another primitive's vertex and go unnoticed.
                    if (index >= n) throw Fault{"an index past the mesh's vertices"};
                    part.indices.push_back(base + index);
                }
        } else {
            // Without indices, each three consecutive vertices form a triangle.
            for (std::size_t i = 0; i + 2 < n; i += 3)
                for (std::size_t k = 0; k < 3; ++k) part.indices.push_back(base + static_cast<std::uint32_t>(i + k));
        }
    }

    const tinygltf::Model& model_;
    ModelData& out_;
    std::map<int, ModelPart> parts_;  // by material index, -1 for none
};

// Images are neither decoded nor kept: the game draws none from a model.
bool skipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    // False would make the loader reject the whole model.
    return true;
}

}  // namespace

long ModelData::triangles() const {
    long sum = 0;
    for (const ModelPart& p : parts) sum += static_cast<long>(p.indices.size() / 3);
    return sum;
}

// Measured from the model's origin, not from the middle of its vertices, so an off-centre model
// gets a larger radius; 0 without vertices.
float ModelData::radius() const {
    float r = 0.0f;
    for (const ModelPart& p : parts)
        for (const ModelVertex& v : p.vertices) r = std::max(r, glm::length(v.position));
    return r;
}

bool readModelBytes(const std::string& bytes, const std::string& source, ModelData& out, std::string& error) {
    out = ModelData{};
    tinygltf::TinyGLTF loader;
    // With the stb decoder compiled out the loader has no image callback of its own, and a model
    // with embedded images would fail without this one.
    loader.SetImageLoader(skipImage, nullptr);
    tinygltf::Model model;
    std::string err, warn;
    bool loaded = false;
    try {
        loaded = loader.LoadBinaryFromMemory(&model, &err, &warn, reinterpret_cast<const unsigned char*>(bytes.data()),
                                             static_cast<unsigned int>(bytes.size()));
    } catch (const std::exception& e) {
        // `loaded` stays false here, so an exception is reported like any other parse failure.
        err = e.what();
    }
    if (!loaded) {
        while (!err.empty() && (err.back() == '\n' || err.back() == ' ')) err.pop_back();
        // Trailing line ends are gone by now, so only inner ones become separators: "a\nb\n" gives
        // "a;b", a one-line message.
        std::replace(err.begin(), err.end(), '\n', ';');
        error = source + ": not a binary glTF model (" + (err.empty() ? std::string("unreadable") : err) + ")";
        return false;
    }
    try {
        ModelBuilder(model, out).build();
    } catch (const Fault& f) {
        error = source + ": " + f.what;
        out = ModelData{};
        return false;
    }
    // These describe the whole file, including meshes and materials the scene never uses. Skins
    // and clips are only reported; the vertices keep their node's placement.
    out.meshes = model.meshes.size();
    out.materials = model.materials.size();
    out.skins = model.skins.size();
    for (const tinygltf::Animation& a : model.animations) out.clips.push_back(a.name);
    return true;
}

bool readModelFile(const std::string& path, ModelData& out, std::string& error) {
    std::string bytes;
    // The size limit goes to the reader, which also fills `error` when it fails.
    if (!readRegularFile(path, kMaxModelFileBytes, bytes, error)) return false;
    return readModelBytes(bytes, path, out, error);
}

}  // namespace td
