/*
 * Paints the face frames into one white image, stacked vertically, and gives the texture transform
 * that selects one of them. Each feature is a function giving the distance in metres from a
 * shape's edge, which the painter turns into coverage and blends over what is already there, so
 * later shapes cover earlier ones. The numeric value of a frame sets both its band of rows and its
 * texture offset, so the two must change together.
 */
#include "app/desktop/FaceAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace td {

namespace {

constexpr int kWidth = 256, kFrameHeight = 128;
// Metres of the head's surface that u and v span (its girth and the chin-to-crown arc), so
// that features are drawn round, not stretched.
constexpr float kGirth = 0.71f, kArc = 0.39f;
// About 0.0028 m, the narrowest edge a shape gets, so that hard shapes are still smoothed.
constexpr float kPixel = kGirth / kWidth;

struct Rgb {
    float r, g, b;
};

// One frame being painted: colours multiply the white skin, blended by coverage.
class FacePainter {
public:
    // With three frames of 128 rows, frame 0 starts at row 256 and frame 2 at row 0.
    FacePainter(RgbaImage& image, int frame) : image_(image), top_((kFaceFrames - 1 - frame) * kFrameHeight) {}

    // `distance(x, y)`: metres from the shape's edge, negative inside.
    template <class Distance>
    void fill(Rgb colour, float softness, Distance distance) {
        for (int py = 0; py < kFrameHeight; ++py)
            for (int px = 0; px < kWidth; ++px) {
                // Samples at pixel centres, with x = 0 in the middle of the picture and y pointing
                // up while rows run down.
                const float x = (static_cast<float>(px) + 0.5f) / kWidth * kGirth - 0.5f * kGirth;
                const float y = 0.5f * kArc - (static_cast<float>(py) + 0.5f) / kFrameHeight * kArc;
                const float edge = std::max(kPixel, softness);
                // Half covered on the outline itself. With an edge of 0.02, a point 0.01 inside is
                // fully painted and one 0.01 outside is untouched.
                const float cover = std::clamp(0.5f - distance(x, y) / edge, 0.0f, 1.0f);
                if (cover <= 0.0f) continue;
                std::uint8_t* p =
                    &image_.pixels[(static_cast<std::size_t>(top_ + py) * kWidth + static_cast<std::size_t>(px)) * 4];
                const float c[3] = {colour.r, colour.g, colour.b};
                // Only the three colour bytes change; alpha stays at 255. White under a 0.84
                // channel at half coverage becomes 127.5 + 107.1, rounded to 235.
                for (int k = 0; k < 3; ++k)
                    p[k] = static_cast<std::uint8_t>(
                        std::lround(static_cast<float>(p[k]) * (1.0f - cover) + 255.0f * c[k] * cover));
            }
    }

private:
    // Held by reference, so the image must outlive the painter and keep its size.
    RgbaImage& image_;
    int top_;  // rows top to bottom: frame 0 is the lowest in texture space
};

// Exact for a circle, otherwise an estimate that is still zero on the outline and negative inside.
// With radii 0.018 and 0.012, a point 0.027 along x gives 0.006, though it is 0.009 away. Both
// radii must be above zero.
float ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
}

// A stroke from a to b, `r` thick each side.
float segment(float x, float y, Vec2 a, Vec2 b, float r) {
    const Vec2 p{x, y}, ab = b - a;
    // Clamping to the ends rounds the stroke's tips. The points a and b must differ, or this
    // divides zero by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) - r;
}

void paintFace(FacePainter& face, FaceFrame frame) {
    const Rgb brow{0.32f, 0.22f, 0.17f}, lash{0.16f, 0.11f, 0.1f}, iris{0.2f, 0.15f, 0.13f}, lips{0.72f, 0.42f, 0.4f};
    // Taking the absolute value of x paints both cheeks with one ellipse.
    face.fill({1.0f, 0.84f, 0.82f}, 0.02f,
              [](float x, float y) { return ellipse(std::abs(x), y, 0.058f, -0.028f, 0.018f, 0.012f); });
    face.fill({0.9f, 0.8f, 0.76f}, 0.012f,
              [](float x, float y) { return ellipse(x, y, 0.0f, -0.014f, 0.008f, 0.012f); });
    for (float side : {-1.0f, 1.0f}) {
        const float cx = 0.04f * side;
        // Multiplying by side mirrors the brow: the inner end is at 0.023 from the middle, the
        // outer at 0.057 and slightly higher.
        face.fill(brow, 0.0f, [&](float x, float y) {
            return segment(x, y, {cx - 0.017f * side, 0.044f}, {cx + 0.017f * side, 0.049f}, 0.0032f);
        });
        if (frame == FaceFrame::Blinking) {
            face.fill(lash, 0.0f, [&](float x, float y) {
                return segment(x, y, {cx - 0.012f, 0.018f}, {cx + 0.012f, 0.018f}, 0.0022f);
            });
            // Skips only the open eye; the other side and the mouth are still painted.
            continue;
        }
        face.fill({1.0f, 1.0f, 1.0f}, 0.0f,
                  [&](float x, float y) { return ellipse(x, y, cx, 0.02f, 0.014f, 0.0095f); });
        face.fill(iris, 0.0f, [&](float x, float y) { return ellipse(x, y, cx, 0.0195f, 0.0072f, 0.0078f); });
        // Painted after the iris, whose top reaches 0.0273, so that the lid's stroke lies over it.
        face.fill(lash, 0.0f, [&](float x, float y) {
            return segment(x, y, {cx - 0.014f, 0.026f}, {cx + 0.014f, 0.026f}, 0.0018f);
        });
    }
    if (frame == FaceFrame::Speaking) {
        face.fill({0.38f, 0.16f, 0.16f}, 0.0f,
                  [](float x, float y) { return ellipse(x, y, 0.0f, -0.05f, 0.019f, 0.012f); });
        return;
    }
    // A small smile: two strokes rising to the corners.
    face.fill(lips, 0.0f, [](float x, float y) {
        // The smaller distance joins both strokes into one shape, so their soft edges are not
        // blended twice where they meet.
        return std::min(segment(x, y, {-0.022f, -0.044f}, {0.0f, -0.05f}, 0.0032f),
                        segment(x, y, {0.0f, -0.05f}, {0.022f, -0.044f}, 0.0032f));
    });
}

}  // namespace

RgbaImage paintFaceAtlas() {
    RgbaImage image;
    image.width = kWidth;
    image.height = kFrameHeight * kFaceFrames;
    // All bytes at 255 give opaque white, which leaves the skin colour unchanged when multiplied.
    image.pixels.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4, 255);
    for (int f = 0; f < kFaceFrames; ++f) {
        FacePainter painter(image, f);
        paintFace(painter, static_cast<FaceFrame>(f));
    }
    return image;
}

// Speaking gives a tiling of 1/3 and an offset of 1/3 in v, so 0 to 1 on the head reads the middle
// third of the atlas.
Vec4 faceFrameTransform(FaceFrame frame) {
    constexpr float rows = static_cast<float>(kFaceFrames);
    return {1.0f, 1.0f / rows, 0.0f, static_cast<float>(static_cast<int>(frame)) / rows};
}

}  // namespace td
