// Where the window opens: the place window.json keeps survives any number of closes and
// reopens whichever way the window system places a new window, and a window is never larger
// than the screen it opens on.
#include <gtest/gtest.h>

#include "app/desktop/WindowPlace.h"

namespace td::test {
namespace {

// A window system as the window sees it through SDL: a new window is put by its frame's
// top-left (X11 with a window manager) or by its client area's (the others, and X11 without
// one, where there is no frame); SDL reports and moves the client area.
struct WindowSystem {
    const char* name;
    bool createsByFrame;
    FrameBorders borders;
    ScreenPoint client;

    void create(ScreenPoint at) { client = createsByFrame ? clientPlace(at, borders) : at; }
    void moveClientTo(ScreenPoint to) { client = to; }
};

// What the window does at each start and close (DesktopWindow::open and placement): opened at
// the saved place, its client area then put inside the frame there; saved as the frame's place.
ScreenPoint openAndClose(WindowSystem& system, ScreenPoint saved) {
    system.create(saved);
    const ScreenPoint client = clientPlace(saved, system.borders);
    if (system.client != client) system.moveClientTo(client);
    return framePlace(system.client, system.borders);
}

TEST(WindowPlace, TheSavedPlaceSurvivesEveryCloseAndReopen) {
    for (WindowSystem system : {WindowSystem{"X11 with a title bar", true, {24, 0}, {}},
                                WindowSystem{"X11 with a title bar and side borders", true, {30, 4}, {}},
                                WindowSystem{"a system that places the client area", false, {31, 8}, {}},
                                WindowSystem{"no window manager", false, {0, 0}, {}}}) {
        const ScreenPoint first{200, 150};
        ScreenPoint saved = first;
        for (int start = 1; start <= 5; ++start) {
            saved = openAndClose(system, saved);
            EXPECT_EQ(saved, first) << system.name << ", start " << start;
            EXPECT_EQ(system.client, clientPlace(first, system.borders)) << system.name << ", start " << start;
        }
    }
}

TEST(WindowPlace, TheFramesPlaceIsTheClientAreasLessItsBorders) {
    EXPECT_EQ(framePlace({100, 124}, {24, 0}), (ScreenPoint{100, 100}));
    EXPECT_EQ(framePlace({4, 30}, {30, 4}), (ScreenPoint{0, 0}));
    EXPECT_EQ(clientPlace({0, 0}, {30, 4}), (ScreenPoint{4, 30}));
    EXPECT_EQ(framePlace({-1800, 40}, {0, 0}), (ScreenPoint{-1800, 40})) << "a screen left of the first one";
}

TEST(WindowPlace, AFirstWindowTakesAShareOfItsScreenAndNoWindowIsLargerThanTheScreen) {
    struct Case {
        DisplayArea usable;
        int firstWidth, firstHeight;
    };
    for (const Case& c : {Case{{0, 0, 1920, 1050}, 1400, 788}, Case{{0, 0, 1280, 720}, 960, 540},
                          Case{{1920, 0, 3840, 2110}, 2560, 1440}, Case{{0, 27, 800, 573}, 600, 338},
                          Case{{0, 0, 480, 320}, 360, 320}}) {
        int width = 0, height = 0;
        firstWindowSize(width, height, c.usable);
        EXPECT_EQ(width, c.firstWidth) << c.usable.width << "x" << c.usable.height;
        EXPECT_EQ(height, c.firstHeight) << c.usable.width << "x" << c.usable.height;
        EXPECT_LE(width, std::max(c.usable.width, 320));
        EXPECT_LE(height, std::max(c.usable.height, 320));
    }
    struct Remembered {
        int width, height;
        DisplayArea usable;
        int fittedWidth, fittedHeight;
    };
    for (const Remembered& c :
         {Remembered{1000, 600, {0, 0, 1280, 720}, 1000, 600}, Remembered{1920, 1080, {0, 0, 1280, 720}, 1208, 680},
          Remembered{2000, 500, {0, 0, 1280, 1024}, 1280, 320}, Remembered{1280, 720, {0, 0, 1366, 728}, 1223, 688}}) {
        int width = c.width, height = c.height;
        fitToScreen(width, height, c.usable);
        EXPECT_EQ(width, c.fittedWidth) << c.width << "x" << c.height << " on " << c.usable.width << "x"
                                        << c.usable.height;
        EXPECT_EQ(height, c.fittedHeight)
            << c.width << "x" << c.height << " on " << c.usable.width << "x" << c.usable.height;
    }
}

}  // namespace
}  // namespace td::test
