/*
 * Drives the world frame by frame and owns its object trees, coroutine handles and scene loads.
 * frame() runs the phases in a fixed order over shared lists of components and routines, and
 * leaves removals and scene switches that were asked for meanwhile to finishFrame(). Scene roots
 * come in through attachRoot(), and destroyObject() runs their hooks and clears the engine's
 * pointers to them before the memory goes. Lists that may be walked while game code runs are
 * emptied slot by slot and compacted later, so indexes stay valid. Faulty scenes are found while
 * the new trees are still apart from the running world.
 */
#include "platform/Engine.h"

#include "platform/Store.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "platform/Camera.h"
#include "platform/Physics.h"
#include "platform/Registry.h"
#include "platform/SceneBuilder.h"
#include "platform/Ui.h"

namespace td {

// Relies on startRoutine() having set the promise's engine before the first resume, since the
// first wait may come during that resume.
void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
    h.promise().engine->suspendRoutine(h, kind, seconds);
}

// Physics and UiSystem receive the engine while it is still being constructed: members declared
// after them, such as the scheduler and the root list, do not exist yet, so their constructors
// must not use those. Of the seed, the generator uses the low 32 bits.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      physics_(std::make_unique<Physics>(*this)),
      ui_(std::make_unique<UiSystem>(*this)),
      random_(static_cast<std::mt19937::result_type>(config_.seed)) {
    // Each engine is a fresh run of the game: the controllers' run-only flags start over.
    Registry::get().resetRunState();
}

// Unloading spares the roots kept across scenes, so these are ended here in a second step. The
// remaining coroutine frames go before those objects, and the hooks run while the physics and
// interface members still exist.
Engine::~Engine() {
    unloadCurrentScene();
    for (auto& slot : routines_)
        if (slot.handle) slot.handle.destroy();
    routines_.clear();
    for (auto& root : roots_) destroyObject(*root);
    roots_.clear();
}

// --- time and odds and ends ----------------------------------------------------------------

void Engine::setTimeScale(double scale) {
    // A negative scale counts as 0, a pause; the trace shows the value kept, not the one asked
    // for.
    clock_.timeScale = scale < 0.0 ? 0.0 : scale;
    trace_.event("timescale").num("value", clock_.timeScale);
}

void Engine::log(std::string_view text) {
    trace_.event("log").str("text", text);
    // Marked, so that the debug log reads apart from the program's own messages on stderr.
    if (logToStderr_) std::cerr << "twentydays: log: " << text << '\n';
}

// The set takes a pair of owner and text once, so a repeat inserts nothing and logs nothing.
// Unloading a scene empties the set.
void Engine::warnOnce(const void* owner, std::string_view what) {
    if (warned_.emplace(owner, std::string(what)).second) log("warning: " + std::string(what));
}

void Engine::dataFault(std::string_view what) {
    log("warning: " + std::string(what));
    // log() has already written to stderr when logging goes there; the test keeps the fault from
    // appearing twice.
    if (!logToStderr_) std::cerr << "twentydays: " << what << '\n';
}

void Engine::openLink(std::string_view url) {
    trace_.event("link").str("url", url);
    if (linkOpener) linkOpener(std::string(url));
}

// Raises a flag that frame() does not look at, so the frame under way runs to its end.
void Engine::quit() {
    trace_.event("quit");
    quit_ = true;
}

int Engine::randomRange(int minInclusive, int maxInclusive) {
    // The distribution requires min <= max, so reversed bounds are swapped: (5, 2) draws from 2 to
    // 5. Both overloads draw from the one seeded generator, so an added draw shifts the results of
    // later ones.
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(random_);
}

float Engine::randomRange(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    // [min, max] inclusive: draw on [0, 1] with both ends reachable.
    const float u = static_cast<float>(random_() - random_.min()) / static_cast<float>(random_.max() - random_.min());
    // With bounds 2 and 6, a draw of u = 0.25 gives 3; u = 0 gives 2 and u = 1 gives 6.
    return minInclusive + (maxInclusive - minInclusive) * u;
}

