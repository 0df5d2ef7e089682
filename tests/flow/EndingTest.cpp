// The ending after day 20: day 20's Next leads through it to day 1 with the saved keys the step
// to the next day writes; it can be skipped; the main menu offers it again once it was seen,
// and not before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "flow/GameRun.h"
#include "game/dialogue/Utf16Steps.h"
#include "game/flow/EndingScript.h"
#include "game/state/Hires.h"
#include "game/state/SavedKeys.h"
#include "game/state/TeamAtTheEnd.h"
#include "platform/Camera.h"
#include "platform/Localization.h"
#include "platform/MeshRenderer.h"
#include "support/TempStore.h"

namespace td::test {
namespace {

// The index in the trace of the first event of a kind whose field `key` has `value`, from
// `from` on; the trace's size when there is none.
std::size_t firstAt(const GameRun& run, const std::string& ev, const std::string& key, const std::string& value,
                    std::size_t from = 0) {
    const auto& t = run.trace();
    for (std::size_t i = from; i < t.size(); ++i)
        if (t[i].ev == ev && t[i].get(key) == value) return i;
    return t.size();
}

std::size_t loadsOf(const GameRun& run, const std::string& scene) {
    std::size_t n = 0;
    for (const auto& e : run.where("scene", "name", scene)) n += e.get("op") == "load";
    return n;
}

// Runs frames until the scene is `scene` (or `limit` real seconds have passed).
bool runUntilScene(GameRun& run, const std::string& scene, double limit) {
    for (double waited = 0.0; waited < limit; waited += 0.25) {
        if (run.engine().sceneName() == scene && !run.engine().sceneSwitchPending()) return true;
        run.run(0.25);
    }
    return run.engine().sceneName() == scene;
}

TEST(Ending, DayTwentyPlayedThroughItsNextShowsTheEndingAndThenDayOne) {
    GameRun run({"--start", "GamePlay", "--day", "20", "--bot", "--seed", "7"});
    ASSERT_TRUE(run.ok());
    ASSERT_TRUE(runUntilScene(run, std::string(ending::kScene), 120.0));
    ASSERT_TRUE(runUntilScene(run, "GamePlay", ending::totalSeconds() + 5.0));
    run.run(0.5);

    // The step to the next day, as on every day: the day-20 completion event, then Next
    // stores day 1 and leaves video mode; only the load in between is the ending's.
    const auto completion = run.where("analytics", "status", "complete");
    ASSERT_EQ(completion.size(), 1u);
    EXPECT_EQ(completion[0].get("name2"), "Level_No19");
    const std::size_t next = firstAt(run, "step", "name", "NextLevel");
    const std::size_t day1Stored = firstAt(run, "pref", "key", "levelNo", next);
    const std::size_t endingLoad = firstAt(run, "scene", "name", std::string(ending::kScene), next);
    const std::size_t videoOff = firstAt(run, "pref", "key", "watchvideovalue", next);
    ASSERT_LT(next, run.trace().size());
    EXPECT_EQ(run.trace()[day1Stored].get("value"), "0");
    EXPECT_LT(day1Stored, endingLoad);
    EXPECT_LT(endingLoad, videoOff);
    EXPECT_EQ(run.trace()[videoOff].get("value"), "false");
    EXPECT_EQ(run.where("touch", "obj", "nextBtn").size(), 1u);

    // The shots in the timetable's order, each for its time, then the load of day 1 with the
    // interstitial of the step to the next day, which the ending came before.
    std::size_t at = endingLoad;
    double previous = -1.0;
    for (const auto& shot : ending::kShots) {
        SCOPED_TRACE(std::string(shot.name));
        const auto shown = run.activations(std::string(shot.name));
        ASSERT_EQ(shown.size(), 1u);
        const std::size_t i = firstAt(run, "active", "obj", std::string(shot.name), at);
        ASSERT_LT(i, run.trace().size());
        at = i;
        if (previous >= 0.0) {
            EXPECT_GT(shown[0], previous);
        }
        previous = shown[0];
    }
    const auto first = run.activations(std::string(ending::kShots.front().name));
    const auto over = run.stepTimes("EndingOver");
    ASSERT_EQ(over.size(), 1u);
    EXPECT_NEAR(over[0] - first[0], ending::totalSeconds(), 0.05);
    for (std::size_t s = 0; s < ending::kLines; ++s) {
        const auto& shot = ending::kShots[s];
        EXPECT_EQ(run.where("audio", "clip", "voice/" + std::string(shot.line)).size(), 1u) << shot.line;
    }
    const std::size_t overAt = firstAt(run, "step", "name", "EndingOver");
    const std::size_t day1Load = firstAt(run, "scene", "name", "GamePlay", overAt);
    const std::size_t interstitial = firstAt(run, "ad", "detail", "Show_Interstitial(false)", endingLoad);
    EXPECT_LT(overAt, day1Load);
    EXPECT_LT(day1Load, interstitial);
    EXPECT_LT(interstitial, run.trace().size());
    std::size_t interstitials = 0;
    for (std::size_t i = endingLoad; i < run.trace().size(); ++i)
        interstitials += run.trace()[i].ev == "ad" && run.trace()[i].get("detail") == "Show_Interstitial(false)";
    EXPECT_EQ(interstitials, 1u) << "one interstitial on the way, after the ending rather than over it";
    EXPECT_EQ(loadsOf(run, "GamePlay"), 2u);
    EXPECT_EQ(run.store().getInt("levelNo", -1), 0);
    EXPECT_EQ(run.store().getInt("endingSeen", 0), 1);
    EXPECT_GE(firstAt(run, "active", "obj", "level1", day1Load), day1Load);
    EXPECT_LT(firstAt(run, "active", "obj", "level1", day1Load), run.trace().size()) << "day 1 begins";
}

// The people on the team stand in the office, wearing their looks at work, and are named in
// the credits in joining order: the hires of days 2, 4, 6 (with the boss's second), 14 and 18
// as saved, the story's hire where the saved value names nobody who could be hired that day.
struct SavedTeam {
    const char* name;
    std::vector<std::string> saved;  // --pref KEY=VALUE
    std::vector<std::string> team;   // in joining order
    std::vector<std::string> credits;
};

const SavedTeam kSavedTeams[] = {
    {"NothingSaved",
     {},
     {"jack", "freya", "harry", "lilly", "sophie", "maya"},
     {"Jack Miller · Design", "Freya Lund · Design", "Harry Brooks · Development", "Lilly Chen · Development",
      "Sophie Clarke · Design", "Maya Patel · Quality Assurance"}},
    {"OliverLillyTom",
     {"hiredOnDay2=jack", "hiredOnDay4=oliver", "hiredOnDay6=lilly", "hiredOnDay14=sophie", "hiredOnDay18=tom"},
     {"jack", "oliver", "lilly", "ben", "sophie", "tom"},
     {"Jack Miller · Design", "Oliver Grant · Design", "Lilly Chen · Development", "Ben Carter · Development",
      "Sophie Clarke · Design", "Tom Baker · Quality Assurance"}},
    {"LucasNoahSam",
     {"hiredOnDay4=lucas", "hiredOnDay6=noah", "hiredOnDay18=sam"},
     {"jack", "lucas", "noah", "harry", "sophie", "sam"},
     {"Jack Miller · Design", "Lucas Weber · Design", "Noah Kim · Development", "Harry Brooks · Development",
      "Sophie Clarke · Design", "Sam Okafor · Quality Assurance"}},
    {"BenNina",
     {"hiredOnDay6=ben", "hiredOnDay18=nina"},
     {"jack", "freya", "ben", "noah", "sophie", "nina"},
     {"Jack Miller · Design", "Freya Lund · Design", "Ben Carter · Development", "Noah Kim · Development",
      "Sophie Clarke · Design", "Nina Petrova · Quality Assurance"}},
    // One who could only be sent away, a name in the wrong case, one the day cannot hire, one of
    // another day, a stray space: each reads as the story's hire, the others keep theirs.
    {"BadValuesFallBack",
     {"hiredOnDay2=daniel", "hiredOnDay4=Oliver", "hiredOnDay6=harry", "hiredOnDay14=maya", "hiredOnDay18=nina "},
     {"jack", "freya", "harry", "lilly", "sophie", "maya"},
     {"Jack Miller · Design", "Freya Lund · Design", "Harry Brooks · Development", "Lilly Chen · Development",
      "Sophie Clarke · Design", "Maya Patel · Quality Assurance"}},
    {"OneBadAmongGood",
     {"hiredOnDay4=emma", "hiredOnDay6=noah", "hiredOnDay18=tom"},
     {"jack", "freya", "noah", "harry", "sophie", "tom"},
     {"Jack Miller · Design", "Freya Lund · Design", "Noah Kim · Development", "Harry Brooks · Development",
      "Sophie Clarke · Design", "Tom Baker · Quality Assurance"}},
};

// The ending's scene and every language hold someone for each of these: all a saved game can
// put on the team (day 6's first, Harry, only as the story's hire or the boss's second), and
// none of those who can only be sent away.
TEST(Ending, EveryoneWhoCanBeOnTheTeamHasAFigureAndACreditText) {
    const std::vector<std::string_view> everyone = everyoneWhoCanBeOnTheTeam();
    EXPECT_EQ(everyone, (std::vector<std::string_view>{"jack", "oliver", "lucas", "freya", "harry", "lilly", "ben",
                                                       "noah", "sophie", "maya", "tom", "nina", "sam"}));
    EXPECT_EQ(creditTextOf("oliver"), "creditOliver");
    EXPECT_EQ(creditTexts().size(), everyone.size());
}

std::vector<std::string> materialsOf(const GameObject& figure) {
    std::vector<std::string> names;
    if (const auto* body = figure.get<MeshRenderer>())
        for (const Material* m : body->materials) names.push_back(m ? m->name() : "(none)");
    return names;
}

TEST(Ending, ShowsTheTeamAtTheEndInTheOfficeAndTheCredits) {
    for (const SavedTeam& c : kSavedTeams) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"--start", std::string(ending::kScene)};
        for (const std::string& pref : c.saved) args.insert(args.end(), {"--pref", pref});
        GameRun run(args);
        ASSERT_TRUE(run.ok());
        run.run(0.5);
        ASSERT_EQ(run.engine().sceneName(), std::string(ending::kScene));

