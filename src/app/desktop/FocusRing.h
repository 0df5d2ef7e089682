#pragma once
// The colour of the ring round the button the keyboard or a pad has focused: the game's
// yellow, or a deep blue where the button is itself yellow or pale, so the ring never melts
// into the button it marks (the pause and fast-forward buttons are yellow).
#include "platform/Math.h"

namespace td {

inline constexpr Vec4 kFocusYellow{1.0f, 0.83f, 0.25f, 1.0f};
inline constexpr Vec4 kFocusBlue{0.05f, 0.1f, 0.38f, 1.0f};

// The contrast ratio of two colours (1 to 21) as the web's accessibility guidelines count it,
// from their relative luminance; alpha is not counted.
float contrastRatio(Vec4 a, Vec4 b);

// Of the two ring colours, the one that stands out more against `button`'s colour.
Vec4 focusRingColor(Vec4 button);

}  // namespace td
