#pragma once
// User-interface widgets on canvases. Layout is in reference pixels of the canvas (origin at
// the bottom-left, y up), scaled to the screen by the canvas.
//
//   Rect:   anchorMin/anchorMax (fractions of the parent rect) and offsetMin/offsetMax
//           (reference pixels from those anchors), like a stretchable frame.
//   Text:   content, font size, alignment, colour.
//   Image:  sprite or flat colour, fill amount 0..1.
//   Button: interactable flag and a list of step calls made on click.
//
// Widgets draw canvas by canvas (sort order, then the order they became live), each widget
// before its children, and siblings in the order they were shown: a panel shown later is
// drawn above one shown earlier. A widget that carries a canvas of its own is drawn and touched
// as that canvas, by its sort order, not among its siblings: a modal panel stays above whatever
// else is shown in the frame it is. A touch goes to the topmost live widget under it that takes
// touches (an image that is a raycast target, or a button): it clicks only when that widget
// is an interactable button or lies inside one, so a panel covers what is beneath it, and
// touches on the UI do not reach the world. Scripted taps and the autoplay player touch a
// button's centre through the same test.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Math.h"

namespace td {

class Engine;
class GameObject;

// Scale from reference pixels to screen pixels: the height's, as phone games match it, so a
// wider screen (a phone's 20:9) spreads the corners apart; a screen narrower than the
// reference takes the width's instead, so the layout shrinks rather than running into itself.
inline float referenceScale(Vec2 screen, Vec2 reference) {
    if (reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
    return std::min(screen.y / reference.y, screen.x / reference.x);
}

class Canvas final : public Component {
public:
    Vec2 referenceResolution{1280.0f, 720.0f};
    int sortOrder = 0;
    float scaleFor(Vec2 screen) const { return referenceScale(screen, referenceResolution); }
};

template <class T>
class ClassBuilder;

// The scene places a rect; at run time code moves it only through setOffsets, so the UI hears
// of every move (what a touch reaches is kept until something it depends on changes).
class Rect final : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 offsetMin() const { return offsetMin_; }
    Vec2 offsetMax() const { return offsetMax_; }
    void setOffsets(Vec2 min, Vec2 max);

    static void describe(ClassBuilder<Rect>& cls);  // the fields a scene sets

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 offsetMin_{-50.0f, -50.0f};
    Vec2 offsetMax_{50.0f, 50.0f};
};

// Screen rectangle in pixels, origin top-left.
struct ScreenRect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
};

enum class TextAlign { Left, Center, Right };

class Text : public Component {
public:
    // The scene's text until code sets another, even before the widget was first live.
    const std::string& text() const { return initialised_ ? text_ : initialText; }
    void setText(std::string text);  // records a `text` event; forgets a coming text
    void appendText(std::string_view more);
    // A typewriter tells the widget the whole of the line it starts typing: the window lays
    // that line out and shows the typed part in its place, so a word does not jump to the next
    // line half typed nor the letters shrink as the line grows. Appends that keep to it keep
    // it; any other change of the text forgets it.
    void typeTowards(std::string whole);
    // What the window lays out: the whole line being typed, or the text itself.
    const std::string& layoutText() const;
    float fontSize = 28.0f;
    std::string alignment = "center";  // left, center, right
    Vec4 color{0.1f, 0.1f, 0.12f, 1.0f};
    bool bold = false;

    std::string initialText;  // the scene's text, shown until code sets another
    // The scene's text is a stand-in that code replaces (a day number, a percentage) or a
    // sign read alike in every language (">>"): not words, so it needs no text identifier.
    bool placeholder = false;

    void awake() override;

private:
    void assign(std::string text);

    std::string text_;
    std::string whole_;
    bool initialised_ = false;
};

class Image final : public Component {
public:
    const Sprite& sprite() const { return spriteSet_ ? sprite_ : initialSprite; }
    void setSprite(const Sprite& sprite);  // records a `sprite` event
    Vec4 color{1.0f};
    float fillAmount = 1.0f;
    bool raycastTarget = true;  // blocks touches to the world
    // A backdrop (a band behind a caption) draws beneath its live siblings however late it is
    // shown: the steps show a caption and then its band, and the band must not cover it. Its
    // object takes the oldest stamp when it becomes live, so the drawing order costs nothing more.
    bool backdrop = false;
    std::string shape = "rounded";  // rounded, rect, circle: how the front-end draws a flat image

