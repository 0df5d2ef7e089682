#include "app/runner/Runner.h"

#include "app/runner/LanguageVoices.h"
#include "game/state/SavedKeys.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <map>

#include "platform/Registry.h"
#include "platform/SceneBuilder.h"
#include "platform/Ui.h"

namespace td {

namespace {

std::multimap<int, RunnerInstaller>& installers() {
    static std::multimap<int, RunnerInstaller> list;
    return list;
}

bool allDigits(const std::string& s) {
    if (s.empty()) return false;
    const std::size_t start = s[0] == '-' ? 1 : 0;
    return start < s.size() &&
           std::all_of(s.begin() + static_cast<long>(start), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

bool addRunnerInstaller(int order, RunnerInstaller installer) {
    installers().emplace(order, std::move(installer));
    return true;
}

Runner::Runner(Options options) : options_(std::move(options)) {
    EngineConfig config;
    config.dataDir = options_.dataDir;
    config.seed = options_.seed;
    config.internetReachable = !options_.offline;
    engine_ = std::make_unique<Engine>(config);
    engine_->setLogToStderr(options_.verbose);
    // A scene the game asks for and cannot have: the run cannot go on as the game means it to.
    engine_->onSceneLoadFault = [this](const std::string& scene, const std::vector<SceneError>& errors) {
        for (const auto& e : errors) std::cerr << "twentydays: " << e.text() << '\n';
        fail("the scene " + scene + " cannot be loaded", 2);
    };
}

Runner::~Runner() {
    if (engine_) engine_->setAudioDevice(nullptr);  // the scene's sources let go of no card
}

void Runner::setAudioDevice(AudioDevice* card) {
    engine_->setAudioDevice(nullptr);
    voices_ = card ? std::make_unique<LanguageVoices>(*card, *engine_) : nullptr;
    engine_->setAudioDevice(voices_.get());
}

void Runner::fail(std::string message, int status) {
    if (!fault_.empty()) return;
    fault_ = std::move(message);
    faultStatus_ = status;
}

void Runner::applyPrefs() {
    for (const auto& [key, value] : options_.prefs) {
        if (allDigits(value)) {
            try {
                store_.setInt(key, std::stoi(value));
                continue;
            } catch (const std::out_of_range&) {
            }
        }
        store_.setString(key, value);
    }
    if (options_.day) saved::write(&store_, saved::levelNo, *options_.day - 1);
}

int Runner::setUp() {
    // The class tables are the program's own: a row registered twice or a table naming a step
    // no class has is a fault of this build, found before anything runs.
    if (const auto faults = Registry::get().faults(); !faults.empty()) {
        for (const auto& f : faults) std::cerr << "twentydays: " << f << '\n';
        return 1;
    }
    if (!options_.trace.empty() && !engine_->trace().openFile(options_.trace)) {
        std::cerr << "twentydays: cannot write the trace file " << options_.trace << ": "
                  << engine_->trace().writeFault() << '\n';
        return 2;
    }
    if (!options_.script.empty()) {
        std::string error;
        if (!loadScript(options_.script, script_, error)) {
            std::cerr << "twentydays: " << error << '\n';
            return 2;
        }
        replaysFrames_ = timedByFrames(script_);
        for (const ScriptAction& a : script_)
            if (a.verb == "ads") recordedAdCloser_ = a.args[0];
    }
    if (!options_.until.empty()) {
        const auto colon = options_.until.find(':');
        untilEv_ = options_.until.substr(0, colon);
        untilName_ = options_.until.substr(colon + 1);
        engine_->trace().watchFor(untilEv_, [this](const TraceEvent& e) {
            if (!untilMatched_ && e.matches(untilEv_, untilName_)) untilMatched_ = true;
        });
    }
    store_.open(options_.saveDir);
    if (options_.fresh) store_.clear();
    engine_->setStore(&store_);
    applyPrefs();
    botOn = options_.bot;

    for (auto& [order, install] : installers()) install(*this);
    if (!fault_.empty()) {
        std::cerr << "twentydays: " << fault_ << '\n';
        return 2;
    }
    if (!startScene()) return 2;
    engine_->trace().flush();
    if (const std::string& f = engine_->trace().writeFault(); !f.empty()) {
        std::cerr << "twentydays: cannot write the trace file " << options_.trace << ": " << f << '\n';
        return 2;
    }
    return 0;
}

bool Runner::startScene() {
    if (options_.start != "Boot") {
        // A player who has already booted: the boot scene's survivors exist (they are made
        // by its first frame), then the asked-for scene replaces the rest of it.
        if (!loadFirstScene("Boot")) return false;
        engine_->frame(0.0);
        for (auto& f : bootSkipped) f();
    }
    return loadFirstScene(options_.start);
}

bool Runner::loadFirstScene(const std::string& name) {
    std::vector<SceneError> errors;
    if (engine_->loadSceneNow(name, &errors)) return true;
    // Said as a scene the game asks for later is (onSceneLoadFault).
    for (const auto& e : errors) std::cerr << "twentydays: " << e.text() << '\n';
    std::cerr << "twentydays: the scene " << name << " cannot be loaded\n";
    return false;
}

void Runner::runAction(const ScriptAction& a) {
    auto value = [&a](std::size_t i) { return static_cast<float>(std::strtod(a.args[i].c_str(), nullptr)); };
    if (a.verb == "tap") {
        if (Button* b = engine_->ui().findButton(a.args[0]))
            engine_->ui().tap(*b);
        else
            engine_->log("script line " + std::to_string(a.line) + ": no live button '" + a.args[0] + "' to tap");
    } else if (a.verb == "joystick") {
        // The script parser has checked these are finite numbers; the stick clamps them
        // to its disc, so a huge value is a full push, not a crash.
        auto axis = [](const std::string& s) {
            return static_cast<float>(std::clamp(std::strtod(s.c_str(), nullptr), -1e6, 1e6));
        };
        engine_->input().setExternalStick({axis(a.args[0]), axis(a.args[1])});
        holds_.push_back({a.time + std::strtod(a.args[2].c_str(), nullptr)});
    } else if (a.verb == "walkto") {
        if (!walkTo || !walkTo(a.args[0]))
            engine_->log("script line " + std::to_string(a.line) + ": cannot walk to '" + a.args[0] + "'");
    } else if (a.verb == "bot") {
        botOn = a.args[0] == "on";
    } else if (a.verb == "screen") {
        engine_->input().screenSize = {value(0), value(1)};
    } else if (a.verb == "touch") {
        const Touch::Phase phase = a.args[1] == "began"   ? Touch::Phase::Began
                                   : a.args[1] == "moved" ? Touch::Phase::Moved
                                                          : Touch::Phase::Ended;
        engine_->input().addTouch({std::stoi(a.args[0]), phase, {value(2), value(3)}});
    } else if (a.verb == "tapat") {
        engine_->ui().tapAt({value(0), value(1)});
    } else if (a.verb == "stick") {
        engine_->input().setExternalStick({value(0), value(1)});
    } else if (a.verb == "adclose") {
        if (closeAd) closeAd();
    }
}

std::optional<double> Runner::nextRecordedFrame() {
    while (nextAction_ < script_.size()) {
        const ScriptAction& a = script_[nextAction_++];
        if (a.verb == "frame") return std::strtod(a.args[0].c_str(), nullptr);
        runAction(a);
    }
    return std::nullopt;
}

void Runner::runScript() {
    const double now = engine_->clock().realTime;
    // A recorded session's input comes with its frames instead (nextRecordedFrame).
    while (!replaysFrames_ && nextAction_ < script_.size() && script_[nextAction_].time <= now + 1e-9)
        runAction(script_[nextAction_++]);
    if (!holds_.empty()) {
        const auto before = holds_.size();
        holds_.erase(
            std::remove_if(holds_.begin(), holds_.end(), [now](const Hold& h) { return h.until <= now + 1e-9; }),
            holds_.end());
        if (holds_.empty() && before > 0) engine_->input().setExternalStick({0.0f, 0.0f});
    }
}

void Runner::frame(double seconds) {
    runScript();
    for (auto& f : beforeFrame) f();
    for (auto& cover : covers)
        if (cover(seconds)) return;  // a full-screen ad: the game stands still
    engine_->frame(seconds);
    realElapsed_ += seconds;
    for (auto& f : afterFrame) f();
    if (const std::string& f = engine_->trace().writeFault(); !f.empty())
        fail("cannot write the trace file " + options_.trace + ": " + f);
    if (!options_.until.empty() && !untilMatched_ && !options_.seconds &&
        engine_->clock().realTime >= kUntilLimitSeconds)
        fail("--until " + options_.until + ": no such event in the first " +
             std::to_string(static_cast<int>(kUntilLimitSeconds)) + " s");
}

bool Runner::finished() const {
    if (!fault_.empty() || untilMatched_ || stopRequested_ || engine_->quitRequested()) return true;
    return options_.seconds && engine_->clock().realTime >= *options_.seconds - 1e-9;
}

int Runner::finish() {
    for (auto& f : onFinish) f();
    // A player who is done (the bot out of days) before the asked-for event: the run did not
    // end as asked, as when the wait for it runs out.
    if (stopRequested_ && !options_.until.empty() && !untilMatched_)
        fail("--until " + options_.until + ": no such event before the run ended");
    engine_->trace().flush();
    if (const std::string& f = engine_->trace().writeFault(); !f.empty())
        fail("cannot write the trace file " + options_.trace + ": " + f);
    if (!fault_.empty()) {
        std::cerr << "twentydays: " << fault_ << '\n';
        return faultStatus_;
    }
    return 0;
}

int Runner::runHeadless() {
    if (replaysFrames_) {
        while (!finished())
            if (const auto seconds = nextRecordedFrame())
                frame(*seconds);
            else
                break;
        return finish();
    }
    const double dt = 1.0 / options_.fps;
    // Without --seconds or --until a headless run still ends: a minute, or the player's run.
    const bool bounded = options_.seconds || !options_.until.empty() || options_.bot;
    const double cap = bounded ? 1e12 : 60.0;
    int stalled = 0;
    while (!finished() && engine_->clock().realTime < cap) {
        const auto frameBefore = engine_->clock().frame;
        frame(dt);
        // A cover that never lifts would hang the run; the ad network lifts it itself, so
        // this only guards against a fault.
        stalled = engine_->clock().frame == frameBefore ? stalled + 1 : 0;
        if (stalled > 100000) fail("the game stayed covered and made no progress");
    }
    return finish();
}

}  // namespace td
