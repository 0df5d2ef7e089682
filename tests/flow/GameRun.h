#pragma once
// A whole run of the game in this process, as `twentydays --headless` makes it: the runner
// with its services (simulated ad network, local analytics, short messages), real scenes and
// the trace kept in memory. For behaviours that cross controllers and services.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/runner/Options.h"
#include "app/runner/Runner.h"
#include "platform/Engine.h"
#include "platform/Registry.h"
#include "platform/Ui.h"
#include "support/TempDir.h"
#include "support/TraceQueries.h"

namespace td::test {

namespace fs = std::filesystem;

// The game's data with a stand-in main menu scene where the real one is not there yet, so the
// boot screen has somewhere to go.
inline const std::string& dataWithMenu() {
    static TempDir dir("data");
    static const std::string path = [] {
        const fs::path src = TD_SOURCE_DATA_DIR;
        for (const auto& entry : fs::directory_iterator(src))
            if (entry.path().filename() != "scenes")
                fs::create_symlink(entry.path(), dir.path() / entry.path().filename());
        fs::create_directories(dir.path() / "scenes");
        for (const auto& entry : fs::directory_iterator(src / "scenes"))
            fs::copy_file(entry.path(), dir.path() / "scenes" / entry.path().filename());
        if (!fs::exists(dir.path() / "scenes" / "MainMenu.scene"))
            dir.write("scenes/MainMenu.scene", "object menuStandIn { }\n");
        return dir.path().string();
    }();
    return path;
}

class GameRun : public TraceQueries<GameRun> {
public:
    // `args` as on the command line after `twentydays --headless`.
    explicit GameRun(std::vector<std::string> args, std::string dataDir = TD_SOURCE_DATA_DIR) : save_("save") {
        std::vector<std::string> all = {"twentydays", "--headless",          "--data", dataDir,
                                        "--save",     save_.path().string(), "--fresh"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<const char*> argv;
        for (const auto& a : all) argv.push_back(a.c_str());
        std::string error;
        parsed_ = parseOptions(static_cast<int>(argv.size()), argv.data(), options_, error);
        EXPECT_TRUE(parsed_) << error;
        runner_ = std::make_unique<Runner>(options_);
        runner_->engine().trace().keepInMemory(true);
        status_ = runner_->setUp();
    }

    int setUpStatus() const { return status_; }
    bool ok() const { return parsed_ && status_ == 0; }
    Runner& runner() { return *runner_; }
    Engine& engine() { return runner_->engine(); }
    Store& store() { return runner_->store(); }
    const fs::path& saveDir() const { return save_.path(); }
    void finish() { runner_->finish(); }
    const std::vector<TraceEvent>& trace() const { return runner_->engine().trace().events(); }

    // Frames of 1/fps real seconds until `seconds` more real time has passed.
    void run(double seconds, int fps = 60) {
        const double until = engine().clock().realTime + seconds - 1e-9;
        long guard = static_cast<long>(seconds * fps) * 4 + 1000;
        while (engine().clock().realTime < until && guard-- > 0) runner_->frame(1.0 / fps);
    }

    // A named step on a class's global instance, as a button or another controller calls it.
    void call(const std::string& className, const std::string& step, std::optional<int> arg = std::nullopt) {
        ASSERT_TRUE(engine().instance(className)) << "no " << className;
        engine().callInstance(className, step, arg);
    }
    // Touches a live button the way a finger does (pressed now, lifted next frame).
    bool tap(const std::string& nameOrStep) {
        Button* b = engine().ui().findButton(nameOrStep);
        if (!b) return false;
        engine().ui().tap(*b);
        return true;
    }

    const std::vector<TraceEvent>& traceEvents() const { return runner_->engine().trace().events(); }

private:
    TempDir save_;
    Options options_;
    bool parsed_ = false;
    std::unique_ptr<Runner> runner_;
    int status_ = -1;
};

}  // namespace td::test