        std::vector<std::string> team;
        for (const TeamMember& m : teamAtTheEnd(&run.store())) team.emplace_back(m.person);
        EXPECT_EQ(team, c.team);

        // In the office: exactly the team, each in their look at work.
        GameObject* figures = run.engine().find("gathering/team");
        ASSERT_NE(figures, nullptr);
        std::vector<std::string> standing;
        for (const auto& figure : figures->children())
            if (figure->live()) standing.push_back(figure->name());
        std::vector<std::string> expected = c.team;
        std::sort(expected.begin(), expected.end());
        std::sort(standing.begin(), standing.end());
        EXPECT_EQ(standing, expected);
        for (const std::string& person : c.team) {
            const GameObject* figure = run.engine().find("gathering/team/" + person);
            ASSERT_NE(figure, nullptr) << person;
            const hires::Candidate* candidate = hires::candidate(person);
            ASSERT_NE(candidate, nullptr) << person;
            EXPECT_EQ(materialsOf(*figure), std::vector<std::string>(candidate->look.begin(), candidate->look.end()))
                << person;
        }

        // In the credits, in joining order.
        for (std::size_t i = 0; i < c.credits.size(); ++i) {
            const auto lines = run.where("text", "obj", "credit" + std::to_string(i + 1));
            ASSERT_FALSE(lines.empty()) << i;
            EXPECT_EQ(lines.back().get("text"), c.credits[i]) << i;
        }
    }
}

