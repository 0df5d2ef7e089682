#pragma once
// The engine: one world of scene objects driven frame by frame. It knows nothing of the game.
//
// Frame order: clocks -> input (touches, joystick) -> movement and trigger contacts ->
// `start` of newly running components -> `update` -> scheduled steps -> routines ->
// `lateUpdate` -> pending scene switch. (The front-end renders after that.)
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Material.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "platform/Trace.h"

namespace td {

class Camera;
class Physics;
class Store;
class UiSystem;
struct SceneError;

// An asynchronous scene load. While activation is held back it stops at 0.9 and is not done.
class AsyncLoad {
public:
    const std::string& sceneName() const { return name_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    bool allowSceneActivation = false;

private:
    friend class Engine;
    std::string name_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    bool readyTraced_ = false;
    double startedAt = 0.0;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

struct EngineConfig {
    std::string dataDir = "data";
    std::uint64_t seed = 1;
    bool internetReachable = true;
    double asyncLoadSeconds = 0.4;  // real seconds a background load takes to reach 0.9
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- the world's services ------------------------------------------------------------
    const EngineConfig& config() const { return config_; }
    const std::string& dataDir() const { return config_.dataDir; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Trace& trace() { return trace_; }
    const Trace& trace() const { return trace_; }
    Input& input() { return input_; }
    ServiceLocator& services() { return services_; }
    Physics& physics() { return *physics_; }
    UiSystem& ui() { return *ui_; }
    AudioDevice& audio() { return *audio_; }
    void setAudioDevice(AudioDevice* device) { audio_ = device ? device : &silent_; }
    Store* store() const { return store_; }
    // The saved settings store; the engine traces every write to it as a `pref` event.
    void setStore(Store* store);

    // --- time ------------------------------------------------------------------------------
    // "Now" on each clock: inside a scheduled step or a resumed wait due at T this is T, so
    // whatever it schedules counts from T and never drifts with the frame rate.
    double now() const { return gameContext_ >= 0.0 ? gameContext_ : clock_.gameTime; }
    double realNow() const { return realContext_ >= 0.0 ? realContext_ : clock_.realTime; }
    double deltaTime() const { return clock_.gameDelta; }
    double unscaledDeltaTime() const { return clock_.realDelta; }
    double timeScale() const { return clock_.timeScale; }
    void setTimeScale(double scale);

    // --- platform odds and ends -----------------------------------------------------------
    void log(std::string_view text);
    void warnOnce(const void* owner, std::string_view what);  // once per owner+text per scene
    // A fault of the data found while the game runs on without what it held (a faulty settings
    // file): a warning in the log, and said on stderr whether or not the log goes there.
    void dataFault(std::string_view what);
    void setLogToStderr(bool on) { logToStderr_ = on; }
    bool internetReachable() const { return config_.internetReachable; }
    void setInternetReachable(bool on) { config_.internetReachable = on; }
    void openLink(std::string_view url);
    std::function<void(const std::string&)> linkOpener;  // set by the desktop front-end
    void quit();
    bool quitRequested() const { return quit_; }
    std::mt19937& random() { return random_; }
    int randomRange(int minInclusive, int maxInclusive);
    float randomRange(float minInclusive, float maxInclusive);

    // --- materials (run-wide) ------------------------------------------------------------
    Material& material(const std::string& name);  // created on first use
    Material* findMaterial(std::string_view name) const;
    const std::vector<std::unique_ptr<Material>>& materials() const { return materials_; }  // in the order declared

    // --- scenes --------------------------------------------------------------------------
    // Loads data/scenes/NAME.scene now, replacing the current scene (start-up, tests). False
    // with `errors` filled when the file is faulty; the current scene is then kept.
    bool loadSceneNow(const std::string& name, std::vector<SceneError>* errors = nullptr);
    // Loads a scene from text (tests, tools).
    bool loadSceneText(const std::string& name, const std::string& text, std::vector<SceneError>* errors = nullptr);
    // Replaces the current scene at the end of this frame. A scene never starts paused: a time
    // scale of 0 goes back to 1 when the next scene becomes the current one (any other scale,
    // a fast-forward, carries over).
    void loadScene(const std::string& name);
    std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);
    // Told when a scene asked for while running (loadScene, loadSceneAsync) cannot be built:
    // the game cannot go on as it meant to. Without a listener the faults are only logged.
    std::function<void(const std::string& scene, const std::vector<SceneError>& errors)> onSceneLoadFault;
    // A switch to another scene is on its way: a load asked for this frame, or a background
    // load allowed to appear. Steps that leave the scene are taken once per load.
    bool sceneSwitchPending() const;
    const std::string& sceneName() const { return sceneName_; }
    std::uint64_t sceneGeneration() const { return sceneGeneration_; }

    // Root objects of the running world: the current scene's, then those kept across scenes.
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // By path ("Canvas/Panel/Button") from the roots, or by a name that is unique.
    GameObject* find(std::string_view pathOrName) const;
    void forEachObject(const std::function<void(GameObject&)>& fn) const;
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Changes whenever an object or a component joins or leaves the running world: a tool may
    // keep what it looked up (objects by name, buttons) until it changes.
    std::uint64_t worldRevision() const { return worldRevision_; }
    void destroy(GameObject& object);  // at the end of the frame

    // --- global instances -----------------------------------------------------------------
    // Controllers reach each other through one instance per class (`LevelControl.instance`).
    // Subsystems that must not know each other's classes call steps through these by name;
    // an instance is forgotten when its object is destroyed.
    void setInstance(std::string_view className, Component* instance);
    Component* instance(std::string_view className) const;
    // Calls a step on a class's instance; a missing instance or step is a logged no-op.
    bool callInstance(std::string_view className, std::string_view step, std::optional<int> arg = std::nullopt);

    // --- the main loop -------------------------------------------------------------------
    void frame(double seconds);
    // Frame hooks for front-ends and tools, called after input and after the scene switch.
    std::function<void()> beforeFrameInput;
    // Counts what the frames have run of the world's own code and changes (starts, updates,
    // due steps, resumed routines, contacts, touches, loads under way, removals, scene
    // switches). A frame that leaves it as it was changed nothing in the world but its clocks:
    // a window may keep the picture it has.
    std::uint64_t activity() const { return activity_ + scheduler_.stepsRun() + contactsTold(); }
    // Code outside the frames changed the world (a service's answer delivered between them).
    void noteActivity() { ++activity_; }
    // Real seconds from now until the next scheduled step falls due at the present time
    // scale; none when no step waits or the game's clock stands still.
    std::optional<double> realSecondsToNextStep() const;

    // --- used by components and objects (not by the game directly) ------------------------
    Scheduler& scheduler() { return scheduler_; }
    void startRoutine(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);
    void suspendRoutine(Routine::Handle h, WaitKind kind, double seconds);
    void componentStartedRunning(Component& c);
    void componentStoppedRunning(Component& c);
    std::uint64_t nextLiveStamp() { return ++liveStamp_; }
    // While an item due at `due` on one clock runs, "now" on both clocks is that moment:
    // the other clock's value is found by going back from the frame's end at this frame's
    // rate, so chains that mix game and real waits do not drift with the frame rate either.
    void enterDueContext(WaitKind clock, double due);
    void leaveDueContext() { gameContext_ = realContext_ = -1.0; }
    Camera* mainCamera() const;

private:
    friend class GameObject;
    struct RoutineSlot {
        Routine::Handle handle;
        Component* owner = nullptr;
        bool running = false;
        bool killed = false;
    };

    bool buildScene(const std::string& name, const std::string* text, std::vector<std::unique_ptr<GameObject>>& out,
                    std::vector<SceneError>& errors);
    void switchTo(const std::string& name, std::vector<std::unique_ptr<GameObject>> roots);
    void sceneLoadFailed(const std::string& name, const std::vector<SceneError>& errors);
    void unloadCurrentScene();
    void destroyObject(GameObject& object);
    void attachRoot(std::unique_ptr<GameObject> root);
    void runStarts();
    void runUpdates(bool late);
    void runRoutines();
    void resumeRoutine(std::size_t index);
    void compactRoutines();
    void advanceAsyncLoads();
    void finishFrame();
    void destroyPending();

    EngineConfig config_;
    Clock clock_;
    Trace trace_{clock_};
    Input input_;
    ServiceLocator services_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<UiSystem> ui_;
    SilentAudioDevice silent_;
    AudioDevice* audio_ = &silent_;
    Store* store_ = nullptr;
    std::mt19937 random_;
    bool logToStderr_ = false;
    bool quit_ = false;

    Scheduler scheduler_;
    double gameContext_ = -1.0;
    double realContext_ = -1.0;
    std::vector<RoutineSlot> routines_;
    std::uint64_t waitOrder_ = 0;
    bool routinesDirty_ = false;

    std::vector<Component*> pendingStart_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    bool updatersDirty_ = false;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<Material>> materials_;
    std::string sceneName_;
    std::uint64_t sceneGeneration_ = 0;
    std::uint64_t worldRevision_ = 0;
    std::string pendingScene_;
    std::vector<std::shared_ptr<AsyncLoad>> asyncLoads_;
    std::vector<GameObject*> pendingDestroy_;
    std::set<std::pair<const void*, std::string>> warned_;
    std::uint64_t liveStamp_ = 0;
    std::uint64_t activity_ = 0;
    std::uint64_t contactsTold() const;
    std::vector<std::pair<std::string, Component*>> instances_;
};

}  // namespace td