Material& Engine::material(const std::string& name) {
    if (Material* m = findMaterial(name)) return *m;
    // Each material has its own allocation, so references handed out earlier stay valid when the
    // vector grows.
    materials_.push_back(std::make_unique<Material>(*this, name));
    return *materials_.back();
}

Material* Engine::findMaterial(std::string_view name) const {
    for (const auto& m : materials_)
        if (m->name() == name) return m.get();
    return nullptr;
}

void Engine::setStore(Store* store) {
    // The hook captures this engine, so a store being replaced must lose it, or its writes would
    // go on being traced here. Setting the same store again just renews the hook.
    if (store_ && store_ != store) store_->onWrite = nullptr;
    store_ = store;
    if (store_)
        store_->onWrite = [this](const std::string& key, const std::string& value, bool saved) {
            // `pref` is a write that reached the file; one kept for the run only is told apart.
            trace().event(saved ? "pref" : "unsaved").str("key", key).str("value", value);
        };
}

// --- global instances ----------------------------------------------------------------------

void Engine::setInstance(std::string_view className, Component* instance) {
    for (auto& [name, c] : instances_)
        if (name == className) {
            c = instance;
            return;
        }
    // An entry is never removed: destroying the instance leaves its name with a null pointer,
    // which a later setInstance() for that class fills again.
    instances_.emplace_back(std::string(className), instance);
}

Component* Engine::instance(std::string_view className) const {
    for (const auto& [name, c] : instances_)
        if (name == className) return c;
    return nullptr;
}

bool Engine::callInstance(std::string_view className, std::string_view step, std::optional<int> arg) {
    Component* c = instance(className);
    if (!c) {
        // The warning is keyed to the engine itself, so each class and step is reported once until
        // the next scene unload.
        warnOnce(this, "no " + std::string(className) + " for step " + std::string(step));
        return false;
    }
    return c->invoke(step, arg);
}

// --- objects -------------------------------------------------------------------------------

GameObject* Engine::find(std::string_view pathOrName) const {
    // A bare name is searched in the whole tree and must be unique: with "Button" under two panels
    // the count reaches 2 and the answer is null, not the first match.
    if (pathOrName.find('/') == std::string_view::npos) {
        // Game code looks names up while it plays: walk the tree without allocating.
        GameObject* found = nullptr;
        int count = 0;
        auto visit = [&](auto& self, const GameObject& o) -> void {
            if (o.name() == pathOrName) found = const_cast<GameObject*>(&o), ++count;
            for (const auto& c : o.children()) self(self, *c);
        };
        for (const auto& r : roots_) visit(visit, *r);
        return count == 1 ? found : nullptr;
    }
    GameObject* current = nullptr;
    std::string_view rest = pathOrName;
    // Each pass takes one part: "Canvas/Panel" looks for the root "Canvas", then for its child
    // "Panel". A missing part ends the search with null. Where roots share a name the last one
    // counts, because that loop does not stop at a match.
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        GameObject* next = nullptr;
        if (!current) {
            for (const auto& r : roots_)
                if (r->name() == part) next = r.get();
        } else {
            next = current->findChild(part);
        }
        if (!next) return nullptr;
        current = next;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return current;
}

// Visits a parent before its children and siblings in their order; pushing them in reverse makes
// the stack yield the first one next. Children are read after the call, so those added by `fn` to
// its object are visited too, but `fn` must not free objects. destroy() is fine there, as it only
// queues.
void Engine::forEachObject(const std::function<void(GameObject&)>& fn) const {
    std::vector<GameObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        fn(*o);
        const auto& kids = o->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
    }
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    if (parent) return parent->addChild(std::move(obj));
    GameObject& ref = *obj;
    attachRoot(std::move(obj));
    return ref;
}

// Takes ownership of a finished tree and marks every object in it as attached before updateLive()
// runs, so code reached from there sees the whole tree as part of the world. destroyObject()
// ignores objects without that mark.
void Engine::attachRoot(std::unique_ptr<GameObject> root) {
    ++worldRevision_;
    GameObject& ref = *root;
    roots_.push_back(std::move(root));
    std::vector<GameObject*> stack{&ref};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->attached_ = true;
        for (const auto& c : o->children()) stack.push_back(c.get());
    }
    ref.updateLive(true);
}

