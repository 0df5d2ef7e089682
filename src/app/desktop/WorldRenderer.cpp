/*
 * Draws the 3D world in passes: each live object is turned into draw items, items are batched into
 * instanced runs, and the runs go to GL with solid shapes first, then signs, then see-through
 * shapes. init() must succeed before the first draw(), since it makes the instance buffer and the
 * primitive meshes the rest relies on. A MeshId is an index shared by the vectors of GPU meshes,
 * radii, triangle counts and CPU copies. mergeLastFrame() bakes the runs of the last draw() into
 * one mesh, which drawMerged() then shows from the current camera. Motion of people and doors is
 * carried from frame to frame by their Animator.
 */
#include "app/desktop/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/type_ptr.hpp>
#include <iostream>

#include "app/desktop/IdlePose.h"
#include "app/desktop/MergedMesh.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/DataPath.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/IdleMotion.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/ModelFile.h"
#include "platform/Room.h"
#include "platform/SignText.h"

namespace td {

using namespace gl;

namespace {

using A = WorldShader::Attribute;

// Points the instance attributes of the bound vertex array at `first` on in the bound buffer.
void pointInstances(std::size_t first) {
    // The caller must have bound both the vertex array and the instance buffer. Moving the
    // pointers on by `first` instances lets a run start in the middle of the shared buffer: with
    // first = 10, instance 0 of the draw reads record 10. A matrix takes one attribute location
    // per column.
    const auto stride = static_cast<GLsizei>(sizeof(DrawInstance));
    const auto at = [&](std::size_t offset) {
        return reinterpret_cast<const void*>(first * sizeof(DrawInstance) + offset);
    };
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(A::kModel + c, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(DrawInstance, model) + c * sizeof(Vec4)));
    for (GLuint c = 0; c < 3; ++c)
        glVertexAttribPointer(A::kNormalMatrix + c, 3, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(DrawInstance, normal) + c * sizeof(Vec3)));
    glVertexAttribPointer(A::kColor, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawInstance, color)));
    glVertexAttribPointer(A::kUvTransform, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawInstance, uvTransform)));
    glVertexAttribPointer(A::kEmission, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawInstance, emission)));
}

const Vec4 defaultColor{0.82f, 0.82f, 0.84f, 1.0f};

}  // namespace

