/*
 * Undoes the sRGB curve on each channel, weighs the three into a luminance and picks the ring by
 * the ratio of two such luminances.
 */
#include "app/desktop/FocusRing.h"

#include <algorithm>
#include <cmath>

namespace td {

namespace {

float linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float luminance(Vec4 c) { return 0.2126f * linear(c.x) + 0.7152f * linear(c.y) + 0.0722f * linear(c.z); }

}  // namespace

float contrastRatio(Vec4 a, Vec4 b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// On a tie yellow wins, because of the >=.
Vec4 focusRingColor(Vec4 button) {
    return contrastRatio(kFocusYellow, button) >= contrastRatio(kFocusBlue, button) ? kFocusYellow : kFocusBlue;
}

}  // namespace td
