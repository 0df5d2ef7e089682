/*
 * Draws icons out of simple batch shapes instead of pictures. The switches are drawn on their own
 * and return early; the other kinds get a rounded tile first, then marks in a contrasting ink, and
 * on some of them details in the tile's colour that look cut out of the ink. The order of the
 * calls within an icon therefore matters. Positions are offsets from the rectangle's centre, with
 * y growing downwards, and scale with its shorter side.
 */
#include "app/desktop/SpriteIcons.h"

#include <algorithm>
#include <cmath>

namespace td {

namespace {

// The weights add up to 1, so white gives 1 and black 0.
float luminance(Vec4 c) { return 0.3f * c.x + 0.59f * c.y + 0.11f * c.z; }

}  // namespace

void drawIcon(Batch2D& b, IconKind kind, const PixelRect& r, Vec4 color) {
    const Vec2 size = r.size();
    const float s = std::min(size.x, size.y);
    const Vec2 c = r.center();
    const float radius = s * 0.22f;
    if (kind == IconKind::SwitchOn || kind == IconKind::SwitchOff) {
        // A sliding switch: green with the knob right when on, grey with it left when off.
        const bool on = kind == IconKind::SwitchOn;
        // The pill is twice as wide as it is high. A box of 100 by 40 gives h = 40, a pill 80
        // wide, and a knob of radius 16 centred 20 from its end, which leaves a rim of 4.
        const float h = std::min(size.y, size.x * 0.55f);
        const PixelRect pill{{c.x - h, c.y - h * 0.5f}, {c.x + h, c.y + h * 0.5f}};
        // Only the alpha of `color` is used for a switch, so it still fades with its image.
        const Vec4 track = on ? Vec4{0.3f, 0.78f, 0.45f, color.w} : Vec4{0.62f, 0.64f, 0.68f, color.w};
        b.roundedRect(pill, track, h * 0.5f);
        b.circle({on ? pill.max.x - h * 0.5f : pill.min.x + h * 0.5f, c.y}, h * 0.4f, {1, 1, 1, color.w});
        return;
    }
    b.roundedRect(r, color, radius);
    if (kind == IconKind::None) return;
    // Light tiles get dark ink and the others white: a white tile has luminance 1, a pure blue one
    // 0.11.
    const Vec4 ink = luminance(color) > 0.55f ? Vec4{0.18f, 0.2f, 0.26f, color.w} : Vec4{1, 1, 1, color.w};
    // The tile's shorter side is ten units, so offsets have to stay under 5 to remain inside it.
    const float u = s * 0.1f;  // one "unit" of the icon grid
    switch (kind) {
        case IconKind::Pause:
            b.roundedRect({c + Vec2{-2.5f * u, -3 * u}, c + Vec2{-0.8f * u, 3 * u}}, ink, u * 0.4f);
            b.roundedRect({c + Vec2{0.8f * u, -3 * u}, c + Vec2{2.5f * u, 3 * u}}, ink, u * 0.4f);
            break;
        case IconKind::Play:
            b.triangle(c + Vec2{-2 * u, -3 * u}, c + Vec2{3 * u, 0}, c + Vec2{-2 * u, 3 * u}, ink);
            break;
        case IconKind::FastForward:
            b.triangle(c + Vec2{-3.5f * u, -2.5f * u}, c + Vec2{0, 0}, c + Vec2{-3.5f * u, 2.5f * u}, ink);
            b.triangle(c + Vec2{0, -2.5f * u}, c + Vec2{3.5f * u, 0}, c + Vec2{0, 2.5f * u}, ink);
            break;
        case IconKind::Home:
            b.triangle(c + Vec2{-3.5f * u, -0.5f * u}, c + Vec2{0, -3.5f * u}, c + Vec2{3.5f * u, -0.5f * u}, ink);
            b.roundedRect({c + Vec2{-2.4f * u, -0.6f * u}, c + Vec2{2.4f * u, 3 * u}}, ink, u * 0.3f);
            // The door: the tile's colour over the ink of the house.
            b.roundedRect({c + Vec2{-0.7f * u, 0.8f * u}, c + Vec2{0.7f * u, 3 * u}}, color, u * 0.2f);
            break;
        case IconKind::Restart:
            b.ring({c - Vec2{2.6f * u}, c + Vec2{2.6f * u}}, ink, 2.6f * u, 1.1f * u);
            // A patch in the tile's colour breaks the ring at the top, and the arrowhead is then
            // drawn over the gap. Drawn before the ring, the patch would be covered.
            b.roundedRect({c + Vec2{0.2f * u, -3.6f * u}, c + Vec2{1.4f * u, -1.6f * u}}, color, 0);
            b.triangle(c + Vec2{-0.2f * u, -4.4f * u}, c + Vec2{2.2f * u, -2.6f * u}, c + Vec2{-0.2f * u, -0.9f * u},
                       ink);
            break;
        case IconKind::Close:
        case IconKind::Check: {
            // Two strokes as thin rotated quads (triangles pairs).
            auto stroke = [&](Vec2 a, Vec2 z) {
                // n is the stroke's direction turned a quarter and scaled to 0.6 units, which
                // makes strokes 1.2 units wide. The two ends must differ, or normalize divides by
                // zero.
                const Vec2 d = glm::normalize(z - a), n{-d.y * 0.6f * u, d.x * 0.6f * u};
                b.triangle(a + n, z + n, z - n, ink);
                b.triangle(a + n, z - n, a - n, ink);
            };
            if (kind == IconKind::Close) {
                stroke(c + Vec2{-2.5f * u, -2.5f * u}, c + Vec2{2.5f * u, 2.5f * u});
                stroke(c + Vec2{2.5f * u, -2.5f * u}, c + Vec2{-2.5f * u, 2.5f * u});
            } else {
                // Both strokes meet at (-0.8, 2.2) units, the low corner of the tick.
                stroke(c + Vec2{-2.8f * u, 0}, c + Vec2{-0.8f * u, 2.2f * u});
                stroke(c + Vec2{-0.8f * u, 2.2f * u}, c + Vec2{3 * u, -2.5f * u});
            }
            break;
        }
        case IconKind::Lock:
            // The body drawn next covers the ring from -0.8 units down, so only its upper part
            // shows, as the shackle.
            b.ring({c + Vec2{-1.8f * u, -3.6f * u}, c + Vec2{1.8f * u, 0.5f * u}}, ink, 1.8f * u, 0.9f * u);
            b.roundedRect({c + Vec2{-2.8f * u, -0.8f * u}, c + Vec2{2.8f * u, 3.4f * u}}, ink, u * 0.6f);
            b.circle(c + Vec2{0, 1.2f * u}, 0.6f * u, color);
            break;
        case IconKind::Star: {
            Vec2 p[10];
            for (int i = 0; i < 10; ++i) {
                // Starts at -90 degrees, straight up, and goes on in steps of 36. Even points lie
                // on the outer radius of 3.6 units, odd ones on the inner 1.5, which makes five
                // tips.
                const float a = -1.5708f + static_cast<float>(i) * 0.6283f;
                const float rr = (i % 2 ? 1.5f : 3.6f) * u;
                p[i] = c + Vec2{std::cos(a) * rr, std::sin(a) * rr};
            }
            // A fan around the centre; the modulo joins the last point to the first.
            for (int i = 0; i < 10; ++i) b.triangle(c, p[i], p[(i + 1) % 10], ink);
            break;
        }
        case IconKind::Sound:
            b.roundedRect({c + Vec2{-3 * u, -1.2f * u}, c + Vec2{-1.4f * u, 1.2f * u}}, ink, u * 0.2f);
            b.triangle(c + Vec2{-1.6f * u, -1.2f * u}, c + Vec2{1 * u, -3.2f * u}, c + Vec2{1 * u, 3.2f * u}, ink);
            b.triangle(c + Vec2{-1.6f * u, -1.2f * u}, c + Vec2{1 * u, 3.2f * u}, c + Vec2{-1.6f * u, 1.2f * u}, ink);
            // The ring overlaps the cone in the same ink, so the part to the right of it reads as
            // a sound wave.
            b.ring({c + Vec2{-0.5f * u, -2.5f * u}, c + Vec2{3 * u, 2.5f * u}}, ink, 2.5f * u, 0.6f * u);
            break;
        // A kind without a case keeps its plain tile.
        default:
            break;
    }
}

}  // namespace td
