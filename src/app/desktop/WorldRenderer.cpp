/*
 * Each frame is drawn in two phases: the live objects are first gathered into opaque and
 * transparent lists, then the lists are sorted by depth and submitted. People are expanded into
 * many primitive parts and doors get a swing on top of their transform, both from motion state
 * kept between frames per animator. All shapes come from one set of meshes uploaded once by init,
 * which has to succeed before any drawing. Signs are gathered in the same walk and drawn between
 * the opaque and transparent items.
 */
#include "app/desktop/WorldRenderer.h"

#include <algorithm>
#include <functional>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/desktop/IdlePose.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/IdleMotion.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/Room.h"
#include "platform/SignText.h"

namespace td {

using namespace gl;

namespace {

Vec4 defaultColor{0.82f, 0.82f, 0.84f, 1.0f};

}  // namespace

WorldRenderer::~WorldRenderer() {
    // The GL functions are pointers, still null if GL was never loaded; there is then nothing to
    // delete. Zero names mark meshes that init did not reach.
    if (!glDeleteBuffers) return;
    for (GpuMesh& m : meshes_) {
        if (m.vbo) glDeleteBuffers(1, &m.vbo);
        if (m.ibo) glDeleteBuffers(1, &m.ibo);
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
    }
}

bool WorldRenderer::init(GlslDialect dialect, std::string& error) {
    if (!shader_.build(dialect, error) || !signs_.init(dialect, error)) return false;
    for (int s = 0; s < kPrimitiveShapeCount; ++s) {
        const MeshData data = makePrimitive(static_cast<PrimitiveShape>(s));
        // The enum value is the index, and submit looks the mesh up the same way.
        GpuMesh& m = meshes_[static_cast<std::size_t>(s)];
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ibo);
        // The vertex array is bound before the buffers because it records the index buffer binding
        // and the attribute layout; submit then needs to bind only the array.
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
    // The floor of 1 keeps a window of zero height from dividing by zero.
    const Mat4 viewProj = camera->projection(viewport.x / std::max(1.0f, viewport.y)) * view;

    const Vec3 eye = camera->object().transform().position();
    // The rooms are updated before the walk, since hides() decides below which objects are
    // gathered.
    rooms_.update(engine, eye);
    signs_.begin(engine);
    opaque_.clear();
    transparent_.clear();
    // Motion state is swept each frame: all flags go down here, and entries still unmarked after
    // the walk are erased, so the maps do not keep animators that have gone.
    for (auto& [a, m] : people_) m.seen = false;
    for (auto& [a, m] : doors_) m.seen = false;
    engine.forEachObject([&](GameObject& o) {
        if (o.live() && !rooms_.hides(o)) collect(o, view, dt);
    });
    std::erase_if(people_, [](const auto& kv) { return !kv.second.seen; });
    std::erase_if(doors_, [](const auto& kv) { return !kv.second.seen; });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    // setCulling skips GL calls when its record already matches, so the record must agree with the
    // state set just above.
    culling_ = Culling::Off;
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    shader_.use();
    // The number stored beside the sky colour is a quarter of the far plane but at least 10: a far
    // plane of 100 gives 25, one of 30 gives 10.
    WorldShader::Frame frame{viewProj, eye, camera->object().transform().forward(),
                             {sky.x, sky.y, sky.z, std::max(10.0f, camera->farPlane * 0.25f)}};
    if (const Room* room = rooms_.shaded()) frame.room = true, frame.roomMin = room->min, frame.roomMax = room->max;
    shader_.setFrame(frame);
    glActiveTexture(GL_TEXTURE0);
    // Nearest first: the depth test then skips most hidden pixels, which is what a software
    // renderer spends its time on.
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
    for (const DrawItem& item : opaque_) submit(item, true);
    setCulling(Culling::Off);
    signs_.draw(viewProj);
    // Drawing the signs may leave another program in use, so the world shader is chosen again for
    // the transparent items.
    shader_.use();
    if (!transparent_.empty()) {
        // Farthest first, because blending needs what lies behind to be in the picture already.
        std::sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
        glEnable(GL_BLEND);
        // The alpha channel has its own factors so that an opaque frame stays opaque: a source
        // alpha of 0.22 over 1 gives 0.22 + 0.78 = 1.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent items are still tested against the opaque depth but do not write their own,
        // so they cannot cut each other out. Writing must come back on afterwards, or the next
        // frame's clear would leave the depth buffer as it was.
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
        // The built figure replaces the object's own mesh, and a sign on a person is not gathered.
        addPerson(o, *animator, view, dt);
        return;
    }
    Mat4 model = o.transform().worldMatrix();
    if (animator && animator->rig == "door") {
        DoorMotion& door = doors_[animator];
        updateDoorMotion(*animator, dt, door);
        // Multiplying on the right applies the swing in the door's own space, before its place in
        // the world; the sign below gets the same matrix and so turns with the door.
        model = model * doorSwing(door);
    }
    addMesh(o, model, view);
    if (const SignText* sign = o.get<SignText>(); sign && sign->running()) signs_.add(*sign, model);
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
        // x and y scale, z and w shift. A uvRect of {0.5, 0.5, 0.25, 0} with tiling 2 by 2 and
        // offset {0.1, 0} gives {1, 1, 0.6, 0}.
        item.uvTransform = {r.x * mat->tiling.x, r.y * mat->tiling.y, r.z * mat->tiling.x + mat->offset().x,
                            r.w * mat->tiling.y + mat->offset().y};
        item.emission = mat->emission;
    }
    // The camera looks along negative z in view space, so the sign is turned to make depth grow
    // with distance. It is taken at the shape's origin, so large shapes are sorted by that one
    // point.
    item.depth = -(view * model[3]).z;
    (item.color.w < 0.999f ? transparent_ : opaque_).push_back(item);
}

