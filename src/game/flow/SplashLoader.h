#pragma once
// The boot screen: the splash stays 9 seconds, the analytics service starts on the way, then
// the main menu loads in the background and a tap-to-continue button lets it appear.
#include <memory>
#include <string>

#include "game/flow/LoadProgress.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace td {

class SplashLoader : public Component, public LoadProgress {
public:
    std::shared_ptr<AsyncLoad> asyncOperation;
    Ref<GameObject> tapToContinueBtn;
    std::string sceneName;

    void start() override;
    void Gainitialize();
    void AdSub();
    void GameStart();
    void LoadScene(const std::string& scene);
    void TabToContinue();

    float loadProgress() const override { return asyncOperation ? asyncOperation->progress() : 0.0f; }

private:
    Routine LoadAsynchronously();
};

}  // namespace td
