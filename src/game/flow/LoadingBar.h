#pragma once
// Progress bars of the loading screens: the fill of an image written as a whole percentage.
// `LoadingBar` also carries the medium-rectangle ad while its object is active.
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace td {

// The percentage shown for a fill amount 0..1: fill x 100 in single precision, to the nearest
// integer, halves to the even one (0.125 -> "12%", 0.375 -> "38%").
std::string fillPercentText(float fillAmount);

class LoadingBar1 : public Component {
public:
    Ref<Text> percentTxt;
    Ref<Image> fillImg;

    void update() override;
};

class LoadingBar : public LoadingBar1 {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace td
