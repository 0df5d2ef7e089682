#include "app/desktop/WorldRenderer.h"

#include <algorithm>
#include <functional>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"

namespace td {

using namespace gl;

namespace {

const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat4 uNormal;
uniform vec4 uFog;
uniform vec3 uEye;
uniform vec3 uEyeForward;
out vec3 vNormal;
out vec2 vUv;
out float vFog;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    // Depth along the view is linear over a triangle, so fog per vertex is exact per pixel.
    float depth = dot(world.xyz - uEye, uEyeForward);
    vFog = clamp((depth - uFog.w) / (uFog.w * 3.0), 0.0, 0.35);
    vNormal = mat3(uNormal) * aNormal;
    vUv = aUv;
    gl_Position = uViewProj * world;
}
)";

const char* kFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in float vFog;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform int uUseTexture;
uniform vec4 uUvTransform;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uFog;
out vec4 fragColor;
void main() {
    vec4 base = uColor;
    if (uUseTexture == 1) base *= texture(uTex, vUv * uUvTransform.xy + uUvTransform.zw);
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float sun = max(dot(n, uLightDir), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 lit = base.rgb * (ambient + uLightColor * sun);
    fragColor = vec4(mix(lit, uFog.rgb, vFog), base.a);
}
)";

Vec4 defaultColor{0.82f, 0.82f, 0.84f, 1.0f};

}  // namespace

WorldRenderer::~WorldRenderer() {
    if (!glDeleteBuffers) return;
    for (GpuMesh& m : meshes_) {
        if (m.vbo) glDeleteBuffers(1, &m.vbo);
        if (m.ibo) glDeleteBuffers(1, &m.ibo);
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
    }
}

bool WorldRenderer::init(GlslDialect dialect, std::string& error) {
    if (!shader_.build(dialect, kVertex, kFragment, {{0, "aPos"}, {1, "aNormal"}, {2, "aUv"}}, error)) return false;
    shader_.use();
    u_ = {shader_.uniform("uModel"),     shader_.uniform("uViewProj"),   shader_.uniform("uNormal"),
          shader_.uniform("uColor"),     shader_.uniform("uUseTexture"), shader_.uniform("uUvTransform"),
          shader_.uniform("uLightDir"),  shader_.uniform("uLightColor"), shader_.uniform("uAmbientSky"),
          shader_.uniform("uAmbientGround"), shader_.uniform("uFog"),    shader_.uniform("uEye"),
          shader_.uniform("uEyeForward")};
    glUniform1i(shader_.uniform("uTex"), 0);
    faces_ = textures_.made("(faces)", paintFaceAtlas());
    for (int s = 0; s < kPrimitiveShapeCount; ++s) {
        const MeshData data = makePrimitive(static_cast<PrimitiveShape>(s));
        GpuMesh& m = meshes_[static_cast<std::size_t>(s)];
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ibo);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(), GL_STATIC_DRAW);
        const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
        glBindVertexArray(0);
        m.count = static_cast<GLsizei>(data.indices.size());
    }
    return true;
}