// Makes `m` a vertex array over `data`; with an `instances` buffer, its instance attributes
// read one value per instance from there, else they keep the one value set for a draw.
void WorldRenderer::upload(GpuMesh& m, const MeshData& data, GLuint instances) {
    // The GL names are made once, so merging again refills the same merged mesh instead of leaking
    // the old one.
    if (!m.vao) {
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ibo);
    }
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The vertex array remembers this binding, so it must be bound by now. The array buffer is
    // remembered per attribute instead, which is why another one can be bound for the instances
    // further down.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(A::kPosition);
    glVertexAttribPointer(A::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(A::kNormal);
    glVertexAttribPointer(A::kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(A::kUv);
    glVertexAttribPointer(A::kUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(A::kShade);
    glVertexAttribPointer(A::kShade, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, shade)));
    if (instances) {
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        // Each location from kModel to kEmission is taken as per instance, so a per-vertex
        // attribute must not be numbered between them. A divisor of 1 moves on once an instance,
        // not once a vertex.
        for (GLuint a = A::kModel; a <= A::kEmission; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
        pointInstances(0);
    }
    glBindVertexArray(0);
    m.count = static_cast<GLsizei>(data.indices.size());
}

WorldRenderer::~WorldRenderer() {
    if (!glLoaded(glDeleteBuffers)) return;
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
    if (!shader_.build(dialect, error) || !signs_.init(dialect, error)) return false;
    // made() gives null for an empty picture, and addPerson() then draws faces in flat colour.
    faces_ = textures_.made("(faces)", paintFaceAtlas());
    // The instance buffer comes before the meshes: upload() given a zero buffer would leave their
    // instance attributes switched off.
    glGenBuffers(1, &instanceVbo_);
    // Primitives are added first and in enum order, so that a shape's number is also its mesh's
    // index. A mesh added ahead of them would shift them all.
    for (int s = 0; s < kPrimitiveShapeCount; ++s) addGpuMesh(makePrimitive(static_cast<PrimitiveShape>(s)));
    return true;
}

MeshId WorldRenderer::addGpuMesh(MeshData data) {
    const auto id = static_cast<MeshId>(meshes_.size());
    meshes_.emplace_back();
    upload(meshes_.back(), data, instanceVbo_);
    float radius = 0.0f;
    // The radius is measured from the local origin, not the mesh's own middle, because
    // boundingSphere() centres on the model's origin. A farthest corner at (0.5, 0.5, 0.5) gives
    // 0.866.
    for (const MeshVertex& v : data.vertices) radius = std::max(radius, glm::length(v.position));
    meshRadius_.push_back(radius);
    meshTriangles_.push_back(static_cast<long>(data.indices.size() / 3));
    // Moved last, since the lines above still read it. The copy kept here is what mergeLastFrame()
    // builds from.
    meshData_.push_back(std::move(data));
    return id;
}

void WorldRenderer::clearOnly(Vec4 c) {
    glClearColor(c.x, c.y, c.z, 1.0f);
    // Clearing depth obeys the depth mask, so a pass that turns depth writing off has to turn it
    // on again before the next frame.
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
    // The height is held to at least 1, so a window with no height does not divide by zero.
    const Mat4 viewProj = camera->projection(viewport.x / std::max(1.0f, viewport.y)) * view;
    const Vec3 eye = camera->object().transform().position();
    // Rooms are updated from the eye before anything asks what they hide or which one is shaded.
    rooms_.update(engine, eye);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    // setCulling() skips GL calls when this already matches, so it must be set together with the
    // real GL state.
    culling_ = FaceCulling::Off;
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    shader_.use();
    // The fourth number beside the sky's colour is a length, not an alpha: a quarter of the far
    // plane but at least 10, so a far plane of 100 gives 25 and one of 20 gives 10.
    WorldShader::Frame frame{viewProj,
                             eye,
                             camera->object().transform().forward(),
                             {sky.x, sky.y, sky.z, std::max(10.0f, camera->farPlane * 0.25f)}};
    if (const Room* room = rooms_.shaded()) frame.room = true, frame.roomMin = room->min, frame.roomMax = room->max;
    shader_.setFrame(frame);
    glActiveTexture(GL_TEXTURE0);
    return View{view, viewProj, ViewFrustum(viewProj)};
}

void WorldRenderer::draw(Engine& engine, Vec2 viewport, float dt) {
    clock_ = engine.clock().gameTime;
    opaque_.clear();
    transparent_.clear();
    const std::optional<View> view = beginPass(engine, viewport);
    if (!view) {
        // Building from the emptied lists drops the previous frame's runs, so trianglesDrawn() and
        // mergeLastFrame() do not report a world that was not drawn.
        batches_.build(opaque_, transparent_);
        return;
    }
    signs_.begin(engine);
    // Entries still unseen after the collecting are erased below. The keys are addresses, so a
    // stale entry could pass its motion to a new Animator at the same place. Someone hidden with a
    // room is forgotten too and starts with fresh motion on return.
    for (auto& [a, m] : people_) m.seen = false;
    for (auto& [a, m] : doors_) m.seen = false;
    engine.forEachObject([&](GameObject& o) {
        if (o.live() && !rooms_.hides(o)) collect(o, *view, dt);
    });
    std::erase_if(people_, [](const auto& kv) { return !kv.second.seen; });
    std::erase_if(doors_, [](const auto& kv) { return !kv.second.seen; });

    batches_.build(opaque_, transparent_);
    // Collecting can load a model and so change the bound buffer; the instance buffer is bound
    // again here, and submit() counts on it staying bound.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const std::vector<DrawInstance>& instances = batches_.instances();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(DrawInstance)), instances.data(),
                 GL_STREAM_DRAW);
    const std::vector<DrawRun>& runs = batches_.runs();
    for (std::size_t r = 0; r < batches_.opaqueRuns(); ++r) submit(runs[r]);
    // Signs after the solid world, depth-tested against it, before anything see-through.
    setCulling(FaceCulling::Off);
    if (signs_.draw(view->viewProj)) {
        ++drawCalls_;
        // The signs use their own shader and buffers, so what submit() needs is put back before
        // the see-through runs.
        shader_.use();
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    }
    if (batches_.opaqueRuns() < runs.size()) {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that the picture stays opaque: half-clear glass over alpha
        // 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // See-through shapes are still tested against the solid world but write no depth, so one
        // does not cut out another behind it.
        glDepthMask(GL_FALSE);
        for (std::size_t r = batches_.opaqueRuns(); r < runs.size(); ++r) submit(runs[r]);
        glDepthMask(GL_TRUE);
    }
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
}