// Only queues the object, so pointers to it stay valid until the end of the frame. Asking twice
// has the effect of asking once.
void Engine::destroy(GameObject& object) {
    if (std::find(pendingDestroy_.begin(), pendingDestroy_.end(), &object) == pendingDestroy_.end())
        pendingDestroy_.push_back(&object);
}

// Ends an object's life: its components stop running, are told they are destroyed, and lose
// their schedules and routines.
void Engine::destroyObject(GameObject& object) {
    if (!object.attached_) return;  // gone already (with an ancestor asked for in the same frame)
    ++worldRevision_;
    // Children end before the components of their parent, so a parent's hooks run when its subtree
    // has already been told. Nothing is freed here: the callers do that after the hooks.
    for (const auto& child : object.children()) destroyObject(*child);
    for (const auto& c : object.components()) {
        // Only a component that was running gets onDisable(), and it has left the update lists by
        // then; onDestroy() comes to every component.
        if (c->wasRunning_) {
            c->wasRunning_ = false;
            componentStoppedRunning(*c);
            c->onDisable();
        }
        c->onDestroy();
        for (auto& [name, inst] : instances_)
            if (inst == c.get()) inst = nullptr;  // never leave a dangling global instance
        // The engine's remaining pointers to the component go here, because its memory is freed
        // soon after. Another list that holds components would have to be cleared in this function
        // as well.
        scheduler_.cancel(*c);
        stopRoutines(*c);
        pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), c.get()), pendingStart_.end());
    }
    object.live_ = false;
    object.attached_ = false;
}

// --- component bookkeeping -----------------------------------------------------------------

void Engine::componentStartedRunning(Component& c) {
    // A component switched off and on before its start may stand in this list twice; runStarts()
    // skips the second entry by its started_ flag.
    if (!c.started_) pendingStart_.push_back(&c);
    // The flag keeps a component from entering the lists twice. One that stops and runs again is
    // appended at the end, so it may lose its earlier place in the update order.
    if (!c.inUpdateList_ && (c.componentClass().hasUpdate || c.componentClass().hasLateUpdate)) {
        c.inUpdateList_ = true;
        if (c.componentClass().hasUpdate) updaters_.push_back(&c);
        if (c.componentClass().hasLateUpdate) lateUpdaters_.push_back(&c);
    }
    physics_->componentRunning(c, true);
    ui_->componentRunning(c, true);
}

void Engine::componentStoppedRunning(Component& c) {
    if (c.inUpdateList_) {
        c.inUpdateList_ = false;
        // Slots are set to null instead of erased, since runUpdates() may be walking the list by
        // index: erasing would shift the next component into a slot already passed.
        std::replace(updaters_.begin(), updaters_.end(), &c, static_cast<Component*>(nullptr));
        std::replace(lateUpdaters_.begin(), lateUpdaters_.end(), &c, static_cast<Component*>(nullptr));
        updatersDirty_ = true;
    }
    physics_->componentRunning(c, false);
    ui_->componentRunning(c, false);
}

Camera* Engine::mainCamera() const { return physics_->mainCamera(); }

// --- routines ------------------------------------------------------------------------------

void Engine::startRoutine(Component& owner, Routine routine) {
    // release() hands the coroutine frame over, so from here on the engine must destroy it, also
    // when the start is refused.
    Routine::Handle h = routine.release();
    if (!h) return;
    if (!owner.object().live()) {  // a routine cannot start on an object that is not live
        h.destroy();
        warnOnce(&owner, "routine not started: " + owner.object().path() + " is not live");
        return;
    }
    h.promise().engine = this;
    routines_.push_back({h, &owner, false, false});
    // The routine runs at once, inside the caller's call, up to its first wait; one that never
    // waits is finished when this returns.
    resumeRoutine(routines_.size() - 1);
}

// A stopped routine leaves an empty slot for compactRoutines() to remove, because callers further
// up may hold indexes into the list. A routine that is running, for example one that stops its own
// owner's routines, can only be marked, as a coroutine must not be destroyed while it executes.
void Engine::stopRoutines(const Component& owner) {
    for (auto& slot : routines_) {
        if (slot.owner != &owner || !slot.handle) continue;
        if (slot.running) {
            slot.killed = true;  // destroyed once it suspends
        } else {
            slot.handle.destroy();
            slot.handle = {};
            routinesDirty_ = true;
        }
    }
}