// Whatever the saved hires, the six stand apart from each other and from the HR manager, the
// boss and the designer, and all of them within the team's shot, feet to head.
TEST(Ending, EveryTeamASavedGameCanBringStandsApartAndInTheTeamsShot) {
    GameRun run({"--start", std::string(ending::kScene)});
    ASSERT_TRUE(run.ok());
    run.run(0.5);
    const GameObject* view = run.engine().find("shots/shotTeam/view");
    ASSERT_NE(view, nullptr);
    const Camera* camera = view->get<Camera>();
    ASSERT_NE(camera, nullptr);
    const Mat4 toScreen = camera->projection(16.0f / 9.0f) * camera->view();
    auto inShot = [&](Vec3 at) {
        const Vec4 clip = toScreen * Vec4(at, 1.0f);
        if (clip.w <= 0.0f) return false;
        const float x = clip.x / clip.w, y = clip.y / clip.w;
        return x > -0.95f && x < 0.95f && y > -0.95f && y < 0.95f;
    };
    constexpr float kHeadHeight = 1.8f;
    constexpr float kApart = 0.9f;  // two shoulders' width between two people's middles

    const std::vector<const hires::HiringDay*> days = {hires::hiringDay(4), hires::hiringDay(6), hires::hiringDay(18)};
    std::size_t teams = 0;
    for (std::string_view day4 : hires::hireable(*days[0]))
        for (std::string_view day6 : hires::hireable(*days[1]))
            for (std::string_view day18 : hires::hireable(*days[2])) {
                for (const bool story : {false, true}) {
                    TempStore saved;
                    if (!story) {
                        saved::write(&saved.store, saved::hiredOnDay4, day4);
                        saved::write(&saved.store, saved::hiredOnDay6, day6);
                        saved::write(&saved.store, saved::hiredOnDay18, day18);
                    }
                    std::vector<const GameObject*> people = {run.engine().find("gathering/hrManager"),
                                                             run.engine().find("gathering/boss"),
                                                             run.engine().find("gathering/designer")};
                    for (const TeamMember& m : teamAtTheEnd(&saved.store))
                        people.push_back(run.engine().find("gathering/team/" + std::string(m.person)));
                    ++teams;
                    const std::string which =
                        story ? std::string("the story's")
                              : std::string(day4) + " " + std::string(day6) + " " + std::string(day18);
                    for (std::size_t i = 0; i < people.size(); ++i) {
                        ASSERT_NE(people[i], nullptr) << which << " #" << i;
                        const Vec3 feet = people[i]->transform().position();
                        EXPECT_TRUE(inShot(feet) && inShot(feet + Vec3(0, kHeadHeight, 0)))
                            << which << ": " << people[i]->name() << " outside the shot";
                        for (std::size_t j = 0; j < i; ++j) {
                            const Vec3 d = feet - people[j]->transform().position();
                            EXPECT_GE(std::hypot(d.x, d.z), kApart)
                                << which << ": " << people[i]->name() << " inside " << people[j]->name();
                        }
                    }
                }
            }
    EXPECT_EQ(teams, 2u * 3u * 3u * 3u);
}

