// A full-screen ad of the simulated network as a person meets it: what is on screen, how long
// its countdown has left, when it can be closed, when closing pays the reward, and who closes
// it (the player in the window, a simulated person headless, the run itself when scripted).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Trace.h"
#include "services/SimulatedAdNetwork.h"

namespace td::test {
namespace {

// One frame at 60 frames per second. Shown::look converts seconds into this many cover calls, so
// 1.5 s is 90 frames.
constexpr double kFrame = 1.0 / 60;

// One network whose full-screen ads load at once, and what its subscriber heard.
struct Shown {
    // The trace has to keep its events in memory, because coverDetails reads them back after the
    // ad has closed.
    explicit Shown(AdDismissal dismissal, double coverSeconds = 2.0)
        : network(trace, clock, config(coverSeconds), dismissal) {
        trace.keepInMemory(true);
    }
    // Static, so the constructor's initializer list can call it before any member exists. With
    // zero latency a requested ad is ready at the next pump, and coverSeconds sets the length of
    // the countdown.
    static AdNetworkConfig config(double coverSeconds) {
        AdNetworkConfig c;
        for (auto& f : c.formats) f.latency = 0.0;
        c.coverSeconds = coverSeconds;
        return c;
    }
    // Subscribing comes before the load so that no event goes unheard, and the pump between load
    // and show lets the load finish, since only a loaded ad can be shown. The handlers capture
    // this, so a Shown must stay at its address while its network can still call them.
    void show(AdFormat format) {
        AdEventHandlers h;
        h.displayed = [this](const std::string&, const AdInfo&) { heard.push_back("displayed"); };
        h.receivedReward = [this](const std::string&, const AdReward&, const AdInfo&) { heard.push_back("reward"); };
        h.hidden = [this](const std::string&, const AdInfo&) { heard.push_back("hidden"); };
        network.subscribe(this, format, std::move(h));
        network.load(format, "unit");
        network.pump();
        network.show(format, "unit");
        network.pump();
    }
    // Frames of the window while the ad covers the game; false when it lifted before the end.
    bool look(double seconds) {
        // Rounded, not truncated: the division can land just below a whole number and would then
        // lose a frame. Zero seconds gives no frames at all, so look(0.0) returns true without
        // calling cover.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i)
            if (!network.cover(kFrame)) return false;
        return true;
    }
    int count(const std::string& what) const { return static_cast<int>(std::count(heard.begin(), heard.end(), what)); }
    // The detail text of each closing that was traced, in order. A refused tap leaves no such
    // event, so an empty result means that the ad was not closed.
    std::vector<std::string> coverDetails() const {
        std::vector<std::string> out;
        for (const auto& e : trace.events())
            if (e.ev == "ad" && e.get("op") == "cover") out.push_back(e.get("detail"));
        return out;
    }