void Engine::suspendRoutine(Routine::Handle h, WaitKind kind, double seconds) {
    auto& p = h.promise();
    // A wait of no time means "go on in a later frame", never in the frame it was asked in
    // (a routine started before the routine phase would otherwise resume in the same frame).
    if ((kind == WaitKind::GameTime || kind == WaitKind::RealTime) && !(seconds > 0.0)) kind = WaitKind::Frame;
    p.waitKind = kind;
    // The running number settles ties: of two waits on the same clock due at the same moment, the
    // one asked for first resumes first.
    p.order = ++waitOrder_;
    switch (kind) {
        // On the due grid, as scheduled steps are: equal moments compare equal.
        case WaitKind::GameTime:
            // now() is the due moment while a timed wait is being resumed. A wait due at 2.00 and
            // resumed in a frame ending at 2.03 that asks for another 0.5 is due at 2.50, not
            // 2.53.
            p.due = dueSeconds(dueTicks(now() + seconds));
            break;
        case WaitKind::RealTime:
            p.due = dueSeconds(dueTicks(realNow() + seconds));
            break;
        case WaitKind::Frame:
            p.frame = clock_.frame;
            break;
        case WaitKind::None:
            break;
    }
}

// Takes an index and copies the handle, since a routine that starts others may make the vector
// reallocate and leave references dangling. A routine that finished or was marked killed meanwhile
// is destroyed here, once control has come back from it.
void Engine::resumeRoutine(std::size_t index) {
    Routine::Handle h = routines_[index].handle;
    routines_[index].running = true;
    ++activity_;
    h.resume();
    // `routines_` may have grown while it ran.
    RoutineSlot& slot = routines_[index];
    slot.running = false;
    if (slot.killed || h.done()) {
        h.destroy();
        slot.handle = {};
        routinesDirty_ = true;
    }
}

// Say the frame ends at real time 10.0 and game time 20.0 after deltas of 0.1 and 0.2, a rate of
// 2. A real wait due at 9.95 then runs at game time 20.0 - 0.05 * 2 = 19.9. A wait due before this
// frame is held to the frame's start on the other clock, here 19.8. In a paused frame the rate is
// 0, and the division is avoided by taking the frame's end.
void Engine::enterDueContext(WaitKind clock, double due) {
    const double rate = clock_.realDelta > 0.0 ? clock_.gameDelta / clock_.realDelta : 0.0;
    const double realStart = clock_.realTime - clock_.realDelta, gameStart = clock_.gameTime - clock_.gameDelta;
    if (clock == WaitKind::RealTime) {
        realContext_ = due;
        gameContext_ = std::clamp(clock_.gameTime - (clock_.realTime - due) * rate, gameStart, clock_.gameTime);
    } else {
        gameContext_ = due;
        realContext_ = rate > 0.0
                           ? std::clamp(clock_.realTime - (clock_.gameTime - due) / rate, realStart, clock_.realTime)
                           : clock_.realTime;
    }
}

// Routines started during the first loop are reached by it too, but their frame wait carries the
// current frame number, so they stay suspended until a later frame.
void Engine::runRoutines() {
    // Frame waits of earlier frames first, then the timed waits in due order, until none is due.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        auto& slot = routines_[i];
        if (slot.handle && slot.handle.promise().waitKind == WaitKind::Frame &&
            slot.handle.promise().frame < clock_.frame)
            resumeRoutine(i);
    }
    // One wait is picked per pass and the list is searched anew, because the resumed routine may
    // ask for a wait that is due in this same frame. In a frame from 1.0 to 1.1, a chain of 0.04
    // waits begun at 1.0 resumes at 1.04 and 1.08, and its third wait stays for a later frame.
    while (true) {
        std::size_t best = routines_.size();
        for (std::size_t i = 0; i < routines_.size(); ++i) {
            const auto& slot = routines_[i];
            if (!slot.handle || slot.running) continue;
            const auto& p = slot.handle.promise();
            const bool due = (p.waitKind == WaitKind::GameTime && p.due <= clock_.gameTime + kDueTolerance) ||
                             (p.waitKind == WaitKind::RealTime && p.due <= clock_.realTime + kDueTolerance);
            if (!due) continue;
            if (best == routines_.size()) {
                best = i;
                continue;
            }
            const auto& b = routines_[best].handle.promise();
            if (p.waitKind != b.waitKind) {
                if (p.waitKind == WaitKind::GameTime) best = i;  // game-time waits before real-time ones
            } else if (p.due < b.due || (p.due == b.due && p.order < b.order)) {
                best = i;
            }
        }
        if (best == routines_.size()) break;
        auto& p = routines_[best].handle.promise();
        const WaitKind kind = p.waitKind;
        // The wait is used up before the routine runs; its kind was copied first because the due
        // context still needs it.
        p.waitKind = WaitKind::None;
        enterDueContext(kind, p.due);
        resumeRoutine(best);
        leaveDueContext();
    }
    compactRoutines();
}