    Sprite initialSprite;
    void awake() override;
    void onEnable() override;

private:
    Sprite sprite_;
    bool spriteSet_ = false;
};

class Button final : public Component {
public:
    // Code may set the flag before the button was ever live (a day button inside a closed
    // panel); the scene's value then no longer applies when it wakes.
    bool interactable() const { return initialised_ ? interactable_ : initialInteractable; }
    void setInteractable(bool on);  // records an `interactable` event
    StepCalls onClick;
    bool initialInteractable = true;
    void awake() override;

    // Makes the click calls, as a finger lifting off the button does.
    void click();

private:
    bool interactable_ = true;
    bool initialised_ = false;
};

class UiSystem {
public:
    explicit UiSystem(Engine& engine) : engine_(engine) {}

    // The screen rectangle of a widget object (one with a Rect under a Canvas), or an empty
    // rectangle when it has none.
    ScreenRect screenRect(const GameObject& widget) const;
    ScreenRect screenRect(const GameObject& widget, Vec2 screen) const;
    // Live canvases in drawing order (sort order, then the order they became live).
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    // A widget's live children in drawing order.
    std::vector<GameObject*> childrenInDrawOrder(const GameObject& widget) const;
    // The topmost live widget under a point that takes touches, or null.
    GameObject* widgetAt(Vec2 point) const;
    // The interactable button a touch at this point clicks: the topmost widget's own or the
    // one it lies inside; null when that widget covers no button.
    Button* buttonAt(Vec2 point) const;
    // The same for a touch whose topmost widget is `widget` (null: none).
    Button* buttonOver(GameObject* widget) const;
    bool pointOverUi(Vec2 point) const;
    // Every live interactable button, in drawing order, covered or not.
    std::vector<Button*> liveButtons() const;
    // The live interactable buttons a touch at their centre reaches (what a player can press),
    // in drawing order. The list stands until the layout changes (see layoutChanged).
    const std::vector<Button*>& reachableButtons() const;
    // Each button's object and the steps its click calls (for `tap NAME`).
    Button* findButton(std::string_view nameOrStep) const;

    // A touch as a finger gives it at the button's centre: pressed now, lifted next frame. It
    // clicks whatever a finger there would click, so a covered button is not reached.
    void tap(Button& button);
    // The same at a point of the screen (a recorded tap, replayed where it was pressed).
    void tapAt(Vec2 point) { pendingTaps_.push_back(point); }
    // Taps asked for since the last frame, in order (what a recording of the session keeps).
    const std::vector<Vec2>& pendingTaps() const { return pendingTaps_; }

    void componentRunning(Component& c, bool running);
    // What covers what may have changed at run time: a component started or stopped running
    // (an object shown or hidden among them), a button's flag or a rect's place changed.
    // Canvases' sort orders and images' raycast flags are the scene's alone.
    void layoutChanged() { ++layoutRevision_; }
    void routeTouches();

private:
    void visit(GameObject& obj, const std::function<void(GameObject&)>& fn) const;

    Engine& engine_;
    std::vector<Canvas*> canvases_;
    std::uint64_t layoutRevision_ = 1;
    // The last reachableButtons answer, with the layout and screen it was worked out for.
    mutable std::vector<Button*> reachable_;
    mutable std::uint64_t reachableRevision_ = 0;
    mutable Vec2 reachableScreen_{0.0f};
    struct Press {
        int touchId;
        Button* button;
        bool overUi;
    };
    std::vector<Press> presses_;
    struct ScriptedTap {
        Vec2 point;
        Button* pressed;  // what the press landed on (null: nothing, or it has gone)
    };
    std::vector<Vec2> pendingTaps_;
    std::vector<ScriptedTap> tapsToRelease_;
};

}  // namespace td
