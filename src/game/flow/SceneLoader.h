#pragma once
// The loading screen of the main menu: when first shown it loads the gameplay scene in the
// background; its tap-to-continue button brings an interstitial and lets the scene appear.
#include <memory>

#include "game/flow/LoadProgress.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace td {

class SceneLoader : public Component, public LoadProgress {
public:
    std::shared_ptr<AsyncLoad> asyncOperation;
    Ref<GameObject> tapToContinueBtn;
    Ref<GameObject> loadingTxt;

    void start() override;
    void TabToContinue();

    float loadProgress() const override { return asyncOperation ? asyncOperation->progress() : 0.0f; }

private:
    Routine LoadAsynchronously();
};

}  // namespace td