// Erasing shifts the slots behind, so this must not run while a loop or a resume still holds an
// index into the list.
void Engine::compactRoutines() {
    if (!routinesDirty_) return;
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const RoutineSlot& s) { return !s.handle; }),
                    routines_.end());
    routinesDirty_ = false;
}

// --- scenes --------------------------------------------------------------------------------

bool Engine::buildScene(const std::string& name, const std::string* text, std::vector<std::unique_ptr<GameObject>>& out,
                        std::vector<SceneError>& errors) {
    return td::buildScene(*this, name, text, out, errors);
}

// The new trees are built in a local list and the switch comes only after success, so a faulty
// scene leaves the running one untouched. Without a list from the caller the errors are gathered
// locally, so they are still logged.
bool Engine::loadSceneNow(const std::string& name, std::vector<SceneError>* errors) {
    std::vector<SceneError> local;
    std::vector<std::unique_ptr<GameObject>> roots;
    trace_.event("scene").str("op", "load").str("name", name);
    if (!buildScene(name, nullptr, roots, errors ? *errors : local)) {
        for (const auto& e : errors ? *errors : local) log("scene error: " + e.text());
        return false;
    }
    switchTo(name, std::move(roots));
    return true;
}

bool Engine::loadSceneText(const std::string& name, const std::string& text, std::vector<SceneError>* errors) {
    std::vector<SceneError> local;
    std::vector<std::unique_ptr<GameObject>> roots;
    trace_.event("scene").str("op", "load").str("name", name);
    if (!buildScene(name, &text, roots, errors ? *errors : local)) {
        for (const auto& e : errors ? *errors : local) log("scene error: " + e.text());
        return false;
    }
    switchTo(name, std::move(roots));
    return true;
}

void Engine::loadScene(const std::string& name) {
    trace_.event("scene").str("op", "load").str("name", name);
    // One name is held: a second request in the same frame replaces the first, and an empty name
    // counts as no request.
    pendingScene_ = name;
}

// The whole scene is built within this call, and the progress shown later is only a ramp over
// time. The trees wait unattached in the load, so their components are not run yet. A faulty scene
// still returns a load, marked as failed, never null.
std::shared_ptr<AsyncLoad> Engine::loadSceneAsync(const std::string& name) {
    auto load = std::make_shared<AsyncLoad>();
    load->name_ = name;
    load->startedAt = clock_.realTime;
    trace_.event("scene").str("op", "load").str("name", name);
    std::vector<SceneError> errors;
    if (!buildScene(name, nullptr, load->roots_, errors)) {
        load->failed_ = true;  // it never reaches 0.9
        sceneLoadFailed(name, errors);
    }
    asyncLoads_.push_back(load);
    return load;
}

bool Engine::sceneSwitchPending() const {
    if (!pendingScene_.empty()) return true;
    return std::any_of(asyncLoads_.begin(), asyncLoads_.end(),
                       [](const auto& load) { return load->allowSceneActivation && !load->failed_ && !load->done_; });
}

