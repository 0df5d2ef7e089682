#pragma once
// One run of the game: the store, the trace, the services, the first scene, scripted input
// and the autoplay player around the engine's frames. The headless runner drives it as fast
// as it can; the desktop front-end drives it in real time and draws after each frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/runner/Options.h"
#include "app/runner/Script.h"
#include "platform/Engine.h"
#include "platform/Store.h"

namespace td {

// How long a run with --until and no --seconds waits for its event: three hours of simulated
// time, more than all twenty days with their ad breaks take. Past it the run fails.
inline constexpr double kUntilLimitSeconds = 3 * 3600.0;

class Runner {
public:
    explicit Runner(Options options);
    ~Runner();

    // Opens the store and the trace, installs the services, loads the first scene.
    // Returns 0, or the exit status for a fault (2: bad arguments or data).
    int setUp();
    // One frame of `seconds`, with scripted input and the autoplay player before it.
    void frame(double seconds);
    bool finished() const;
    // Stops the run: the services' and players' closing words. Returns the exit status.
    int finish();
    // The headless loop: frames of 1/fps until finished, or a recorded session's frames as they
    // ran (a script timed by its frames) until the last.
    int runHeadless();
    // Whether the script is a recorded session, timed by its frames (Script.h).
    bool replaysFrames() const { return replaysFrames_; }
    // Who closed the full-screen ads in a recorded session (its `ads` line: "player" or
    // "scripted"), "" when the script does not say.
    const std::string& recordedAdCloser() const { return recordedAdCloser_; }

    Engine& engine() { return *engine_; }
    // The sound card of the run (none: silent). Voice clips reach it in the language of the
    // texts (LanguageVoices.h).
    void setAudioDevice(AudioDevice* card);
    Store& store() { return store_; }
    const Options& options() const { return options_; }
    // A runtime fault: stops with `status` (1, or 2 when the game's data is at fault).
    void fail(std::string message, int status = 1);
    void stop() { stopRequested_ = true; }  // the run is over as asked (a player is done)

    // --- extension points, filled by installers (services, navigation, autoplay player) ---
    std::vector<std::function<void()>> beforeFrame;  // after the script, before each frame
    std::vector<std::function<void()>> afterFrame;
    std::vector<std::function<void()>> bootSkipped;  // --start MainMenu/GamePlay: boot is done
    std::vector<std::function<void()>> onFinish;
    // While any of these says so, no game frame runs and no clock advances (a full-screen ad
    // covers the game); each gets the frame's time to pass instead.
    std::vector<std::function<bool(double seconds)>> covers;
    std::function<bool(const std::string& target)> walkTo;  // script `walkto`
    std::function<void()> closeAd;                          // script `adclose`
    std::string adCloser;  // who closes full-screen ads in this run: player, scripted or simulated
    bool botOn = false;
    std::vector<std::unique_ptr<struct RunnerPart>> parts;  // owned pieces of installers

private:
    void runScript();
    void runAction(const ScriptAction& a);
    // A recorded session: its next frame's input is applied and that frame's seconds given;
    // none when the session is over.
    std::optional<double> nextRecordedFrame();
    bool startScene();
    bool loadFirstScene(const std::string& name);  // its faults and "the scene NAME cannot be loaded" when not
    void applyPrefs();

    Options options_;
    Store store_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<AudioDevice> voices_;
    std::vector<ScriptAction> script_;
    std::size_t nextAction_ = 0;
    bool replaysFrames_ = false;
    std::string recordedAdCloser_;
    struct Hold {
        double until;
    };
    std::vector<Hold> holds_;
    bool untilMatched_ = false;
    bool stopRequested_ = false;
    std::string untilEv_, untilName_;
    std::string fault_;
    int faultStatus_ = 1;
    double realElapsed_ = 0.0;
};

// Something an installer keeps alive for the run (a service, a player).
struct RunnerPart {
    virtual ~RunnerPart() = default;
};

// Installers add services and players to a run; each subsystem registers its own.
using RunnerInstaller = std::function<void(Runner&)>;
bool addRunnerInstaller(int order, RunnerInstaller installer);

}  // namespace td

#define TD_RUNNER_INSTALLER(Tag, Order)                                                                       \
    static void tdInstall_##Tag(::td::Runner& runner);                                                        \
    [[maybe_unused]] static const bool tdInstaller_##Tag = ::td::addRunnerInstaller(Order, &tdInstall_##Tag); \
    static void tdInstall_##Tag([[maybe_unused]] ::td::Runner& runner)