    // The order of these members matters: trace is built from clock and network is handed both,
    // and members are constructed in the order of their declaration.
    Clock clock;
    Trace trace{clock};
    SimulatedAdNetwork network;
    std::vector<std::string> heard;
};

const char* nameOf(AdFormat f) { return adFormatName(f).data(); }

TEST(AdPresentation, ThePlayersCloseTapIsTakenPerFormatAndOnlyACompletedCountdownPays) {
    struct Case {
        AdFormat format;
        double looked;       // real seconds of window frames before the tap
        double secondsLeft;  // the countdown shown then
        // Also the answer expected from dismiss.
        bool closable;
        // Whether the format pays at all, however long the ad was watched.
        bool rewards;
        bool rewarded;  // the reward arrived
    };
    // The countdown is 2 s here. Interstitial and app-open ads refuse the tap until it has run
    // out, while the two rewarded formats can be closed at any moment and pay only at zero.
    // Looking longer leaves the countdown at zero: 6 s looked at gives 0.0, not -4.
    const Case cases[] = {
        {AdFormat::Interstitial, 1.0, 1.0, false, false, false},
        {AdFormat::Interstitial, 2.0, 0.0, true, false, false},
        {AdFormat::AppOpen, 0.5, 1.5, false, false, false},
        {AdFormat::AppOpen, 6.0, 0.0, true, false, false},
        {AdFormat::Rewarded, 0.0, 2.0, true, true, false},
        {AdFormat::Rewarded, 1.5, 0.5, true, true, false},
        {AdFormat::Rewarded, 2.0, 0.0, true, true, true},
        {AdFormat::RewardedInterstitial, 1.0, 1.0, true, true, false},
        {AdFormat::RewardedInterstitial, 30.0, 0.0, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.format)) + " after " + std::to_string(c.looked) + " s");
        // A new network for each row, so the counts below start from zero.
        Shown s(AdDismissal::Player);
        s.show(c.format);
        ASSERT_TRUE(s.look(c.looked)) << "the window's ad stays however long it is looked at";
        const auto ad = s.network.fullscreen();
        ASSERT_TRUE(ad);
        EXPECT_EQ(ad->format, c.format);
        EXPECT_EQ(ad->unit, "unit");
        // Compared with a tolerance because adding 1/60 many times does not give exact seconds.
        EXPECT_NEAR(ad->secondsLeft, c.secondsLeft, 1e-6);
        EXPECT_EQ(ad->closable, c.closable);
        EXPECT_EQ(ad->rewards, c.rewards);

        EXPECT_EQ(s.network.dismiss(), c.closable);
        EXPECT_EQ(s.network.covering(), !c.closable);
        // A refused tap must change nothing: no hidden event, no traced closing, and the next
        // frame is still covered. The remaining checks concern a closed ad, so the row ends here.
        if (!c.closable) {
            EXPECT_EQ(s.count("hidden"), 0);
            EXPECT_TRUE(s.coverDetails().empty());
            EXPECT_TRUE(s.network.cover(kFrame)) << "a refused tap leaves the game covered";
            continue;
        }
        EXPECT_FALSE(s.network.cover(kFrame)) << "the game runs again";
        EXPECT_EQ(s.count("reward"), c.rewarded ? 1 : 0);
        EXPECT_EQ(s.count("hidden"), 1);
        if (c.rewarded) {
            // The reward has to be heard before the ad is reported hidden. If it never came, the
            // left side would be end() and this check would fail as well.
            EXPECT_LT(std::find(s.heard.begin(), s.heard.end(), "reward"),
                      std::find(s.heard.begin(), s.heard.end(), "hidden"));
        }
        const auto details = s.coverDetails();
        ASSERT_EQ(details.size(), 1u);
        // Searching backwards from position 0 tests for a prefix. What follows it is left open,
        // except for the note on the reward.
        EXPECT_EQ(details[0].rfind("closed by the player after ", 0), 0u) << details[0];
        // The note is expected just where a paying format was closed too soon: a rewarded ad after
        // 1.5 s has it, an interstitial after 2 s does not.
        EXPECT_EQ(details[0].find("no reward") != std::string::npos, c.rewards && !c.rewarded) << details[0];
    }
}

TEST(AdPresentation, NothingShownNothingToClose) {
    Shown s(AdDismissal::Player);
    EXPECT_FALSE(s.network.fullscreen());
    EXPECT_FALSE(s.network.dismiss());
    EXPECT_FALSE(s.network.cover(kFrame));
    // Asking, tapping and running a frame without an ad must leave no trace event either.
    EXPECT_TRUE(s.trace.events().empty());
    // Nor twice: a second tap on a closed ad does nothing.
    s.show(AdFormat::Rewarded);
    EXPECT_TRUE(s.network.dismiss());
    EXPECT_FALSE(s.network.dismiss());
    EXPECT_EQ(s.count("hidden"), 1);
}

