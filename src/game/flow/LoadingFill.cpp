// Drives a progress bar's image from a loader's pending scene load: the bar is full when the
// scene is ready and waits for the tap (progress 0.9), so the player sees 100% at the button.
#include <algorithm>

#include "game/flow/LoadProgress.h"
#include "platform/Engine.h"
#include "platform/Registry.h"
#include "platform/Ui.h"

namespace td {

class LoadingFill : public Component {
public:
    Ref<GameObject> loader;  // the object carrying the SplashLoader or SceneLoader

    void update() override {
        if (!bound(loader)) return;
        auto* source = loader->get<LoadProgress>();
        auto* image = object().get<Image>();
        if (!source || !image) {
            engine().warnOnce(this, "LoadingFill on " + object().path() + " needs an Image and a loader");
            return;
        }
        image->fillAmount = std::clamp(source->loadProgress() / 0.9f, 0.0f, 1.0f);
    }
};

TD_COMPONENT(LoadingFill) { cls.field("loader", &LoadingFill::loader); }

}  // namespace td
