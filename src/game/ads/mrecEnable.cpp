// Ties the medium rectangle to a panel: shown while the panel is active, hidden when it goes.
#include "game/ads/AdsManager.h"
#include "platform/Engine.h"
#include "platform/Registry.h"

namespace td {

class mrecEnable : public Component {
public:
    void onEnable() override {
        if (AdsManager::instance) AdsManager::instance->call(&AdsManager::ShowMrecBanner);
    }
    void onDisable() override {
        if (AdsManager::instance) AdsManager::instance->call(&AdsManager::HideMrecBanner);
    }
};

TD_COMPONENT(mrecEnable) {}

}  // namespace td
