/*
 * Draws the ads from the state in AdOverlay and tells whether a tap hits the close button. Both
 * take their places from adLayout, so the cross that is seen and the area that answers a tap move
 * together. Nothing is kept between frames: what shows depends on the overlay, the screen size and
 * the time passed in. Later shapes cover earlier ones, so each piece is drawn from back to front,
 * and the toast comes last. Coordinates are pixels of the screen the batch was begun with.
 */
#include "app/desktop/AdOverlay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/desktop/AdCreatives.h"
#include "app/desktop/AdLayout.h"
#include "app/desktop/Batch2D.h"
#include "app/desktop/TextRenderer.h"

namespace td {

namespace {

constexpr Vec4 kWhite{1, 1, 1, 1};
constexpr Vec4 kInk{0.15f, 0.17f, 0.22f, 1};

// Callers pass the size already multiplied by the layout's unit; nothing here scales it.
TextStyle style(float size, Vec4 color, bool bold = false, HorizontalAlign h = HorizontalAlign::Center) {
    TextStyle s;
    s.pixelSize = size;
    s.color = color;
    s.bold = bold;
    s.align.horizontal = h;
    return s;
}

bool isRewarded(AdOverlay::Fullscreen kind) {
    return kind == AdOverlay::Fullscreen::Rewarded || kind == AdOverlay::Fullscreen::RewardedInterstitial;
}

// Each arm is a thin rectangle of two triangles along one diagonal, `n` being half its width at
// right angles to it. A radius of 26 gives arms reaching 10.4 pixels each way and 6.24 thick. The
// radius must be above zero, or normalize has no direction to work on.
void drawCross(Vec2 centre, float radius, Vec4 colour, Batch2D& b) {
    const float k = radius * 0.4f, w = radius * 0.12f;
    for (float s : {1.0f, -1.0f}) {
        const Vec2 a = centre + Vec2{-k, -k * s}, z = centre + Vec2{k, k * s};
        const Vec2 d = glm::normalize(z - a), n{-d.y * w, d.x * w};
        b.triangle(a + n, z + n, z - n, colour);
        b.triangle(a + n, z - n, a - n, colour);
    }
}

// Rounds up, so 4.2 reads 5 and the last fraction of a second still reads 1; 0 appears only once
// the time has run out.
std::string wholeSeconds(double s) { return std::to_string(static_cast<int>(std::ceil(s))); }

// The top-right corner: a countdown badge until the ad can be closed, then its close cross;
// a rewarded ad has the cross from the start (dimmed while closing it forfeits the reward)
// and says beside it when the reward is earned.
void drawCorner(const AdOverlay& ads, const AdLayout& l, float u, Batch2D& b, TextRenderer& text) {
    const PixelRect badge{l.closeCentre - Vec2{l.closeRadius}, l.closeCentre + Vec2{l.closeRadius}};
    if (ads.closable) {
        b.circle(l.closeCentre, l.closeRadius, {0, 0, 0, 0.6f});
        // The same test on secondsLeft picks the note below, so the cross turns fully white in the
        // frame the note changes to earned.
        const bool forfeits = isRewarded(ads.fullscreen) && ads.secondsLeft > 0.0;
        drawCross(l.closeCentre, l.closeRadius, forfeits ? Vec4{1, 1, 1, 0.55f} : kWhite, b);
    } else {
        b.circle(l.closeCentre, l.closeRadius, {0, 0, 0, 0.45f});
        text.draw(b, wholeSeconds(ads.secondsLeft), badge, style(24 * u, kWhite, true));
    }
    if (!isRewarded(ads.fullscreen)) return;
    const std::string note =
        ads.secondsLeft > 0.0 ? "Reward in " + wholeSeconds(ads.secondsLeft) + " s" : "Reward earned";
    // The pill is laid out leftwards from the badge. At unit 1 on a 1280-pixel-wide screen the
    // badge starts at x 1210, so the pill runs from 978 to 1198.
    const float right = badge.min.x - 12 * u;
    const PixelRect pill{{right - 220 * u, badge.min.y + 8 * u}, {right, badge.max.y - 8 * u}};
    b.roundedRect(pill, {0, 0, 0, 0.45f}, pill.size().y * 0.5f);
    text.draw(b, note, pill, style(20 * u, kWhite, true));
}

void drawFullscreen(const AdOverlay& ads, Vec2 screen, double realTime, Batch2D& b, TextRenderer& text) {
    const AdCreative* look = creativeFor(ads.fullscreen);
    // A kind without a creative draws nothing at all, not even the corner.
    if (!look) return;
    const float u = adLayout(ads, screen).unit;
    // A vertical gradient in bands, a big friendly "product" and the call to action.
    constexpr int kBands = 24;
    // Dividing by kBands - 1 lets the last band reach the bottom colour exactly. Each band runs
    // one pixel into the next, which is drawn over it, so the soft edges leave no seam. On 720
    // pixels the first spans 0 to 31 and the second starts at 30.
    for (int i = 0; i < kBands; ++i) {
        const float t = static_cast<float>(i) / (kBands - 1);
        const float y0 = screen.y * static_cast<float>(i) / kBands,
                    y1 = screen.y * static_cast<float>(i + 1) / kBands + 1.0f;
        b.roundedRect({{0, y0}, {screen.x, y1}}, glm::mix(look->top, look->bottom, t), 0.0f);
    }
    const Vec2 c{screen.x * 0.5f, screen.y * 0.42f};
    // Swings 8 units either way about every 2.1 seconds; all three parts of the product add the
    // same offset and so move as one.
    const float bounce = static_cast<float>(std::sin(realTime * 3.0)) * 8.0f * u;
    b.circle(c + Vec2{0, bounce}, 110.0f * u, {1, 1, 1, 0.25f});
    b.roundedRect({c + Vec2{-70 * u, -70 * u + bounce}, c + Vec2{70 * u, 70 * u + bounce}}, kWhite, 32 * u);
    b.circle(c + Vec2{0, bounce}, 38 * u, look->bottom);
    text.draw(b, look->headline, {{0, screen.y * 0.62f}, {screen.x, screen.y * 0.72f}}, style(44 * u, kWhite, true));
    const PixelRect cta{{c.x - 150 * u, screen.y * 0.76f}, {c.x + 150 * u, screen.y * 0.76f + 64 * u}};
    b.roundedRect(cta, kWhite, 32 * u);
    text.draw(b, "INSTALL", cta, style(28 * u, look->bottom, true));
    text.draw(b, look->label, {{16 * u, 12 * u}, {300 * u, 44 * u}},
              style(20 * u, {1, 1, 1, 0.85f}, false, HorizontalAlign::Left));

    // Comes last so that the backdrop cannot cover the countdown or cross.
    drawCorner(ads, adLayout(ads, screen), u, b, text);
}

}  // namespace

bool adCloseHit(const AdOverlay& ads, Vec2 screen, Vec2 point) {
    if (!ads.covering() || !ads.closable) return false;
    const AdLayout l = adLayout(ads, screen);
    // The touch area is 30 % wider than the drawn circle, to be easier to hit: a radius of 26
    // accepts taps up to 33.8 pixels from the centre.
    return glm::length(point - l.closeCentre) <= l.closeRadius * 1.3f;
}

void drawAdOverlay(const AdOverlay& ads, Vec2 screen, double realTime, Batch2D& b, TextRenderer& text) {
    const AdLayout l = adLayout(ads, screen);
    const float u = l.unit;
    // A full-screen ad takes the place of the banner and medium rectangle even while their flags
    // stay set.
    if (ads.covering()) {
        drawFullscreen(ads, screen, realTime, b, text);
    } else {
        if (ads.bannerVisible) {
            const PixelRect r{l.bannerMin, l.bannerMax};
            b.roundedRect(r, {0.97f, 0.97f, 0.98f, 1}, 0.0f);
            // The icon is a square as wide as the banner is high, and the text box is measured
            // from it. In a 728 x 54 banner the icon ends at 54, the text runs from 66 to 598 and
            // the button from 608 to 716.
            b.roundedRect({r.min, {r.min.x + r.size().y, r.max.y}}, {0.3f, 0.6f, 0.95f, 1}, 0.0f);
            text.draw(b, "Pocket Farm - play free now",
                      {{r.min.x + r.size().y + 12 * u, r.min.y}, {r.max.x - 130 * u, r.max.y}},
                      style(22 * u, kInk, true, HorizontalAlign::Left));
            const PixelRect cta{{r.max.x - 120 * u, r.min.y + 10 * u}, {r.max.x - 12 * u, r.max.y - 10 * u}};
            b.roundedRect(cta, {0.3f, 0.6f, 0.95f, 1}, 8 * u);
            text.draw(b, "OPEN", cta, style(18 * u, kWhite, true));
            text.draw(b, "Ad", {r.min + Vec2{2 * u, 1 * u}, r.min + Vec2{30 * u, 18 * u}}, style(12 * u, kWhite, true));
        }
        if (ads.mrecVisible) {
            const PixelRect r{l.mrecMin, l.mrecMax};
            // The shadow goes first, 6 units lower, so that only its soft rim shows around the
            // card.
            b.roundedRect({r.min + Vec2{0, 6 * u}, r.max + Vec2{0, 6 * u}}, {0, 0, 0, 0.2f}, 10 * u, 14 * u);
            b.roundedRect(r, {0.98f, 0.98f, 0.99f, 1}, 6 * u);
            const PixelRect art{r.min + Vec2{10 * u}, {r.max.x - 10 * u, r.min.y + 150 * u}};
            b.roundedRect(art, {0.98f, 0.6f, 0.3f, 1}, 6 * u);
            b.circle(art.center(), 40 * u, kWhite);
            text.draw(b, "Pocket Farm", {{r.min.x, art.max.y + 6 * u}, {r.max.x, art.max.y + 40 * u}},
                      style(24 * u, kInk, true));
            const PixelRect cta{{r.min.x + 60 * u, r.max.y - 46 * u}, {r.max.x - 60 * u, r.max.y - 10 * u}};
            b.roundedRect(cta, {0.3f, 0.6f, 0.95f, 1}, 18 * u);
            text.draw(b, "INSTALL", cta, style(18 * u, kWhite, true));
            text.draw(b, "Ad", {r.min + Vec2{12 * u, 12 * u}, r.min + Vec2{44 * u, 30 * u}},
                      style(13 * u, kWhite, true));
        }
    }
    // Outside the branch above, so a toast also shows over a full-screen ad.
    if (!ads.toastText.empty() && ads.toastSecondsLeft > 0.0) {
        // Fades out over its last moments, as a phone's toast does.
        constexpr double kToastFade = 0.3;
        // Full strength until 0.3 seconds remain, then falling evenly: 0.15 left gives 0.5.
        // Background and text share it and fade together.
        const float alpha = static_cast<float>(std::min(1.0, ads.toastSecondsLeft / kToastFade));
        const float width = std::min(screen.x * 0.8f, 640.0f * u);
        // At unit 1 on 720 pixels the call to action ends at 611.2 and the toast starts at 636.
        const float top = screen.y - 84.0f * u;  // below a full-screen ad's call to action
        const PixelRect r{{(screen.x - width) * 0.5f, top}, {(screen.x + width) * 0.5f, top + 56 * u}};
        b.roundedRect(r, {0.12f, 0.13f, 0.16f, 0.88f * alpha}, 28 * u);
        text.draw(b, ads.toastText, r.inset(10 * u), style(22 * u, {1, 1, 1, alpha}));
    }
    // Sends what is still queued to GL, so anything drawn after this call lands on top of the ads.
    b.flush();
}

}  // namespace td
