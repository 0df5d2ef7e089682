#pragma once
// Steps scheduled by name on game time, once or repeating. Due items run in due order (ties
// in the order they were scheduled), including items that fall due while others run.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace td {

class Component;
class Engine;
struct StepDef;

class Scheduler {
public:
    void add(Component& owner, const StepDef& step, double due, double interval);
    void cancel(const Component& owner);
    void cancel(const Component& owner, const StepDef& step);
    bool has(const Component& owner, const StepDef& step) const;
    std::size_t size() const { return items_.size(); }
    // Runs every item due at or before `until`. While an item runs, the engine's clocks read
    // its due moment (Engine::enterDueContext), so whatever it schedules counts from then.
    void runDue(Engine& engine, double until);
    // How many steps have run so far: a frame that leaves it as it was ran none.
    std::uint64_t stepsRun() const { return stepsRun_; }
    // When the earliest step still waiting falls due, in game seconds; none when none waits.
    std::optional<double> nextDue() const;

private:
    struct Item {
        std::int64_t due = 0;  // whole ticks of game time (Clock.h): ties keep their order
        std::uint64_t seq = 0;
        Component* owner = nullptr;
        const StepDef* step = nullptr;  // a row of the owner's class: lives as long as the program
        double interval = -1.0;         // < 0: once
        bool cancelled = false;
    };
    static bool later(const Item& a, const Item& b) { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
    void push(Item item);

    std::vector<Item> items_;  // a binary heap, earliest on top
    std::uint64_t seq_ = 0;
    Item* current_ = nullptr;  // the item whose step is running
    bool currentCancelled_ = false;
    std::uint64_t stepsRun_ = 0;
};

}  // namespace td
