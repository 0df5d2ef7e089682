/*
 * Builds a world where the real menu scene runs against fake ad objects. The constructor opens the
 * saved store, loads the shipped texts and lends both to the engine, then adds the ad objects,
 * which outlive scene changes; the destructor takes the loans back. Tests preset keys, start the
 * menu, tap buttons and read labels or recorded steps. A reward travels as a delayed step that
 * checks a saved key before it calls the menu controller.
 */
#include "menu/MenuWorld.h"

#include <unistd.h>
#include <atomic>

#include "game/dialogue/GameTexts.h"
#include "game/dialogue/Languages.h"
#include "platform/Registry.h"
#include "platform/Ui.h"
#include "services/TextTableFile.h"

namespace td::test {

TD_COMPONENT(FakeAdsManager) {
    cls.field("rewardReady", &FakeAdsManager::rewardReady)
        .step("ShowBannerBottom", &FakeAdsManager::ShowBannerBottom)
        .step("ShowMrecBanner", &FakeAdsManager::ShowMrecBanner)
        .step("HideMrecBanner", &FakeAdsManager::HideMrecBanner)
        .step("ShowRewardedAd", &FakeAdsManager::ShowRewardedAd)
        .step("GrantReward", &FakeAdsManager::GrantReward);
}
TD_COMPONENT(FakeAdShowInterstitial) { cls.step("Show_Interstitial", &FakeAdShowInterstitial::Show_Interstitial); }

// Nothing is granted in the call itself: the step is scheduled by its name, so `GrantReward` must
// stay registered above under exactly that string.
void FakeAdsManager::ShowRewardedAd() {
    if (rewardReady) schedule("GrantReward", 1.0);
}

void FakeAdsManager::GrantReward() {
    // The key is read when the reward falls due, not when the ad was requested; an absent key
    // reads as 0 and unlocks nothing.
    if (engine().store()->getInt("rewardvideo", 0) == 2)
        engine().callInstance("MainMenuController", "CompleteMethodUnlockLevel");
}

namespace {

EngineConfig sourceData() {
    EngineConfig config;
    config.dataDir = TD_SOURCE_DATA_DIR;
    return config;
}

std::filesystem::path freshStoreDir() {
    // The process id keeps test processes apart and the counter keeps worlds within one process
    // apart: the first folder ends in `-0`, the next in `-1`.
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("td-menu-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    return dir;
}

}  // namespace

MenuWorld::MenuWorld(const std::string& storeDir)
    : World(sourceData()),
      storeDir_(storeDir.empty() ? freshStoreDir() : std::filesystem::path(storeDir)),
      ownsStoreDir_(storeDir.empty()) {
    store.open(storeDir_.string());
    engine.setStore(&store);

    texts = std::make_unique<TextTables>(
        wordIdTable(), languageFileCodes(), kEnglishIndex, [this](std::string_view line) { engine.log(line); },
        gameTextNames());
    std::vector<std::string> faults;
    texts->load(engine.dataDir() + "/text", faults);
    EXPECT_TRUE(faults.empty()) << faults.front();
    engine.services().provide<Localization>(texts.get());
    analytics = std::make_unique<LocalAnalytics>(engine.trace());
    engine.services().provide<Analytics>(analytics.get());

    GameObject& adObjects = engine.createObject("ads");
    adObjects.keepAcrossScenes();
    ads = &adObjects.add<FakeAdsManager>();
    engine.setInstance("AdsManager", ads);
    engine.setInstance("AdShowInterstitial", &adObjects.add<FakeAdShowInterstitial>());
}

MenuWorld::~MenuWorld() {
    engine.services().provide<Localization>(nullptr);  // the tables go before the engine
    engine.services().provide<Analytics>(nullptr);
    // The store is a member, destroyed before the base class and its engine, so the engine must
    // let go of it first.
    engine.setStore(nullptr);
    std::error_code ec;
    if (ownsStoreDir_) std::filesystem::remove_all(storeDir_, ec);
}

void MenuWorld::preset(const std::string& key, int value) {
    // The write hook is held aside for this one write and put back after it, so the tracing of
    // later writes goes on.
    auto traced = std::move(store.onWrite);
    store.setInt(key, value);
    store.onWrite = std::move(traced);
}

void MenuWorld::preset(const std::string& key, const std::string& value) {
    auto traced = std::move(store.onWrite);
    store.setString(key, value);
    store.onWrite = std::move(traced);
}

void MenuWorld::startMenu() {
    std::vector<SceneError> errors;
    ASSERT_TRUE(engine.loadSceneNow("MainMenu", &errors)) << (errors.empty() ? "" : errors.front().text());
    frames(1);
}

void MenuWorld::goAwayAndBack() {
    load("object dayRoot { }", "GamePlay");
    frames(2);
    startMenu();
}

void MenuWorld::tap(const std::string& buttonName) {
    Button* button = engine.ui().findButton(buttonName);
    ASSERT_NE(button, nullptr) << "no live interactable button " << buttonName;
    engine.ui().tap(*button);
    frames(2);
}

// The lock sits directly under the day's button, which is why the button is found through the
// lock's parent; `dayOpen(3)` looks up `levelLock[3]`.
bool MenuWorld::dayOpen(int index) {
    GameObject& lock = obj("levelLock[" + std::to_string(index) + "]");
    return !lock.activeSelf() && lock.parent()->get<Button>()->interactable();
}

std::string MenuWorld::label(const std::string& name) { return obj(name).get<Text>()->text(); }

std::size_t MenuWorld::stepsNamed(const std::string& step) const { return stepTimes(step).size(); }

// The path depends only on the name and the process, so two of these alive under one name would
// delete each other's files.
SharedStoreDir::SharedStoreDir(const std::string& name)
    : path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
}

SharedStoreDir::~SharedStoreDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

// Load faults are not reported, and an identifier missing from the table gives an empty string. An
// index outside the list makes `at` throw, a negative one included, because the cast turns it into
// a huge number.
std::string shippedText(int languageIndex, const std::string& identifier) {
    TextTable table;
    std::vector<std::string> faults;
    readTextTable(std::string(TD_SOURCE_DATA_DIR) + "/text/" +
                      languageFileCodes().at(static_cast<std::size_t>(languageIndex)) + ".json",
                  table, faults);
    auto it = table.find(identifier);
    return it == table.end() ? std::string{} : it->second;
}

}  // namespace td::test