bool WorldRenderer::moving() const {
    // A figure's pose depends on the game clock even when it stands still, so a single person in
    // the last draw() counts as movement.
    if (!people_.empty()) return true;
    const float settled = 1e-4f;  // of the whole swing: less than a hundredth of a degree
    for (const auto& kv : doors_)
        if (std::abs(kv.second.amount - kv.second.target) > settled) return true;
    return false;
}

void WorldRenderer::collect(GameObject& o, const View& view, float dt) {
    Animator* animator = o.get<Animator>();
    // A person is built entirely from figure parts: its MeshRenderer lends only materials, and a
    // sign on the same object is not drawn.
    if (animator && animator->rig == "person") {
        addPerson(o, *animator, view, dt);
        return;
    }
    Mat4 model = o.transform().worldMatrix();
    if (animator && animator->rig == "door") {
        // The swing advances before any visibility test, so a door out of view keeps moving. It is
        // multiplied on the right, which makes it act in the door's own space before the door is
        // placed in the world.
        DoorMotion& door = doors_[animator];
        updateDoorMotion(*animator, dt, door);
        model = model * doorSwing(door);
    }
    addMesh(o, model, view);
    // A sign's words lie on its box's front face, inside the box's bounding sphere.
    if (const SignText* sign = o.get<SignText>();
        sign && sign->running() && mayShow(meshOf(PrimitiveShape::Box), model, view))
        signs_.add(*sign, model);
}

void WorldRenderer::addMesh(GameObject& o, const Mat4& model, const View& view) {
    const MeshRenderer* mr = o.get<MeshRenderer>();
    if (!mr || !mr->running()) return;
    // A model name wins over a shape name, which is then not even checked.
    if (!mr->model.empty()) return addModel(o, *mr, model, view);
    PrimitiveShape shape;
    if (!primitiveShapeFromName(mr->shape, shape)) {
        o.engine().warnOnce(mr, "MeshRenderer on " + o.path() + ": no shape named '" + mr->shape + "'");
        return;
    }
    const Material* mat = mr->materials.empty() ? nullptr : mr->material(0);
    if (!mat) return add(shape, model, {defaultColor}, view);
    add(shape, model, surfaceOf(*mat, mr->uvRect), view);
}

// Folds two steps into one scale and offset: (u * r.x + r.z) * tiling + offset. With a scale and
// offset of 0.5, a tiling of 4 and a material offset of 0.25, the result is a scale of 2 and an
// offset of 2.25.
WorldRenderer::Surface WorldRenderer::surfaceOf(const Material& mat, const Vec4& r) {
    // The shape's part of texture space, then the material's.
    const Vec4 uv{r.x * mat.tiling.x, r.y * mat.tiling.y, r.z * mat.tiling.x + mat.offset().x,
                  r.w * mat.tiling.y + mat.offset().y};
    return {mat.color, textures_.material(mat.texture), uv, mat.emission};
}

void WorldRenderer::addModel(GameObject& o, const MeshRenderer& mr, const Mat4& model, const View& view) {
    const std::vector<ModelDraw>* draws = modelDraws(o, mr);
    if (!draws) return;
    // The pieces share the object's matrix. One without a material takes the colour and emission
    // read from the model, with no texture.
    for (const ModelDraw& d : *draws)
        add(d.mesh, model,
            d.material ? surfaceOf(*d.material, mr.uvRect) : Surface{d.color, nullptr, {1, 1, 0, 0}, d.emission}, view);
}

