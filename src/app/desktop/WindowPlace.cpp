/*
 * Converts between a window's frame corner and its client corner, and picks window sizes that fit
 * a screen. framePlace() and clientPlace() undo each other as long as both get the same borders.
 * firstWindowSize() ends in fitToScreen(), so a first window obeys the same limits as a remembered
 * one.
 */
#include "app/desktop/WindowPlace.h"

#include <algorithm>
#include <cmath>

namespace td {

namespace {

constexpr int kSmallestSide = 320;  // window.json's smallest width or height
constexpr int kRoomForFrame = 40;   // a title bar's height, and a little, off the usable height
constexpr double kFirstShare = 0.75;
constexpr int kShippedWidth = 1280, kShippedHeight = 720;

}  // namespace

ScreenPoint framePlace(ScreenPoint client, FrameBorders borders) {
    return {client.x - borders.left, client.y - borders.top};
}

ScreenPoint clientPlace(ScreenPoint frame, FrameBorders borders) {
    return {frame.x + borders.left, frame.y + borders.top};
}

void fitToScreen(int& width, int& height, DisplayArea usable) {
    const int roomX = std::max(usable.width, kSmallestSide);
    const int roomY = std::max(usable.height - kRoomForFrame, kSmallestSide);
    if (width <= roomX && height <= roomY) return;
    // One factor for both sides keeps the shape: 1280 x 720 on a usable 1000 x 1000 has room for
    // 1000 x 960, shrinks by 0.78125 and becomes 1000 x 562.
    const double shrink = std::min(static_cast<double>(roomX) / width, static_cast<double>(roomY) / height);
    width = std::max(kSmallestSide, static_cast<int>(std::floor(width * shrink)));
    height = std::max(kSmallestSide, static_cast<int>(std::floor(height * shrink)));
}

void firstWindowSize(int& width, int& height, DisplayArea usable) {
    // A usable 1920 x 1040 gives 1.125 by width and 1.083 by height; the smaller wins, so the
    // window is 1387 x 780.
    const double byWidth = usable.width * kFirstShare / kShippedWidth;
    const double byHeight = usable.height * kFirstShare / kShippedHeight;
    const double scale = std::clamp(std::min(byWidth, byHeight), 0.0, 2.0);
    width = static_cast<int>(std::lround(kShippedWidth * scale));
    height = static_cast<int>(std::lround(kShippedHeight * scale));
    width = std::max(width, kSmallestSide);
    height = std::max(height, kSmallestSide);
    fitToScreen(width, height, usable);
}

}  // namespace td
