#include "game/flow/LoadingBar.h"
#include "game/ads/AdRequests.h"

#include <cfenv>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(LoadingBar1) { cls.field("percentTxt", &LoadingBar1::percentTxt).field("fillImg", &LoadingBar1::fillImg); }
TD_COMPONENT(LoadingBar) { cls.field("percentTxt", &LoadingBar::percentTxt).field("fillImg", &LoadingBar::fillImg); }

std::string fillPercentText(float fillAmount) {
    const float p = fillAmount * 100.0f;
    // nearbyint rounds in the current mode, which is to-nearest-even unless someone changed it.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const float rounded = std::nearbyint(p);
    std::fesetround(previous);
    return std::to_string(static_cast<long long>(rounded)) + "%";
}

void LoadingBar1::update() {
    if (!bound(percentTxt) || !bound(fillImg)) return;
    std::string text = fillPercentText(fillImg->fillAmount);
    // The same percentage every frame changes nothing on screen; only a new one is written.
    if (text != percentTxt->text()) percentTxt->setText(std::move(text));
}

void LoadingBar::onEnable() { ads::request(engine(), ads::kShowMrecBanner); }

void LoadingBar::onDisable() { ads::request(engine(), ads::kHideMrecBanner); }

}  // namespace td