const std::vector<WorldRenderer::ModelDraw>* WorldRenderer::modelDraws(GameObject& o, const MeshRenderer& mr) {
    std::vector<const Material*> materials;
    // The key is the model's name and each material's name on its own line, a null material
    // leaving an empty line. Objects with equal keys share GPU meshes; changing a material's name
    // makes a new set.
    std::string key = mr.model;
    for (std::size_t i = 0; i < mr.materials.size(); ++i) {
        materials.push_back(mr.material(i));
        key += '\n' + (materials.back() ? materials.back()->name() : std::string());
    }
    if (const auto found = modelDraws_.find(key); found != modelDraws_.end()) return &found->second;
    // The entry is made before reading and stays null on failure, or when the name leads outside
    // the folder, so a bad file is read and reported once and not on every frame.
    auto [file, first] = modelFiles_.try_emplace(mr.model);
    if (first && staysBelowFolder(mr.model)) {
        auto data = std::make_unique<ModelData>();
        std::string error;
        if (readModelFile(o.engine().dataDir() + "/models/" + mr.model, *data, error))
            file->second = std::move(data);
        else
            std::cerr << "twentydays: " << error << '\n';
    }
    if (!file->second) {
        o.engine().warnOnce(&mr, "MeshRenderer on " + o.path() + ": model \"" + mr.model + "\" cannot be drawn");
        return nullptr;
    }
    std::vector<ModelDraw>& draws = modelDraws_[key];
    for (ModelPiece& piece : modelPieces(*file->second, materials)) {
        const Vec4 color = piece.color;
        const float emission = piece.emission;
        const Material* material = piece.material;
        draws.push_back({addGpuMesh(std::move(piece.mesh)), material, color, emission});
    }
    return &draws;
}

void WorldRenderer::addPerson(GameObject& o, Animator& a, const View& view, float dt) {
    const Transform& t = o.transform();
    PersonMotion& motion = people_[&a];
    // Motion advances before the parts are tested for visibility, so someone out of view goes on
    // walking.
    updatePersonMotion(personTargets(a), t.position(), t.forward(), dt, motion);
    const MeshRenderer* mr = o.get<MeshRenderer>();
    const Material* mat = mr && !mr->materials.empty() ? mr->material(0) : nullptr;
    FigureLook look = figureLookFor(o.name(), mat ? mat->name() : std::string(), mat ? &mat->color : nullptr);
    // A second and third material give the skin and the hair: two figures of one person (a
    // candidate walking in and the same candidate seated) then look alike whatever their names.
    if (mr && mr->materials.size() > 1 && mr->material(1)) look.skin = mr->material(1)->color;
    if (mr && mr->materials.size() > 2 && mr->material(2)) look.hair = mr->material(2)->color;
    // People stand where their object is and turn with it; their size is their own.
    Mat4 base = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The phase comes from the name, so it stays the same from frame to frame while people with
    // different names mostly move out of step. A remainder of 250 gives 3.075; the largest, 999,
    // gives about 12.29.
    const float phase = static_cast<float>(std::hash<std::string>{}(o.name()) % 1000) * 0.0123f;
    if (const IdleMotion* idle = o.get<IdleMotion>()) {  // a coworker at a desk: typing, turning
        const IdlePose pose = idlePoseAt(*idle, clock_, phase);
        // The larger value wins, so idle typing does not weaken a writing gesture already under
        // way.
        motion.write = std::max(motion.write, pose.typing);
        base = glm::rotate(base, glm::radians(pose.turnDegrees), Vec3{0.0f, 1.0f, 0.0f});
    }
    parts_.clear();
    buildPerson(motion, look, clock_, phase, parts_);
    // A soft round shadow under the feet keeps people standing on the floor.
    const Mat4 shadow = glm::translate(Mat4(1.0f), t.position() + Vec3{0.0f, 0.01f, 0.0f}) *
                        glm::scale(Mat4(1.0f), {0.75f, 0.002f, 0.75f});
    // The shadow uses only the position, not the idle turn, and fades with limp: 0.22 at 0, 0.11
    // at 0.5. Its low alpha sends it to the blended list.
    add(PrimitiveShape::Cylinder, shadow, {{0.1f, 0.1f, 0.15f, 0.22f * (1.0f - motion.limp)}}, view);
    for (const FigurePart& p : parts_) {
        // A face is its head's piece of the face atlas; the rest of a figure is flat colour.
        const bool face = p.piece == FigurePiece::Face && faces_;
        add(p.shape, base * p.local, face ? Surface{p.color, faces_, faceFrameTransform(p.face)} : Surface{p.color},
            view);
    }
}

bool WorldRenderer::mayShow(MeshId mesh, const Mat4& model, const View& view) const {
    const BoundingSphere bounds = boundingSphere(model, meshRadius_[static_cast<std::size_t>(mesh)]);
    return view.frustum.mayShow(bounds.centre, bounds.radius);
}

