#pragma once
// A test component that writes what happens to it into a shared journal, and offers named
// steps with no argument and with an int, a repeating step, and waiting routines.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace td::test {

inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class Probe : public Component {
public:
    std::string label = "probe";
    Ref<GameObject> buddy;  // a binding, for the loader's reference checks
    int ticks = 0;
    std::vector<double> stepTimes;  // game time of each Ping, as the step saw it ("now")

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void onDisable() override { note("onDisable"); }
    void start() override { note("start"); }
    void update() override { ++ticks; }
    void onDestroy() override { note("onDestroy"); }
    void onTriggerEnter(GameObject& other) override { note("enter " + other.name()); }
    void onTriggerExit(GameObject& other) override { note("exit " + other.name()); }

    void Ping() { stepTimes.push_back(engine().now()); }
    void Pong() {}
    void Add(int n) { ticks += n; }
    // Schedules Ping after `chainDelay` from inside a step: counts from this step's due time.
    void Chain() {
        stepTimes.push_back(engine().now());
        schedule("Ping", chainDelay);
    }
    double chainDelay = 0.5;

    // Waits `n` times `seconds`, noting the clock each time it wakes.
    Routine Waits(int n, double seconds, bool real) {
        for (int i = 0; i < n; ++i) {
            co_await (real ? waitReal(seconds) : waitGame(seconds));
            wakes.push_back(real ? engine().realNow() : engine().now());
        }
        note("routine done");
    }
    std::vector<double> wakes;

private:
    void note(const std::string& what) { journal().push_back(label + ":" + what); }
};

}  // namespace td::test
