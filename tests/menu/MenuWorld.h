#pragma once
// The real MainMenu scene in a test world: the shipped text tables behind the localization
// interface, a saved settings store of its own (traced as `pref`, like a run), the local
// analytics service (not kept on disk: its `analytics` trace events show what the menu sent),
// and stand-ins for the two long-lived ad objects that record the requests the menu makes.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Store.h"
#include "services/LocalAnalytics.h"
#include "services/TextTables.h"
#include "support/World.h"

namespace td::test {

// Stands in for the ad manager: records each request as a step; a rewarded ad, when one is
// "ready", grants its reward a second later through the key `rewardvideo`, as the real
// reward handler does.
class FakeAdsManager : public Component {
public:
    bool rewardReady = true;
    void ShowBannerBottom() {}
    void ShowMrecBanner() {}
    void HideMrecBanner() {}
    void ShowRewardedAd();
    void GrantReward();
};

class FakeAdShowInterstitial : public Component {
public:
    void Show_Interstitial(bool /*mrec*/) {}
};

class MenuWorld : public World {
public:
    // With `storeDir`, the saved store of a run that another world may continue.
    explicit MenuWorld(const std::string& storeDir = {});
    ~MenuWorld();

    // A saved key as an earlier run left it (not part of this run's trace).
    void preset(const std::string& key, int value);
    void preset(const std::string& key, const std::string& value);
    // Loads the MainMenu scene now and runs its first frame (the controller's start).
    void startMenu();
    // Leaves for another scene and comes back, as the home button of a day does.
    void goAwayAndBack();
    void tap(const std::string& buttonName);  // as a finger does, then one more frame

    bool live(const std::string& path) { return obj(path).live(); }
    bool dayOpen(int index);  // the day's button touchable and its lock hidden
    std::string label(const std::string& name);
    int requests(const std::string& step) const { return static_cast<int>(stepsNamed(step)); }
    std::size_t stepsNamed(const std::string& step) const;

    Store store;
    std::unique_ptr<TextTables> texts;
    std::unique_ptr<LocalAnalytics> analytics;
    FakeAdsManager* ads = nullptr;

private:
    std::filesystem::path storeDir_;
    bool ownsStoreDir_;  // a store of its own is removed with it; a shared one outlives it
};

// A save directory that several runs in one test share; gone before and after.
struct SharedStoreDir {
    explicit SharedStoreDir(const std::string& name);
    ~SharedStoreDir();
    std::string str() const { return path.string(); }
    std::filesystem::path path;
};

// The shipped text of an identifier in the language at `index` (read from the file itself).
std::string shippedText(int languageIndex, const std::string& identifier);

}  // namespace td::test
