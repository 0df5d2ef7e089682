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
#include "app/desktop/MergedMesh.h"

namespace td {

using namespace gl;

namespace {

const char* kVertex = R"(
in vec3 aPos;
in vec3 aNormal;
in vec2 aUv;
// Per shape drawn: one instance of an instanced draw.
in mat4 aModel;
in mat3 aNormalMatrix;
in vec4 aColor;
in vec4 aUvTransform;
uniform mat4 uViewProj;
uniform vec4 uFog;
uniform vec3 uEye;
uniform vec3 uEyeForward;
out vec3 vNormal;
out vec2 vUv;
out float vFog;
flat out vec4 vColor;
flat out vec4 vUvTransform;
void main() {
    vec4 world = aModel * vec4(aPos, 1.0);
    // Depth along the view is linear over a triangle, so fog per vertex is exact per pixel.
    float depth = dot(world.xyz - uEye, uEyeForward);
    vFog = clamp((depth - uFog.w) / (uFog.w * 3.0), 0.0, 0.35);
    vNormal = aNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    vUvTransform = aUvTransform;
    gl_Position = uViewProj * world;
}
)";

const char* kFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in float vFog;
flat in vec4 vColor;
flat in vec4 vUvTransform;
uniform sampler2D uTex;
uniform int uUseTexture;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uFog;
out vec4 fragColor;
void main() {
    vec4 base = vColor;
    if (uUseTexture == 1) base *= texture(uTex, vUv * vUvTransform.xy + vUvTransform.zw);
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float sun = max(dot(n, uLightDir), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 lit = base.rgb * (ambient + uLightColor * sun);
    fragColor = vec4(mix(lit, uFog.rgb, vFog), base.a);
}
)";

// Where the per-instance attributes sit: a mat4 takes four locations, a mat3 three.
enum Attribute : GLuint { kPosition = 0, kNormal = 1, kUv = 2, kModel = 3, kNormalMatrix = 7, kColor = 10, kUvTransform = 11 };

// Points the instance attributes of the bound vertex array at `first` on in the bound buffer.
void pointInstances(std::size_t first) {
    const auto stride = static_cast<GLsizei>(sizeof(DrawInstance));
    const auto at = [&](std::size_t offset) { return reinterpret_cast<const void*>(first * sizeof(DrawInstance) + offset); };
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(kModel + c, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawInstance, model) + c * sizeof(Vec4)));
    for (GLuint c = 0; c < 3; ++c)
        glVertexAttribPointer(kNormalMatrix + c, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawInstance, normal) + c * sizeof(Vec3)));
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawInstance, color)));
    glVertexAttribPointer(kUvTransform, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawInstance, uvTransform)));
}

}  // namespace

// Makes `m` a vertex array over `data`; with an `instances` buffer, its instance attributes
// read one value per instance from there, else they keep the one value set for a draw.
void WorldRenderer::upload(GpuMesh& m, const MeshData& data, GLuint instances) {
    if (!m.vao) {
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ibo);
    }
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    if (instances) {
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        for (GLuint a = kModel; a <= kUvTransform; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
        pointInstances(0);
    }
    glBindVertexArray(0);
    m.count = static_cast<GLsizei>(data.indices.size());
}

namespace {

Vec4 defaultColor{0.82f, 0.82f, 0.84f, 1.0f};

}  // namespace

WorldRenderer::~WorldRenderer() {
    if (!glDeleteBuffers) return;
    const auto release = [](GpuMesh& m) {
        if (m.vbo) glDeleteBuffers(1, &m.vbo);
        if (m.ibo) glDeleteBuffers(1, &m.ibo);
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
    };
    for (GpuMesh& m : meshes_) release(m);
    release(merged_);
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
}

bool WorldRenderer::init(GlslDialect dialect, std::string& error) {
    if (!shader_.build(dialect, kVertex, kFragment,
                       {{kPosition, "aPos"}, {kNormal, "aNormal"}, {kUv, "aUv"}, {kModel, "aModel"},
                        {kNormalMatrix, "aNormalMatrix"}, {kColor, "aColor"}, {kUvTransform, "aUvTransform"}},
                       error))
        return false;
    shader_.use();
    u_ = {shader_.uniform("uViewProj"),     shader_.uniform("uUseTexture"), shader_.uniform("uLightDir"),
          shader_.uniform("uLightColor"),   shader_.uniform("uAmbientSky"), shader_.uniform("uAmbientGround"),
          shader_.uniform("uFog"),          shader_.uniform("uEye"),        shader_.uniform("uEyeForward")};
    glUniform1i(shader_.uniform("uTex"), 0);
    glGenBuffers(1, &instanceVbo_);
    for (int s = 0; s < kPrimitiveShapeCount; ++s) {
        const MeshData data = makePrimitive(static_cast<PrimitiveShape>(s));
        const auto i = static_cast<std::size_t>(s);
        upload(meshes_[i], data, instanceVbo_);
        for (const MeshVertex& v : data.vertices) shapeRadius_[i] = std::max(shapeRadius_[i], glm::length(v.position));
        shapeTriangles_[i] = static_cast<long>(data.indices.size() / 3);
    }
    return true;
}