void Engine::advanceAsyncLoads() {
    for (auto& load : asyncLoads_) {
        if (load->failed_ || load->done_) continue;
        ++activity_;
        const double elapsed = clock_.realTime - load->startedAt;
        const double ramp = config_.asyncLoadSeconds > 0.0 ? elapsed / config_.asyncLoadSeconds : 1.0;
        // With 0.4 seconds configured, 0.1 elapsed gives 0.225 and 0.4 or more gives 0.9. The cap
        // cast to float is exactly 0.9f, so the comparison below holds once the ramp is full.
        load->progress_ = static_cast<float>(std::min(0.9, 0.9 * ramp));
        if (load->progress_ >= 0.9f && !load->readyTraced_) {
            load->readyTraced_ = true;
            trace_.event("scene").str("op", "ready").str("name", load->name_);
        }
    }
}

void Engine::sceneLoadFailed(const std::string& name, const std::vector<SceneError>& errors) {
    for (const auto& e : errors) log("scene error: " + e.text());
    trace_.event("scene").str("op", "failed").str("name", name);
    if (onSceneLoadFault) onSceneLoadFault(name, errors);
}

void Engine::unloadCurrentScene() {
    // A scene going away tells its zones of no exits: the contacts go before its bodies do.
    physics_->sceneUnloaded();
    std::vector<std::unique_ptr<GameObject>> kept;
    for (auto& root : roots_) {
        if (root->keptAcrossScenes()) {
            kept.push_back(std::move(root));
        } else {
            destroyObject(*root);
        }
    }
    // Destroy the objects only after every hook has run: hooks may still look at each other.
    pendingDestroy_.erase(std::remove_if(pendingDestroy_.begin(), pendingDestroy_.end(),
                                         [](const GameObject* o) { return !o->attached_; }),
                          pendingDestroy_.end());
    // The queue above had to be filtered first, as it reads attached_ from objects that are freed
    // here.
    roots_.clear();
    roots_ = std::move(kept);
    compactRoutines();
    // The keys hold owner addresses, which new objects may reuse; old entries could silence their
    // warnings.
    warned_.clear();
}

void Engine::switchTo(const std::string& name, std::vector<std::unique_ptr<GameObject>> roots) {
    ++activity_;
    unloadCurrentScene();
    // Name and generation change before the new roots are attached, so components that begin
    // running there already see the new scene's values.
    sceneName_ = name;
    ++sceneGeneration_;
    // The new scene's objects go before the survivors, so the scene's own order is kept.
    std::vector<std::unique_ptr<GameObject>> kept = std::move(roots_);
    roots_.clear();
    trace_.event("scene").str("op", "active").str("name", name);
    // A pause belongs to the scene it was asked in: the new scene's steps and waits must run.
    if (clock_.timeScale == 0.0) setTimeScale(1.0);
    for (auto& root : roots) attachRoot(std::move(root));
    // Survivors go back without attachRoot(): they never left the attached state, and their
    // components are not set running a second time.
    for (auto& k : kept) roots_.push_back(std::move(k));
}

void Engine::finishFrame() {
    // Removals come first, so objects queued in the old scene are ended as ordinary removals
    // before a switch can take the scene away.
    destroyPending();

    std::shared_ptr<AsyncLoad> activate;
    for (auto& load : asyncLoads_)
        if (!load->failed_ && !load->done_ && load->allowSceneActivation && load->progress_ >= 0.9f) {
            activate = load;
            break;
        }
    if (activate) {
        activate->progress_ = 1.0f;
        activate->done_ = true;
        // A background load that is ready and allowed wins over a loadScene() of the same frame,
        // whose request is dropped. Among several ready loads the one asked for first is taken.
        pendingScene_.clear();
        switchTo(activate->name_, std::move(activate->roots_));
        // Other loads begun in the replaced scene have no scene left to wait in.
        asyncLoads_.clear();
        return;
    }
    if (!pendingScene_.empty()) {
        ++activity_;
        // The request is cleared before building, so a faulty scene is not tried again every
        // frame, and a request made during the switch survives for the next one. On failure the
        // current scene and the background loads stay.
        const std::string name = std::exchange(pendingScene_, {});
        std::vector<SceneError> errors;
        std::vector<std::unique_ptr<GameObject>> roots;
        if (buildScene(name, nullptr, roots, errors)) {
            asyncLoads_.clear();
            switchTo(name, std::move(roots));
        } else {
            sceneLoadFailed(name, errors);
        }
    }
}