TEST(AdPresentation, HeadlessASimulatedPersonClosesEveryFormatAtOnceAfterTwoSeconds) {
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::RewardedInterstitial, AdFormat::AppOpen}) {
        SCOPED_TRACE(nameOf(f));
        Shown s(AdDismissal::Simulated);
        s.show(f);
        EXPECT_TRUE(s.network.fullscreen());
        // A single cover call is enough: the simulated person has closed the ad within it, so the
        // caller never loses a frame to the ad.
        EXPECT_FALSE(s.network.cover(kFrame)) << "the first frame after the show runs";
        EXPECT_FALSE(s.network.fullscreen());
        const bool rewards = f == AdFormat::Rewarded || f == AdFormat::RewardedInterstitial;
        const std::vector<std::string> expected = rewards ? std::vector<std::string>{"displayed", "reward", "hidden"}
                                                          : std::vector<std::string>{"displayed", "hidden"};
        EXPECT_EQ(s.heard, expected);
        EXPECT_EQ(s.coverDetails(), std::vector<std::string>{"closed after 2 s (simulated, no game or real time)"});
        // The 2 s stand only in the traced detail. The clock must not have moved at all, hence the
        // exact comparison.
        EXPECT_EQ(s.clock.realTime, 0.0);
        EXPECT_EQ(s.clock.gameTime, 0.0);
    }
}

TEST(AdPresentation, AScriptedWindowRunClosesTheAdASecondAfterItsCountdown) {
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        SCOPED_TRACE(nameOf(f));
        // With a 3 s countdown the run is due to close the ad at 4 s. Looking for 3.5 s ends
        // between the two moments, when the countdown is over and the ad is still up.
        Shown s(AdDismissal::Scripted, 3.0);
        s.show(f);
        ASSERT_TRUE(s.look(3.5));
        const auto ad = s.network.fullscreen();
        ASSERT_TRUE(ad);
        EXPECT_TRUE(ad->closable) << "the close button is up for a screenshot to see";
        EXPECT_EQ(ad->secondsLeft, 0.0);
        // These 31 frames follow the 210 above and reach one frame past 4 s, which leaves room for
        // rounding in the summed frame times.
        EXPECT_FALSE(s.look(0.5 + kFrame)) << "closed by the run itself";
        EXPECT_FALSE(s.network.covering());
        EXPECT_EQ(s.count("reward"), f == AdFormat::Rewarded ? 1 : 0);
        const auto details = s.coverDetails();
        ASSERT_EQ(details.size(), 1u);
        EXPECT_NE(details[0].find("(scripted run)"), std::string::npos) << details[0];
    }
}

TEST(AdPresentation, NoCountdownMeansClosableAtOnceAndRewardedAtOnce) {
    Shown s(AdDismissal::Player, 0.0);
    // No cover call comes before the tap, so the reward cannot depend on a frame having counted
    // the time down.
    s.show(AdFormat::Rewarded);
    const auto ad = s.network.fullscreen();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->secondsLeft, 0.0);
    EXPECT_TRUE(s.network.dismiss());
    EXPECT_EQ(s.count("reward"), 1);
}

// An ad counts as shown once it is both loaded and visible, in whichever order that happens: the
// banner is made visible first and loaded second, the MREC the other way round.
TEST(AdPresentation, TheShownBannerAndMrecAreTheLoadedVisibleOnes) {
    Shown s(AdDismissal::Player);
    EXPECT_FALSE(s.network.shownBanner());
    s.network.createBanner("b", AdPosition::TopCenter);
    s.network.showBanner("b");
    EXPECT_FALSE(s.network.shownBanner()) << "not loaded yet";
    s.network.pump();
    ASSERT_TRUE(s.network.shownBanner());
    EXPECT_EQ(s.network.shownBanner()->position, AdPosition::TopCenter);
    s.network.hideBanner("b");
    EXPECT_FALSE(s.network.shownBanner());

    s.network.createMRec("m", AdPosition::CenterLeft);
    s.network.pump();
    EXPECT_FALSE(s.network.shownMRec()) << "loaded but not shown";
    s.network.showMRec("m");
    EXPECT_TRUE(s.network.shownMRec());
}

}  // namespace
}  // namespace td::test
