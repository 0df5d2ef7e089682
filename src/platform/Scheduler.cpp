/*
 * Runs component steps when game time reaches their due tick, taking them from a heap whose front
 * is the next item to run. Cancelling only marks queued items; the run loop drops a marked one
 * when it reaches the front. The item being run is out of the heap, so cancelling and querying
 * also check it through current_.
 */
#include "platform/Scheduler.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

namespace td {

void Scheduler::push(Item item) {
    items_.push_back(std::move(item));
    std::push_heap(items_.begin(), items_.end(), later);
}

void Scheduler::add(Component& owner, const StepDef& step, double due, double interval) {
    Item item;
    item.due = dueTicks(due);
    item.seq = ++seq_;
    item.owner = &owner;
    item.step = &step;
    item.interval = interval;
    push(std::move(item));
}

void Scheduler::cancel(const Component& owner) {
    for (auto& item : items_)
        if (item.owner == &owner) item.cancelled = true;
    // Without this flag, a repeat cancelled from within its own step would be pushed back
    // afterwards.
    if (current_ && current_->owner == &owner) currentCancelled_ = true;
}

void Scheduler::cancel(const Component& owner, const StepDef& step) {
    for (auto& item : items_)
        if (item.owner == &owner && item.step == &step) item.cancelled = true;
    if (current_ && current_->owner == &owner && current_->step == &step) currentCancelled_ = true;
}

bool Scheduler::has(const Component& owner, const StepDef& step) const {
    for (const auto& item : items_)
        if (!item.cancelled && item.owner == &owner && item.step == &step) return true;
    // While its step runs, a one-shot (negative interval) no longer counts as scheduled, but a
    // repeat does.
    return current_ && !currentCancelled_ && current_->interval >= 0.0 && current_->owner == &owner &&
           current_->step == &step;
}

std::optional<double> Scheduler::nextDue() const {
    // A cancelled item may sit on top until the next run takes it off: it only wakes early.
    if (items_.empty()) return std::nullopt;
    return dueSeconds(items_.front().due);
}

void Scheduler::runDue(Engine& engine, double until) {
    // Fixed before the loop, so a step added during the run and due by then still runs in this
    // call.
    const std::int64_t reach = dueTicks(until + kDueTolerance);
    while (!items_.empty()) {
        if (items_.front().cancelled) {
            std::pop_heap(items_.begin(), items_.end(), later);
            items_.pop_back();
            continue;
        }
        if (items_.front().due > reach) break;
        std::pop_heap(items_.begin(), items_.end(), later);
        // Moved out first, since the step may add items and reallocate items_.
        Item item = std::move(items_.back());
        items_.pop_back();

        current_ = &item;
        currentCancelled_ = false;
        ++stepsRun_;
        engine.enterDueContext(WaitKind::GameTime, dueSeconds(item.due));
        item.owner->runStep(*item.step);
        engine.leaveDueContext();
        current_ = nullptr;

        // Repeats count from the previous due tick: due 100, interval 30 ticks and reach 170 run
        // at 100, 130 and 160, leaving 190 queued.
        if (item.interval >= 0.0 && !currentCancelled_) {
            // A repeat of zero would run forever inside one frame; it waits a frame instead.
            item.due = item.interval > 0.0 ? item.due + dueTicks(item.interval) : std::max(item.due, reach) + 1;
            item.seq = ++seq_;
            push(std::move(item));
        }
    }
}

}  // namespace td