// Objects asked to be destroyed go at the end of the frame. An object may be asked for
// together with one of its ancestors: every hook runs first, and only the topmost of each
// subtree is then freed, so nothing is touched after it is gone.
void Engine::destroyPending() {
    if (pendingDestroy_.empty()) return;
    ++activity_;
    // The queue is moved out first: a hook that destroys further objects fills a fresh queue for a
    // later frame and does not disturb this loop.
    std::vector<GameObject*> pending = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (GameObject* o : pending)
        if (o->attached_) destroyObject(*o);
    std::vector<GameObject*> tops;
    for (GameObject* o : pending) {
        GameObject* parent = o->parent();
        // If both P and its grandchild G were queued, ending P also detached the child between
        // them, so only P is listed and G is freed along with it. The list is completed before
        // anything is freed, because parent() must not be read from a freed object.
        if (!parent || parent->attached_) tops.push_back(o);
    }
    for (GameObject* o : tops) {
        if (GameObject* parent = o->parent()) {
            auto& kids = parent->children_;
            kids.erase(std::remove_if(kids.begin(), kids.end(), [o](const auto& k) { return k.get() == o; }),
                       kids.end());
        } else {
            roots_.erase(std::remove_if(roots_.begin(), roots_.end(), [o](const auto& k) { return k.get() == o; }),
                         roots_.end());
        }
    }
}

// --- the frame -----------------------------------------------------------------------------

void Engine::runStarts() {
    // Starting components may enable others; those start in this same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        // A component that is not running at this moment keeps its entry and is looked at again
        // next frame, so its start is delayed, not lost.
        if (!c || c->started_ || !c->running()) continue;
        // The flag and the cleared slot come before the call: start() may enable components and
        // grow the list, and switching this one off and on must not queue it again.
        c->started_ = true;
        pendingStart_[i] = nullptr;
        ++activity_;
        c->start();
    }
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                       [](Component* c) { return c == nullptr || c->started_; }),
                        pendingStart_.end());
}

void Engine::runUpdates(bool late) {
    auto& list = late ? lateUpdaters_ : updaters_;
    // Components added during the pass wait for the next frame.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // Null slots belong to components that stopped; the started_ test makes sure no update
        // comes before the component's start.
        if (!c || !c->started_) continue;
        ++activity_;
        late ? c->lateUpdate() : c->update();
    }
    // Both lists are compacted only after the late pass, when neither is being walked.
    if (updatersDirty_ && late) {
        updaters_.erase(std::remove(updaters_.begin(), updaters_.end(), nullptr), updaters_.end());
        lateUpdaters_.erase(std::remove(lateUpdaters_.begin(), lateUpdaters_.end(), nullptr), lateUpdaters_.end());
        updatersDirty_ = false;
    }
}

std::uint64_t Engine::contactsTold() const { return physics_->contactsTold(); }

std::optional<double> Engine::realSecondsToNextStep() const {
    const std::optional<double> due = scheduler_.nextDue();
    if (!due || clock_.timeScale <= 0.0) return std::nullopt;
    // A step due at game time 12 with the clock at 10 and a scale of 2 is 1 real second away; an
    // overdue step gives 0.
    return std::max(0.0, (*due - clock_.gameTime) / clock_.timeScale);
}

void Engine::frame(double seconds) {
    clock_.advance(seconds);
    if (beforeFrameInput) beforeFrameInput();
    if (!input_.touches().empty()) ++activity_;
    ui_->routeTouches();
    advanceAsyncLoads();
    physics_->updateContacts();
    // Starts come before the updates, so a component that began running earlier in the frame gets
    // start() and its first update() in the same frame.
    runStarts();
    runUpdates(false);
    scheduler_.runDue(*this, clock_.gameTime);
    runRoutines();
    runUpdates(true);
    // Touches last for one frame and are cleared after the late updates, so every phase above can
    // still read them.
    input_.clearTouches();
    // Comes after all phases that hold component pointers or routine indexes, since it may free
    // objects and replace the whole scene.
    finishFrame();
    trace_.flushIfDue();
}

}  // namespace td