void WorldRenderer::clearOnly(Vec4 c) {
    glClearColor(c.x, c.y, c.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void WorldRenderer::draw(Engine& engine, Vec2 viewport, float dt) {
    drawCalls_ = 0;
    clock_ = engine.clock().gameTime;
    Camera* camera = engine.mainCamera();
    if (!camera) {
        clearOnly({0.2f, 0.22f, 0.26f, 1.0f});
        return;
    }
    const Vec4 sky = camera->background;
    clearOnly(sky);
    const Mat4 view = camera->view();
    const Mat4 viewProj = camera->projection(viewport.x / std::max(1.0f, viewport.y)) * view;

    opaque_.clear();
    transparent_.clear();
    for (auto& [a, m] : people_) m.seen = false;
    for (auto& [a, m] : doors_) m.seen = false;
    engine.forEachObject([&](GameObject& o) {
        if (o.live()) collect(o, view, dt);
    });
    std::erase_if(people_, [](const auto& kv) { return !kv.second.seen; });
    std::erase_if(doors_, [](const auto& kv) { return !kv.second.seen; });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    culling_ = Culling::Off;
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    shader_.use();
    glUniformMatrix4fv(u_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    const Vec3 sun = glm::normalize(Vec3{0.35f, 0.85f, -0.4f});
    glUniform3f(u_.lightDir, sun.x, sun.y, sun.z);
    glUniform3f(u_.lightColor, 0.62f, 0.6f, 0.56f);
    glUniform3f(u_.ambientSky, 0.52f, 0.55f, 0.6f);
    glUniform3f(u_.ambientGround, 0.36f, 0.34f, 0.33f);
    const Vec3 eye = camera->object().transform().position();
    glUniform3f(u_.eye, eye.x, eye.y, eye.z);
    const Vec3 forward = camera->object().transform().forward();
    glUniform3f(u_.eyeForward, forward.x, forward.y, forward.z);
    glUniform4f(u_.fog, sky.x, sky.y, sky.z, std::max(10.0f, camera->farPlane * 0.25f));
    glActiveTexture(GL_TEXTURE0);
    // Nearest first: the depth test then skips most hidden pixels, which is what a software
    // renderer spends its time on.
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
    for (const DrawItem& item : opaque_) submit(item, true);
    setCulling(Culling::Off);
    if (!transparent_.empty()) {
        std::sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (const DrawItem& item : transparent_) submit(item, false);
        glDepthMask(GL_TRUE);
    }
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
}

void WorldRenderer::collect(GameObject& o, const Mat4& view, float dt) {
    Animator* animator = o.get<Animator>();
    if (animator && animator->rig == "person") {
        addPerson(o, *animator, view, dt);
        return;
    }
    Mat4 model = o.transform().worldMatrix();
    if (animator && animator->rig == "door") {
        DoorMotion& door = doors_[animator];
        updateDoorMotion(*animator, dt, door);
        model = model * doorSwing(door);
    }
    addMesh(o, model, view);
}

void WorldRenderer::addMesh(GameObject& o, const Mat4& model, const Mat4& view) {
    const MeshRenderer* mr = o.get<MeshRenderer>();
    if (!mr || !mr->running()) return;
    PrimitiveShape shape;
    if (!primitiveShapeFromName(mr->shape, shape)) {
        o.engine().warnOnce(mr, "MeshRenderer on " + o.path() + ": no shape named '" + mr->shape + "'");
        return;
    }
    const Material* mat = mr->materials.empty() ? nullptr : mr->material(0);
    DrawItem item{shape, model, mat ? mat->color : defaultColor, nullptr, {1, 1, 0, 0}, 0.0f};
    if (mat) {
        item.texture = textures_.material(mat->texture);
        const Vec4& r = mr->uvRect;  // the shape's part of texture space, then the material's
        item.uvTransform = {r.x * mat->tiling.x, r.y * mat->tiling.y, r.z * mat->tiling.x + mat->offset().x,
                            r.w * mat->tiling.y + mat->offset().y};
    }
    item.depth = -(view * model[3]).z;
    (item.color.w < 0.999f ? transparent_ : opaque_).push_back(item);
}

void WorldRenderer::addPerson(GameObject& o, Animator& a, const Mat4& view, float dt) {
    const Transform& t = o.transform();
    PersonMotion& motion = people_[&a];
    updatePersonMotion(personTargets(a), t.position(), t.forward(), dt, motion);
    const MeshRenderer* mr = o.get<MeshRenderer>();
    const Material* mat = mr && !mr->materials.empty() ? mr->material(0) : nullptr;
    FigureLook look = figureLookFor(o.name(), mat ? mat->name() : std::string(), mat ? &mat->color : nullptr);
    // A second and third material give the skin and the hair: two figures of one person (a
    // candidate walking in and the same candidate seated) then look alike whatever their names.
    if (mr && mr->materials.size() > 1 && mr->material(1)) look.skin = mr->material(1)->color;
    if (mr && mr->materials.size() > 2 && mr->material(2)) look.hair = mr->material(2)->color;
    // People stand where their object is and turn with it; their size is their own.
    const Mat4 base = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    const float phase = static_cast<float>(std::hash<std::string>{}(o.name()) % 1000) * 0.0123f;
    parts_.clear();
    buildPerson(motion, look, clock_, phase, parts_);
    // A soft round shadow under the feet keeps people standing on the floor.
    const Mat4 shadow = glm::translate(Mat4(1.0f), t.position() + Vec3{0.0f, 0.01f, 0.0f}) * glm::scale(Mat4(1.0f), {0.75f, 0.002f, 0.75f});
    transparent_.push_back({PrimitiveShape::Cylinder, shadow, {0.1f, 0.1f, 0.15f, 0.22f * (1.0f - motion.limp)}, nullptr, {1, 1, 0, 0},
                            -(view * shadow[3]).z});
    for (const FigurePart& p : parts_) {
        const Mat4 model = base * p.local;
        const bool face = p.piece == FigurePiece::Face && faces_;
        opaque_.push_back({p.shape, model, p.color, face ? faces_ : nullptr, face ? faceFrameTransform(p.face) : Vec4{1, 1, 0, 0},
                           -(view * model[3]).z});
    }
}

void WorldRenderer::setCulling(Culling culling) {
    if (culling == culling_) return;
    if (culling == Culling::Off)
        glDisable(GL_CULL_FACE);
    else if (culling_ == Culling::Off)
        glEnable(GL_CULL_FACE);
    if (culling != Culling::Off) glFrontFace(culling == Culling::BackOfCounterClockwise ? GL_CCW : GL_CW);
    culling_ = culling;
}

void WorldRenderer::submit(const DrawItem& item, bool solid) {
    const glm::mat3 linear(item.model);
    const float determinant = glm::determinant(linear);
    if (std::abs(determinant) < 1e-12f) return;  // squashed flat to nothing
    // Every shape but the plane is closed and wound counter-clockwise seen from outside; a
    // mirroring model matrix turns that round. A plane is seen from both sides.
    if (solid && item.shape != PrimitiveShape::Plane)
        setCulling(determinant > 0.0f ? Culling::BackOfCounterClockwise : Culling::BackOfClockwise);
    else
        setCulling(Culling::Off);
    const Mat4 normal(glm::inverseTranspose(linear));
    glUniformMatrix4fv(u_.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix4fv(u_.normal, 1, GL_FALSE, glm::value_ptr(normal));
    glUniform4f(u_.color, item.color.x, item.color.y, item.color.z, item.color.w);
    glUniform1i(u_.useTexture, item.texture ? 1 : 0);
    if (item.texture) glBindTexture(GL_TEXTURE_2D, item.texture->id);
    glUniform4f(u_.uvTransform, item.uvTransform.x, item.uvTransform.y, item.uvTransform.z, item.uvTransform.w);
    const GpuMesh& m = meshes_[static_cast<std::size_t>(item.shape)];
    glBindVertexArray(m.vao);
    glDrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
}

}  // namespace td
