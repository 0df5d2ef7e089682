#pragma once
// Where the window goes on the screen, worked out apart from SDL so that it can be tested.
//
// SDL reports a window's place (its moved event, SDL_GetWindowPosition) as the top-left of
// its client area, the part the game draws in, and moves it the same way; but on X11 a new
// window's place is where the window manager puts the top-left of its frame, the title bar
// included. Saving the client's place and opening there again put the window one title bar
// lower at each start. window.json therefore keeps the frame's top-left (where the player sees
// the window), and a window that opens is then moved so that its client area sits inside that
// frame: on X11 it is already there, elsewhere (SDL places the client area at creation) it
// moves by the frame's width once.
namespace td {

struct ScreenPoint {
    int x = 0, y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

struct DisplayArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// The parts of a window's frame above and left of its client area (zero without a window
// manager, or for a window without decorations).
struct FrameBorders {
    int top = 0, left = 0;
};

// The frame's top-left, as window.json keeps it, of a client area SDL reports at `client`.
ScreenPoint framePlace(ScreenPoint client, FrameBorders borders);
// Where the client area goes in a frame whose top-left is at `frame`.
ScreenPoint clientPlace(ScreenPoint frame, FrameBorders borders);

// The size of a window on a screen whose usable part (without panels and docks) is `usable`:
// the wanted size where it fits, else the largest of the same shape that does, leaving room
// for a frame's title bar below the usable top; never smaller than the smallest window.
void fitToScreen(int& width, int& height, DisplayArea usable);

// The size of a first window (no window.json yet): the game's 16:9 at three quarters of the
// usable part of the screen it opens on, at most the shipped 1280 x 720's double and never
// more than fits.
void firstWindowSize(int& width, int& height, DisplayArea usable);

}  // namespace td