void WorldRenderer::clearOnly(Vec4 c) {
    glClearColor(c.x, c.y, c.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::optional<WorldRenderer::View> WorldRenderer::beginPass(Engine& engine, Vec2 viewport) {
    drawCalls_ = 0;
    Camera* camera = engine.mainCamera();
    if (!camera) {
        clearOnly({0.2f, 0.22f, 0.26f, 1.0f});
        return std::nullopt;
    }
    const Vec4 sky = camera->background;
    clearOnly(sky);
    const Mat4 view = camera->view();
    const Mat4 viewProj = camera->projection(viewport.x / std::max(1.0f, viewport.y)) * view;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    culling_ = FaceCulling::Off;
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
    return View{view, viewProj, ViewFrustum(viewProj)};
}

void WorldRenderer::draw(Engine& engine, Vec2 viewport, float dt) {
    clock_ = engine.clock().gameTime;
    opaque_.clear();
    transparent_.clear();
    const std::optional<View> view = beginPass(engine, viewport);
    if (!view) {
        batches_.build(opaque_, transparent_);
        return;
    }
    for (auto& [a, m] : people_) m.seen = false;
    for (auto& [a, m] : doors_) m.seen = false;
    engine.forEachObject([&](GameObject& o) {
        if (o.live()) collect(o, *view, dt);
    });
    std::erase_if(people_, [](const auto& kv) { return !kv.second.seen; });
    std::erase_if(doors_, [](const auto& kv) { return !kv.second.seen; });

    batches_.build(opaque_, transparent_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const std::vector<DrawInstance>& instances = batches_.instances();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(DrawInstance)), instances.data(), GL_STREAM_DRAW);
    const std::vector<DrawRun>& runs = batches_.runs();
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (r == batches_.opaqueRuns()) {
            setCulling(FaceCulling::Off);
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        submit(runs[r]);
    }
    glDepthMask(GL_TRUE);
    setCulling(FaceCulling::Off);
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
}

void WorldRenderer::collect(GameObject& o, const View& view, float dt) {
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

void WorldRenderer::addMesh(GameObject& o, const Mat4& model, const View& view) {
    const MeshRenderer* mr = o.get<MeshRenderer>();
    if (!mr || !mr->running()) return;
    PrimitiveShape shape;
    if (!primitiveShapeFromName(mr->shape, shape)) {
        o.engine().warnOnce(mr, "MeshRenderer on " + o.path() + ": no shape named '" + mr->shape + "'");
        return;
    }
    const Material* mat = mr->materials.empty() ? nullptr : mr->material(0);
    if (!mat) return add(shape, model, defaultColor, nullptr, {1, 1, 0, 0}, view);
    const Vec4& r = mr->uvRect;  // the shape's part of texture space, then the material's
    const Vec4 uv{r.x * mat->tiling.x, r.y * mat->tiling.y, r.z * mat->tiling.x + mat->offset().x, r.w * mat->tiling.y + mat->offset().y};
    add(shape, model, mat->color, textures_.material(mat->texture), uv, view);
}

void WorldRenderer::addPerson(GameObject& o, Animator& a, const View& view, float dt) {
    PersonMotion& motion = people_[&a];
    updatePersonMotion(a, dt, motion);
    const MeshRenderer* mr = o.get<MeshRenderer>();
    const Material* mat = mr && !mr->materials.empty() ? mr->material(0) : nullptr;
    FigureLook look = figureLookFor(o.name(), mat ? &mat->color : nullptr);
    // A second and third material give the skin and the hair: two figures of one person (a
    // candidate walking in and the same candidate seated) then look alike whatever their names.
    if (mr && mr->materials.size() > 1 && mr->material(1)) look.skin = mr->material(1)->color;
    if (mr && mr->materials.size() > 2 && mr->material(2)) look.hair = mr->material(2)->color;
    // People stand where their object is and turn with it; their size is their own.
    const Transform& t = o.transform();
    const Mat4 base = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    const float phase = static_cast<float>(std::hash<std::string>{}(o.name()) % 1000) * 0.0123f;
    parts_.clear();
    buildPerson(motion, look, clock_, phase, parts_);
    // A soft round shadow under the feet keeps people standing on the floor.
    const Mat4 shadow = glm::translate(Mat4(1.0f), t.position() + Vec3{0.0f, 0.01f, 0.0f}) * glm::scale(Mat4(1.0f), {0.75f, 0.002f, 0.75f});
    add(PrimitiveShape::Cylinder, shadow, {0.1f, 0.1f, 0.15f, 0.22f * (1.0f - motion.limp)}, nullptr, {1, 1, 0, 0}, view);
    for (const FigurePart& p : parts_) add(p.shape, base * p.local, p.color, nullptr, {1, 1, 0, 0}, view);
}

void WorldRenderer::add(PrimitiveShape shape, const Mat4& model, Vec4 color, const Texture* texture, Vec4 uvTransform, const View& view) {
    const BoundingSphere bounds = boundingSphere(model, shapeRadius_[static_cast<std::size_t>(shape)]);
    if (!view.frustum.mayShow(bounds.centre, bounds.radius)) return;
    const float determinant = glm::determinant(glm::mat3(model));
    if (std::abs(determinant) < 1e-12f) return;  // squashed flat to nothing
    const bool solid = color.w >= 0.999f;
    // Every shape but the plane is closed and wound counter-clockwise seen from outside; a
    // mirroring model matrix turns that round. A plane is seen from both sides.
    FaceCulling culling = FaceCulling::Off;
    if (solid && shape != PrimitiveShape::Plane) culling = determinant > 0.0f ? FaceCulling::BackOfCounterClockwise : FaceCulling::BackOfClockwise;
    const DrawItem item{shape, model, color, texture, uvTransform, -(view.view * model[3]).z, culling};
    (solid ? opaque_ : transparent_).push_back(item);
}

void WorldRenderer::setCulling(FaceCulling culling) {
    if (culling == culling_) return;
    if (culling == FaceCulling::Off)
        glDisable(GL_CULL_FACE);
    else if (culling_ == FaceCulling::Off)
        glEnable(GL_CULL_FACE);
    if (culling != FaceCulling::Off) glFrontFace(culling == FaceCulling::BackOfCounterClockwise ? GL_CCW : GL_CW);
    culling_ = culling;
}

void WorldRenderer::submit(const DrawRun& run) {
    setCulling(run.culling);
    glUniform1i(u_.useTexture, run.texture ? 1 : 0);
    if (run.texture) glBindTexture(GL_TEXTURE_2D, run.texture->id);
    const GpuMesh& m = meshes_[static_cast<std::size_t>(run.shape)];
    glBindVertexArray(m.vao);
    pointInstances(run.first);
    glDrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(run.count));
    ++drawCalls_;
}

long WorldRenderer::trianglesDrawn() const {
    long triangles = 0;
    for (const DrawRun& run : batches_.runs()) triangles += shapeTriangles_[static_cast<std::size_t>(run.shape)] * static_cast<long>(run.count);
    return triangles;
}

void WorldRenderer::mergeLastFrame() {
    std::array<MeshData, kPrimitiveShapeCount> shapes;
    for (int s = 0; s < kPrimitiveShapeCount; ++s) shapes[static_cast<std::size_t>(s)] = makePrimitive(static_cast<PrimitiveShape>(s));
    upload(merged_, mergeInstances(batches_.runs(), batches_.instances(), shapes), 0);
}

void WorldRenderer::drawMerged(Engine& engine, Vec2 viewport) {
    if (!beginPass(engine, viewport) || !merged_.vao) return;
    // The instance attributes, read from no buffer here, keep one value for the whole draw:
    // the shapes are in world space already.
    for (GLuint c = 0; c < 4; ++c) glVertexAttrib4f(kModel + c, c == 0, c == 1, c == 2, c == 3);
    for (GLuint c = 0; c < 3; ++c) glVertexAttrib3f(kNormalMatrix + c, c == 0, c == 1, c == 2);
    glVertexAttrib4f(kColor, defaultColor.x, defaultColor.y, defaultColor.z, 1.0f);
    glVertexAttrib4f(kUvTransform, 1.0f, 1.0f, 0.0f, 0.0f);
    glUniform1i(u_.useTexture, 0);
    setCulling(FaceCulling::BackOfCounterClockwise);
    glBindVertexArray(merged_.vao);
    glDrawElements(GL_TRIANGLES, merged_.count, GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
    setCulling(FaceCulling::Off);
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace td
