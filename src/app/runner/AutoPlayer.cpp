#include "app/runner/AutoPlayer.h"
#include "game/state/SavedKeys.h"

#include <algorithm>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>

#include "app/runner/BotPolicy.h"
#include "game/world/ZoneTheDayWaitsFor.h"
#include "platform/Physics.h"
#include "platform/Store.h"
#include "platform/Ui.h"

namespace td {

namespace {

// A button's label as a person reads it: the first text on it or under it.
std::string labelOf(const GameObject& obj) {
    if (auto* t = obj.get<Text>(); t && !t->text().empty()) return t->text();
    for (const auto& child : obj.children())
        if (std::string s = labelOf(*child); !s.empty()) return s;
    return {};
}

std::string textOf(SceneLookup& scene, const char* name) {
    if (GameObject* o = scene.find(name))
        if (auto* t = o->get<Text>()) return t->text();
    return {};
}

}  // namespace

AutoPlayer::AutoPlayer(Runner& runner)
    : runner_(runner),
      engine_(runner.engine()),
      random_(static_cast<std::uint32_t>(runner.options().seed * 2654435761u + 17u)),
      hiring_(runner.options().seed, runner.options().hires),
      scene_(runner.engine()),
      walk_(runner.engine()) {}

double AutoPlayer::beat() {
    std::uniform_real_distribution<double> d(kBeat - kJitter, kBeat + kJitter);
    return d(random_);
}

void AutoPlayer::resetSceneState() {
    // The day after the last one has begun: the run of days is over.
    if (lastDayDone_ && !goingHome_ && engine_.sceneName() == "GamePlay") {
        const int day = saved::read(engine_.store(), saved::levelNo) + 1;
        std::cout << "bot: after day " << saved::kDays << " the game goes on at day " << day << std::endl;
        goingHome_ = true;
        tapAt_ = engine_.clock().realTime + beat();
    }
    aimed_ = nullptr;
    walkingTo_.clear();
    walkFailures_ = 0;
    completeSeen_ = false;
    candidatesPassed_ = 0;
    sceneGeneration_ = engine_.sceneGeneration();
    sceneStartGameTime_ = engine_.clock().gameTime;
}

Button* AutoPlayer::chooseButton(const std::vector<Button*>& live) const {
    Button* best = nullptr;
    int bestRank = std::numeric_limits<int>::max();
    int bestArg = std::numeric_limits<int>::min();
    for (Button* b : live) {
        const std::string_view step = firstStep(*b);
        if (step.empty() || botMustNotTap(step)) continue;
        // The first-run language panel: the player reads the names and picks English.
        if (step == "LanguageSet" && labelOf(b->object()) != "English") continue;
        const int rank = botPreference(step);
        const int arg = b->onClick.front().arg.value_or(0);
        // Among day buttons the newest open day; otherwise the topmost (drawn last) wins.
        if (rank < bestRank || (rank == bestRank && (step != "LevelSelect" || arg >= bestArg))) {
            best = b;
            bestRank = rank;
            bestArg = arg;
        }
    }
    for (Button* b : live)
        if (hiresTheCandidate(firstStep(*b))) return hireOrCallNext(b, live);
    return best;
}

Button* AutoPlayer::hireOrCallNext(Button* hire, const std::vector<Button*>& live) const {
    const int day = saved::read(engine_.store(), saved::levelNo) + 1;
    if (candidatesPassed_ >= hiring_.candidatesPassed(day)) return hire;
    for (Button* b : live)
        if (callsTheNextCandidate(firstStep(*b))) return b;
    return hire;  // the last candidate: only the hire is offered
}

void AutoPlayer::tapWhenReady(const std::vector<Button*>& live) {
    Button* wanted = chooseButton(live);
    if (!wanted) {
        aimed_ = nullptr;
        return;
    }
    const double now = engine_.clock().realTime;
    if (wanted != aimed_ || aimedScene_ != engine_.sceneGeneration()) {
        aimed_ = wanted;  // just noticed: tap it a human beat from now
        aimedScene_ = engine_.sceneGeneration();
        tapAt_ = now + beat();
        return;
    }
    if (now + 1e-9 < tapAt_) return;
    if (callsTheNextCandidate(firstStep(*wanted)) &&
        std::any_of(live.begin(), live.end(), [](Button* b) { return hiresTheCandidate(firstStep(*b)); }))
        ++candidatesPassed_;
    engine_.ui().tap(*wanted);
    aimed_ = nullptr;
    lastActionAt_ = now;
}

GameObject* AutoPlayer::zoneTheDayWaitsFor() {
    GameObject* player = scene_.find("player");
    return td::zoneTheDayWaitsFor(engine_, player ? player->transform().position() : Vec3{0.0f});
}

void AutoPlayer::walkToTheDaysZone() {
    GameObject* joystick = scene_.find("joystick");
    const bool controlsShown = joystick && joystick->live();
    if (!controlsShown) {
        if (!walkingTo_.empty()) engine_.input().setExternalStick(Vec2{0.0f});
        walkingTo_.clear();
        return;
    }
    GameObject* zone = zoneTheDayWaitsFor();
    if (!zone) return;
    const double now = engine_.clock().realTime;
    const std::string& target = pathOf(*zone);
    if (target != walkingTo_ || walk_.state() == ScriptedWalk::State::GaveUp ||
        walk_.state() == ScriptedWalk::State::Arrived) {
        if (now < walkRetryAt_) return;
        if (target == walkingTo_ && ++walkFailures_ > 3) {
            runner_.fail("autoplay: cannot walk to " + target);
            return;
        }
        walkingTo_ = target;
        walkRetryAt_ = now + beat();
        if (!walk_.begin(target)) return;
        lastActionAt_ = now;
    }
    walk_.tick();
    if (walk_.state() == ScriptedWalk::State::Walking) lastActionAt_ = now;
}

// The path of the zone walked to, made again only for another zone or a changed world.
const std::string& AutoPlayer::pathOf(const GameObject& zone) {
    if (&zone != pathObject_ || engine_.worldRevision() != pathRevision_) {
        pathObject_ = &zone;
        pathRevision_ = engine_.worldRevision();
        path_ = zone.path();
    }
    return path_;
}

// The day the level-complete panel's button leads to; after the last day that is day 1.
bool AutoPlayer::nextDayHasContent(int dayNumber) {
    const int next = dayNumber >= saved::kDays ? 1 : dayNumber + 1;
    GameObject* root = scene_.find("level" + std::to_string(next));
    return root && root->childCount() > 0;
}

void AutoPlayer::noteDayComplete() {
    DayResult r;
    const std::string day = textOf(scene_, "lvlcompday");
    r.day = day.empty() ? 0 : std::atoi(day.c_str());
    r.gameSeconds = engine_.clock().gameTime - sceneStartGameTime_;
    r.interviews = textOf(scene_, "lvlcompinterview");
    days_.push_back(r);
    std::ostringstream line;
    line.setf(std::ios::fixed);
    line.precision(1);
    line << "bot: day " << r.day << " complete in " << r.gameSeconds << " s game time, "
         << (r.interviews.empty() ? "0" : r.interviews) << " interviews";
    std::cout << line.str() << std::endl;
    if (r.day == saved::kDays) lastDayDone_ = true;
    if (!nextDayHasContent(r.day)) runner_.stop();
}

void AutoPlayer::goHomeAfterTheLastDay() {
    const double now = engine_.clock().realTime;
    if (engine_.sceneName() == "MainMenu") {
        // The menu's start puts the unlock record back where it keeps it; give it its frame.
        const int unlocked = saved::read(engine_.store(), saved::UnlockedLevel);
        if (unlocked >= saved::kDays && now < tapAt_ + kMenuSettles) return;
        const int openDays = std::min(unlocked, saved::kDays - 1) + 1;  // the selection opens no more
        std::cout << "bot: home in the menu after day " << saved::kDays << ", days 1-" << openDays << " open"
                  << std::endl;
        runner_.stop();
        return;
    }
    if (now + 1e-9 < tapAt_) return;
    // The pause menu first, then its way home.
    Button* home = engine_.ui().findButton("HomeBtn");
    Button* pause = engine_.ui().findButton("PauseBtn");
    if (Button* b = home ? home : pause) {
        engine_.ui().tap(*b);
        lastActionAt_ = now;
        tapAt_ = home ? now : now + beat();  // after home: the menu's time to start counts from here
    }
}

void AutoPlayer::beforeFrame() {
    if (!runner_.botOn) return;
    // Only what was on screen in a frame that ran: a full-screen ad hides everything.
    if (!frameRan_) return;
    frameRan_ = false;
    if (engine_.sceneGeneration() != sceneGeneration_) resetSceneState();
    const double now = engine_.clock().realTime;
    if (now - lastActionAt_ > kGiveUpAfter) {
        runner_.fail("autoplay: nothing to do for " + std::to_string(static_cast<int>(kGiveUpAfter)) + " s in scene '" +
                     engine_.sceneName() + "'");
        return;
    }
    if (goingHome_) {
        goHomeAfterTheLastDay();
        return;
    }
    if (dayIsEmpty()) return;
    walkToTheDaysZone();
    // Only what a finger can reach: a button under a panel is not there for a player.
    if (walkingTo_.empty()) tapWhenReady(engine_.ui().reachableButtons());
}

// A day chosen in the menu (a saved game further on than this build's days) whose root holds
// nothing: there is nothing to play, and waiting for it would only end in giving up.
// What it depends on (the saved day, the scene's objects) rarely changes: it is looked at again
// only when one of them has.
bool AutoPlayer::dayIsEmpty() {
    if (engine_.sceneName() != "GamePlay" || !engine_.store()) return false;
    const std::pair seen{engine_.worldRevision(), engine_.store()->revision()};
    if (seen == dayLookedAt_) return false;
    dayLookedAt_ = seen;
    const int day = saved::read(engine_.store(), saved::levelNo) + 1;
    GameObject* root = scene_.find("level" + std::to_string(day));
    if (!root || root->childCount() > 0) return false;
    std::cout << "bot: day " << day << " has nothing to play in this build; stopping" << std::endl;
    pastTheBuildsDays_ = true;
    runner_.stop();
    return true;
}

void AutoPlayer::afterFrame() {
    if (engine_.clock().frame != lastFrame_) {
        frameRan_ = true;
        lastFrame_ = engine_.clock().frame;
    }
    if (!runner_.botOn) return;
    if (engine_.sceneGeneration() != sceneGeneration_) resetSceneState();
    GameObject* panel = scene_.find("LevelComplete");
    const bool shown = panel && panel->live();
    if (shown && !completeSeen_) noteDayComplete();
    completeSeen_ = shown;
}

void AutoPlayer::finish() {
    if (days_.empty()) {
        std::cout << "bot: no day completed\n";
        // Playing was what the run was for: unless the saved game is past this build's days,
        // or the run was there for a picture at a moment of the day, a run that ends before any
        // day is done has failed (a fault said before stays first).
        const bool forAPicture = !runner_.options().screenshot.empty();
        if (!pastTheBuildsDays_ && !forAPicture) runner_.fail("autoplay: the run ended before any day was completed");
        return;
    }
    double total = 0.0;
    for (const auto& d : days_) total += d.gameSeconds;
    std::cout.setf(std::ios::fixed);
    std::cout.precision(1);
    std::cout << "bot: " << days_.size() << " day(s) played, days " << days_.front().day << "-" << days_.back().day
              << ", " << total << " s game time\n";
}

TD_RUNNER_INSTALLER(AutoPlayer, 50) {
    auto part = std::make_unique<AutoPlayer>(runner);
    AutoPlayer* bot = part.get();
    runner.parts.push_back(std::move(part));
    runner.beforeFrame.push_back([bot] { bot->beforeFrame(); });
    runner.afterFrame.push_back([bot] { bot->afterFrame(); });
    runner.onFinish.push_back([bot, &runner] {
        if (runner.botOn || runner.options().bot) bot->finish();
    });
}

}  // namespace td
