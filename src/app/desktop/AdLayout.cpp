/*
 * Turns the overlay's state and a screen size into pixel rectangles, holding nothing between
 * calls, so drawing and hit-testing get the same places from the same input.
 */
#include "app/desktop/AdLayout.h"

#include <algorithm>

namespace td {

AdLayout adLayout(const AdOverlay& ads, Vec2 screen) {
    const float u = referenceScale(screen, {1280.0f, 720.0f});
    AdLayout l{};
    l.unit = u;
    // A 728x90 banner scaled to the screen (60 % of its height), centred.
    const Vec2 banner{std::min(screen.x, 728.0f * u), 90.0f * u * 0.6f};
    // With a unit of 1 on a 1280 x 720 screen the banner is 728 x 54, so it starts at x 276 and,
    // at the bottom, at y 666.
    const float top = ads.bannerPosition == AdOverlay::BannerPosition::Top ? 0.0f : screen.y - banner.y;
    l.bannerMin = {(screen.x - banner.x) * 0.5f, top};
    l.bannerMax = l.bannerMin + banner;
    const Vec2 mrec{300.0f * u, 250.0f * u};
    const Vec2 middle = (screen - mrec) * 0.5f;
    switch (ads.mrecPosition) {
        case AdPosition::CenterLeft:
            l.mrecMin = {0.0f, middle.y};
            break;
        case AdPosition::TopCenter:
            l.mrecMin = {middle.x, 0.0f};
            break;
        case AdPosition::BottomCenter:
            l.mrecMin = {middle.x, screen.y - mrec.y};
            break;
        case AdPosition::Centered:
            l.mrecMin = middle;
            break;
    }
    l.mrecMax = l.mrecMin + mrec;
    l.closeRadius = 26.0f * u;
    // The centre lies 44 units in from both edges; less the radius of 26, that leaves 18 units of
    // margin.
    l.closeCentre = {screen.x - 44.0f * u, 44.0f * u};
    return l;
}

}  // namespace td
