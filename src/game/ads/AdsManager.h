#pragma once
// The game's only contact with the ad mediation SDK. Created with the boot scene, it lives for
// the whole run: it keeps one interstitial and one rewarded ad loaded (retrying failed loads
// with exponential backoff on game time), polls for an app-open ad, places the banner and the
// medium rectangle (MREC), and routes a rewarded ad's reward to the screen that asked for it.
#include <string>

#include "platform/AdSdk.h"
#include "platform/Component.h"

namespace td {

class AdsManager : public Component {
public:
    // Build settings (data/settings.json), filled when the manager is created.
    std::string SdkKey;
    std::string AppOpenAdUnitId, BannerAdUnitId, MRecAdUnitId, InterstitialAdUnitId, RewardedAdUnitId;
    static constexpr const char* RewardedInterstitialAdUnitId = "ENTER_REWARD_INTER_AD_UNIT_ID_HERE";

    static inline AdsManager* instance = nullptr;
    static inline bool rewardonce = false;
    static inline bool adclick = false;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // --- requests of the screens ------------------------------------------------------------
    void ShowInterstitial();
    bool isInterstialReady();
    void ShowRewardedAd();
    void ShowBannerTop();
    void ShowBannerBottom();
    void HideBanner();
    void ToggleBannerVisibility();
    void ShowMrecBanner();
    void HideMrecBanner();
    void ToggleMRecVisibility();
    void ShowAdIfReady();
    void ShowAdIfReadyOnce();
    void LoadAdIfReady();
    void OnAppOpenDismissedEvent(const std::string& adUnitId, const AdInfo& info);

    // --- steps scheduled by name --------------------------------------------------------------
    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadRewardedInterstitialAd();
    void AdclickedFalse();

    // The rewarded interstitial is carried but never started by the game.
    void InitializeRewardedInterstitialAds();
    void ShowRewardedInterstitialAd();

    int retryAttempts(AdFormat format) const;  // consecutive load failures (tests, tools)

private:
    AdSdk* sdk() const;
    void request(std::string_view name, AdFormat format) const;
    void onSdkInitialized();
    void initializeInterstitialAds();
    void initializeRewardedAds();
    void initializeBannerAds();
    void initializeMRecAds();
    void retryLater(int& attempts, void (AdsManager::*loadStep)());
    void showBannerAt(AdPosition position);
    void routeReward();

    bool isBannerShowing = false;
    bool isMRecShowing = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int rewardedInterstitialRetryAttempt = 0;
};

}  // namespace td
