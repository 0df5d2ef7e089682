#pragma once
// A scrolling screen: every 2 s the texture of the renderer's second material moves one row
// down, and after the last row it starts again from the top with the left column. The maths
// is single precision on purpose: the fourth step lands just above 3 (3.0000007) and is shown.
#include "platform/Component.h"

namespace td {

class Material;

class offsetChange : public Component {
public:
    static constexpr float kRowStep = 1.2f;
    static constexpr float kLastRow = 3.0f;
    static constexpr float kRestartRow = 9.0f;

    float indexy = 7.8f;
    float indexx = 0.5f;

    void start() override;
    void MaterialChange();

private:
    Material* screenMaterial() const;
};

}  // namespace td