void WorldRenderer::addPerson(GameObject& o, Animator& a, const Mat4& view, float dt) {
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
    // The base is built from position and rotation alone, which leaves the object's scale out.
    Mat4 base = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The name's hash gives a phase from 0 to about 12.3, so differently named people tend not to
    // move in step, while one name keeps its phase throughout a run.
    const float phase = static_cast<float>(std::hash<std::string>{}(o.name()) % 1000) * 0.0123f;
    if (const IdleMotion* idle = o.get<IdleMotion>()) {  // a coworker at a desk: typing, turning
        const IdlePose pose = idlePoseAt(*idle, clock_, phase);
        // Taking the larger value lets the idle pose add typing without cutting short writing that
        // the animator asked for.
        motion.write = std::max(motion.write, pose.typing);
        base = glm::rotate(base, glm::radians(pose.turnDegrees), Vec3{0.0f, 1.0f, 0.0f});
    }
    parts_.clear();
    buildPerson(motion, look, clock_, phase, parts_);
    // A soft round shadow under the feet keeps people standing on the floor.
    const Mat4 shadow = glm::translate(Mat4(1.0f), t.position() + Vec3{0.0f, 0.01f, 0.0f}) * glm::scale(Mat4(1.0f), {0.75f, 0.002f, 0.75f});
    // The disc is lifted by 0.01 so it does not fight the floor for depth. It fades as `limp`
    // rises: 0.5 halves the alpha from 0.22 to 0.11.
    transparent_.push_back({PrimitiveShape::Cylinder, shadow, {0.1f, 0.1f, 0.15f, 0.22f * (1.0f - motion.limp)}, nullptr, {1, 1, 0, 0},
                            -(view * shadow[3]).z});
    for (const FigurePart& p : parts_) {
        const Mat4 model = base * p.local;
        opaque_.push_back({p.shape, model, p.color, nullptr, {1, 1, 0, 0}, -(view * model[3]).z});
    }
}

void WorldRenderer::setCulling(Culling culling) {
    if (culling == culling_) return;
    if (culling == Culling::Off)
        glDisable(GL_CULL_FACE);
    else if (culling_ == Culling::Off)
        glEnable(GL_CULL_FACE);
    // Mirrored shapes are handled by swapping which winding counts as the front; the culled face
    // stays GL_BACK from the start of the frame.
    if (culling != Culling::Off) glFrontFace(culling == Culling::BackOfCounterClockwise ? GL_CCW : GL_CW);
    culling_ = culling;
}

void WorldRenderer::submit(const DrawItem& item, bool solid) {
    const glm::mat3 linear(item.model);
    // The sign tells whether the model mirrors: a scale of {-1, 1, 1} gives -1 and so the
    // clockwise case. A size near zero means the matrix has no usable inverse for the normals.
    const float determinant = glm::determinant(linear);
    if (std::abs(determinant) < 1e-12f) return;  // squashed flat to nothing
    // Every shape but the plane is closed and wound counter-clockwise seen from outside; a
    // mirroring model matrix turns that round. A plane is seen from both sides.
    if (solid && item.shape != PrimitiveShape::Plane)
        setCulling(determinant > 0.0f ? Culling::BackOfCounterClockwise : Culling::BackOfClockwise);
    else
        setCulling(Culling::Off);
    // The inverse transpose keeps normals at right angles to their surface when the scale is
    // uneven.
    shader_.setModel(item.model, Mat4(glm::inverseTranspose(linear)));
    shader_.setSurface({item.color, item.texture != nullptr, item.uvTransform, item.emission});
    // An untextured item leaves the previous texture bound; the flag passed to setSurface tells
    // the shader which case it has.
    if (item.texture) glBindTexture(GL_TEXTURE_2D, item.texture->id);
    const GpuMesh& m = meshes_[static_cast<std::size_t>(item.shape)];
    glBindVertexArray(m.vao);
    glDrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
}

}  // namespace td