// Skipping leaves at once for the day Next stored, with the same interstitial, whenever it is
// pressed; pressed twice in one frame it is taken once.
TEST(Ending, SkipLeavesForDayOneAtOnceAndOnlyOnce) {
    struct Case {
        const char* name;
        double after;  // real seconds into the ending
        int presses;   // in the same frame
        bool lastCardShown;
    };
    const Case cases[] = {
        {"AtTheFirstShot", 1.0, 1, false},
        {"DuringTheCredits", ending::totalSeconds() - 3.0, 1, true},
        {"TwiceInOneFrame", 10.0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun run({"--start", "GamePlay", "--day", "20", "--pref", "UnlockedLevel=19"});
        ASSERT_TRUE(run.ok());
        run.run(1.0);
        run.call("LevelControl", "LevelCompleteFunction");
        ASSERT_TRUE(run.tap("nextBtn"));
        run.run(c.after);
        ASSERT_EQ(run.engine().sceneName(), std::string(ending::kScene));
        if (c.presses == 1)
            ASSERT_TRUE(run.tap("skipEndingBtn"));
        else
            for (int i = 0; i < c.presses; ++i) run.call("EndingControl", "SkipEnding");
        run.run(0.5);
        EXPECT_EQ(run.engine().sceneName(), "GamePlay");
        EXPECT_EQ(run.stepTimes("SkipEnding").size(), static_cast<std::size_t>(c.presses));
        EXPECT_TRUE(run.stepTimes("EndingOver").empty());
        EXPECT_EQ(loadsOf(run, "GamePlay"), 2u);
        EXPECT_EQ(run.where("ad", "detail", "Show_Interstitial(false)").size(), 1u);
        EXPECT_EQ(run.store().getInt("levelNo", -1), 0);
        EXPECT_EQ(run.store().getInt("UnlockedLevel", -1), 20);
        EXPECT_EQ(run.store().getInt("endingSeen", 0), 1) << "skipped is seen: the menu offers it again";
        EXPECT_EQ(run.activations("creditsThanks").size(), c.lastCardShown ? 1u : 0u);
    }
}

// The menu's button to the ending is there only once the ending was seen; it opens the ending,
// which then leads back to the menu, watched to its end or skipped, and leaves the day to play
// and video mode as they were.
TEST(Ending, TheMenuOffersItAgainOnlyOnceItWasSeen) {
    {
        GameRun fresh({"--start", "MainMenu"});
        ASSERT_TRUE(fresh.ok());
        fresh.run(1.0);
        EXPECT_FALSE(fresh.engine().find("endingBtn")->live()) << "not seen yet";
    }
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "watched");
        GameRun run({"--start", "GamePlay", "--day", "20", "--pref", "onetimereview=1"});
        ASSERT_TRUE(run.ok());
        run.run(1.0);
        run.call("LevelControl", "LevelCompleteFunction");
        ASSERT_TRUE(run.tap("nextBtn"));
        run.run(1.0);
        ASSERT_TRUE(run.tap("skipEndingBtn"));
        run.run(8.0);  // day 1, after the interstitial on the way to it
        ASSERT_EQ(run.engine().sceneName(), "GamePlay");
        run.call("LevelControl", "HomeBtn");
        run.run(1.0);
        ASSERT_EQ(run.engine().sceneName(), "MainMenu");
        // The first-run language panel is shown once a run; choose and close it.
        if (run.engine().find("oneTimeLanguage")->live()) {
            ASSERT_TRUE(run.tap("languageBtn[1]"));
            run.run(0.5);
        }
        const auto reachable = run.engine().ui().reachableButtons();
        EXPECT_TRUE(std::any_of(reachable.begin(), reachable.end(), [](const Button* b) {
            return b->object().name() == "endingBtn";
        })) << "seen: the menu offers it, in reach";
        const std::size_t before = loadsOf(run, "GamePlay");
        ASSERT_TRUE(run.tap("endingBtn"));
        run.run(0.5);
        ASSERT_EQ(run.engine().sceneName(), std::string(ending::kScene));
        // The menu's medium rectangle goes before the ending; the banner moves to the top,
        // clear of the captions.
        const std::size_t touched = firstAt(run, "touch", "obj", "endingBtn");
        const std::size_t opened = firstAt(run, "scene", "name", std::string(ending::kScene), touched);
        EXPECT_LT(firstAt(run, "ad", "detail", "HideMrecBanner", touched), opened);
        EXPECT_LT(firstAt(run, "ad", "detail", "ShowBannerTop", opened), run.trace().size());
        if (skip)
            ASSERT_TRUE(run.tap("skipEndingBtn"));
        else
            run.run(ending::totalSeconds());
        run.run(1.0);
        EXPECT_EQ(run.engine().sceneName(), "MainMenu");
        EXPECT_EQ(loadsOf(run, "GamePlay"), before) << "no day is loaded";
        EXPECT_EQ(run.store().getInt("levelNo", -1), 0);
        EXPECT_EQ(run.where("ad", "detail", "Show_Interstitial(false)").size(), 1u)
            << "only the one of the step from day 20 to day 1";
        EXPECT_TRUE(run.engine().find("endingBtn")->live()) << "and offers it again";
    }
}

// Every language's closing lines fit their shots: read at the boxes' pace, their voice over,
// before the next shot.
TEST(Ending, EveryLanguagesLinesFitTheirShots) {
    GameRun run({"--start", "MainMenu"});
    ASSERT_TRUE(run.ok());
    Localization* texts = run.engine().services().get<Localization>();
    ASSERT_NE(texts, nullptr);
    ASSERT_EQ(texts->languageCount(), 10);
    for (int language = 0; language < texts->languageCount(); ++language) {
        ASSERT_TRUE(texts->selectLanguage(language));
        for (std::size_t s = 0; s < ending::kLines; ++s) {
            const auto& shot = ending::kShots[s];
            const std::string text = texts->textOf(shot.line);
            ASSERT_FALSE(text.empty()) << language << " " << shot.line;
            const std::size_t units = utf16Length(text);
            EXPECT_TRUE(ending::lineFitsItsShot(units, shot)) << language << " " << shot.line << ": " << units;
        }
    }
}

}  // namespace
}  // namespace td::test
