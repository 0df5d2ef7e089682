#pragma once
// The ad break in front of a full-screen interstitial: a panel for a moment (real time, so it
// works while the game is paused), then the interstitial, then the panel goes away. Callers
// can ask for the medium rectangle with it, or in its place when no interstitial is ready.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace td {

class AdShowInterstitial : public Component {
public:
    Ref<GameObject> adShowPanel;
    Ref<GameObject> adShowPanelopen;

    static inline AdShowInterstitial* instance = nullptr;

    void start() override;
    void onDestroy() override;

    void Show_Interstitial(bool mrec);
    void Show_Appopen();

private:
    Routine AdShowing(bool mrec);
    Routine AppoepnShowing();
};

}  // namespace td