void WorldRenderer::add(MeshId mesh, const Mat4& model, const Surface& surface, const View& view) {
    // The cheap sphere test comes first, so hidden shapes cost neither a determinant nor a place
    // in the instance buffer.
    if (!mayShow(mesh, model, view)) return;
    const float determinant = glm::determinant(glm::mat3(model));
    // A scale of (1, 1, 0) has determinant 0 and no inverse. The thin shadow disc, at about 0.001,
    // is well above the limit.
    if (std::abs(determinant) < 1e-12f) return;  // squashed flat to nothing
    const bool solid = surface.color.w >= 0.999f;
    // Every shape but the plane is closed and wound counter-clockwise seen from outside (a
    // model's pieces as glTF winds them, closed or seen from the front only); a mirroring
    // model matrix turns that round. A plane is seen from both sides.
    FaceCulling culling = FaceCulling::Off;
    if (solid && mesh != meshOf(PrimitiveShape::Plane))
        culling = determinant > 0.0f ? FaceCulling::BackOfCounterClockwise : FaceCulling::BackOfClockwise;
    // The depth is taken at the model's origin. The view looks down negative z, so an origin at z
    // = -5 gets depth 5.
    const DrawItem item{
        mesh,    model,           surface.color, surface.texture, surface.uvTransform, -(view.view * model[3]).z,
        culling, surface.emission};
    (solid ? opaque_ : transparent_).push_back(item);
}

void WorldRenderer::setCulling(FaceCulling culling) {
    if (culling == culling_) return;
    if (culling == FaceCulling::Off)
        glDisable(GL_CULL_FACE);
    else if (culling_ == FaceCulling::Off)
        glEnable(GL_CULL_FACE);
    // Going from one winding to the other changes only this call, as culling is already on.
    if (culling != FaceCulling::Off) glFrontFace(culling == FaceCulling::BackOfCounterClockwise ? GL_CCW : GL_CW);
    culling_ = culling;
}

void WorldRenderer::submit(const DrawRun& run) {
    setCulling(run.culling);
    shader_.setTextured(run.texture != nullptr);
    if (run.texture) glBindTexture(GL_TEXTURE_2D, run.texture->id);
    const GpuMesh& m = meshes_[static_cast<std::size_t>(run.mesh)];
    glBindVertexArray(m.vao);
    // The pointers are stored in the mesh's vertex array and still hold the last run's start, so
    // they are set again for every run.
    pointInstances(run.first);
    glDrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(run.count));
    ++drawCalls_;
}

long WorldRenderer::trianglesDrawn() const {
    long triangles = 0;
    for (const DrawRun& run : batches_.runs())
        triangles += meshTriangles_[static_cast<std::size_t>(run.mesh)] * static_cast<long>(run.count);
    return triangles;
}

void WorldRenderer::mergeLastFrame() {
    // Passing no instance buffer leaves the instance attributes off, which is what lets
    // drawMerged() set one constant for each.
    upload(merged_, mergeInstances(batches_.runs(), batches_.instances(), meshData_), 0);
}

void WorldRenderer::drawMerged(Engine& engine, Vec2 viewport) {
    const std::optional<View> view = beginPass(engine, viewport);
    // With nothing merged yet the screen is only cleared.
    if (!view || !merged_.vao) return;
    // The instance attributes, read from no buffer here, keep one value for the whole draw:
    // the shapes are in world space already.
    for (GLuint c = 0; c < 4; ++c) glVertexAttrib4f(A::kModel + c, c == 0, c == 1, c == 2, c == 3);
    // The comparisons become 1 or 0, so the columns form an identity matrix and the normals stay
    // as they were merged.
    for (GLuint c = 0; c < 3; ++c) glVertexAttrib3f(A::kNormalMatrix + c, c == 0, c == 1, c == 2);
    glVertexAttrib4f(A::kColor, defaultColor.x, defaultColor.y, defaultColor.z, 1.0f);
    glVertexAttrib4f(A::kUvTransform, 1.0f, 1.0f, 0.0f, 0.0f);
    glVertexAttrib1f(A::kEmission, 0.0f);
    shader_.setTextured(false);
    setCulling(FaceCulling::BackOfCounterClockwise);
    glBindVertexArray(merged_.vao);
    glDrawElements(GL_TRIANGLES, merged_.count, GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
    // Signs are drawn with culling off, as in draw().
    setCulling(FaceCulling::Off);
    // The signs of the last draw() as they were: the same words over the same world.
    if (signs_.draw(view->viewProj)) ++drawCalls_;
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace td
