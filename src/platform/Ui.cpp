#include "platform/Ui.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(Canvas) {
    cls.field("referenceResolution", &Canvas::referenceResolution).field("sortOrder", &Canvas::sortOrder);
}
TD_COMPONENT(Rect) { Rect::describe(cls); }
void Rect::describe(ClassBuilder<Rect>& cls) {
    cls.field("anchorMin", &Rect::anchorMin_)
        .field("anchorMax", &Rect::anchorMax_)
        .field("offsetMin", &Rect::offsetMin_)
        .field("offsetMax", &Rect::offsetMax_);
}
TD_COMPONENT(Text) {
    cls.field("text", &Text::initialText)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("color", &Text::color)
        .field("bold", &Text::bold)
        .field("placeholder", &Text::placeholder);
}
TD_COMPONENT(Image) {
    cls.field("sprite", &Image::initialSprite)
        .field("color", &Image::color)
        .field("fillAmount", &Image::fillAmount)
        .field("raycastTarget", &Image::raycastTarget)
        .field("backdrop", &Image::backdrop)
        .field("shape", &Image::shape);
}
TD_COMPONENT(Button) { cls.field("interactable", &Button::initialInteractable).field("onClick", &Button::onClick); }

// --- widgets -------------------------------------------------------------------------------

void Text::awake() {
    if (!initialised_) text_ = initialText;
    initialised_ = true;
}

void Text::setText(std::string text) {
    whole_.clear();
    assign(std::move(text));
}

void Text::appendText(std::string_view more) {
    std::string next = text();
    next += more;
    if (!std::string_view(whole_).starts_with(next)) whole_.clear();
    assign(std::move(next));
}

void Text::typeTowards(std::string whole) {
    whole_ = std::string_view(whole).starts_with(text()) ? std::move(whole) : std::string();
}

const std::string& Text::layoutText() const { return whole_.empty() ? text() : whole_; }

void Text::assign(std::string text) {
    initialised_ = true;
    text_ = std::move(text);
    engine().trace().event("text").str("obj", object().name()).str("text", text_);
}

void Rect::setOffsets(Vec2 min, Vec2 max) {
    if (min == offsetMin_ && max == offsetMax_) return;
    offsetMin_ = min;
    offsetMax_ = max;
    engine().ui().layoutChanged();
}

void Image::awake() {}

void Image::onEnable() {
    if (backdrop) object().drawBeneathSiblings();
}

void Image::setSprite(const Sprite& sprite) {
    sprite_ = sprite;
    spriteSet_ = true;
    engine().trace().event("sprite").str("obj", object().name()).str("sprite", sprite.name);
}

void Button::awake() {
    if (!initialised_) interactable_ = initialInteractable;
    initialised_ = true;
}

void Button::setInteractable(bool on) {
    if (interactable() == on) return;
    initialised_ = true;
    interactable_ = on;
    engine().ui().layoutChanged();
    engine().trace().event("interactable").str("obj", object().name()).boolean("on", on);
}

void Button::click() {
    engine().trace().event("touch").str("obj", object().name());
    // Copy: a click may load a scene or change this very list.
    const StepCalls calls = onClick;
    for (const StepCall& call : calls) {
        if (!call.target) {
            engine().warnOnce(this, "button " + object().path() + ": click target is empty");
            continue;
        }
        if (Component* c = call.target->component(call.component))
            c->invoke(call.step, call.arg);
        else
            engine().warnOnce(this,
                              "button " + object().path() + ": " + call.target->path() + " has no " + call.component);
    }
}

// --- layout and touches ----------------------------------------------------------------------

namespace {

struct Frame {
    Vec2 min, max;  // reference pixels, origin bottom-left
};

// The canvas's whole frame: the screen in its reference pixels.
Frame canvasFrame(Vec2 screen, float scale) { return {{0.0f, 0.0f}, screen / scale}; }

// A rect's frame inside its parent's.
Frame inside(const Frame& f, const Rect& r) {
    const Vec2 size = f.max - f.min;
    Frame child;
    child.min = f.min + size * r.anchorMin() + r.offsetMin();
    child.max = f.min + size * r.anchorMax() + r.offsetMax();
    return child;
}

ScreenRect onScreen(const Frame& f, float scale, Vec2 screen) {
    ScreenRect out;
    out.min = {f.min.x * scale, screen.y - f.max.y * scale};
    out.max = {f.max.x * scale, screen.y - f.min.y * scale};
    return out;
}

// A child with a canvas of its own (a modal panel that must stay above every other canvas)
// is drawn and touched as that canvas, at its own sort order, not among its siblings.
bool drawnWithItsParent(const GameObject& child) {
    if (!child.live()) return false;
    const auto* canvas = child.get<Canvas>();
    return !(canvas && canvas->running());
}

// Calls `fn` for each live child of `obj` in drawing order. Most often the live children are
// in drawing order as they stand (shown in scene order): then without a sorted copy; when not,
// a copy of a few is sorted on the stack (asked every frame, for every widget shown later than
// a sibling).
template <class Fn>
void forEachLiveChildInDrawOrder(const GameObject& obj, Fn&& fn) {
    bool inOrder = true;
    std::size_t live = 0;
    std::uint64_t previous = 0;
    for (const auto& c : obj.children())
        if (drawnWithItsParent(*c)) {
            if (c->liveSince() < previous) inOrder = false;
            previous = c->liveSince();
            ++live;
        }
    if (inOrder) {
        for (const auto& c : obj.children())
            if (drawnWithItsParent(*c)) fn(*c);
        return;
    }
    constexpr std::size_t kFew = 64;
    GameObject* few[kFew];
    std::vector<GameObject*> many;
    GameObject** sorted = few;
    if (live > kFew) {
        many.resize(live);
        sorted = many.data();
    }
    std::size_t n = 0;
    for (const auto& c : obj.children())
        if (drawnWithItsParent(*c)) sorted[n++] = c.get();
    // Children live since the same activation keep the order of the scene: a stable sort,
    // by insertion (a handful, nearly in order; std::stable_sort would take a buffer from the heap).
    for (std::size_t i = 1; i < n; ++i) {
        GameObject* c = sorted[i];
        std::size_t j = i;
        for (; j > 0 && sorted[j - 1]->liveSince() > c->liveSince(); --j) sorted[j] = sorted[j - 1];
        sorted[j] = c;
    }
    for (std::size_t i = 0; i < n; ++i) fn(*sorted[i]);
}

// The interface's parts of an object, found in one pass over its components (the first of
// each kind, as get<T> finds it).
struct UiParts {
    Canvas* canvas = nullptr;
    Rect* rect = nullptr;
    Button* button = nullptr;
    Image* image = nullptr;
};

UiParts uiPartsOf(const GameObject& o) {
    UiParts parts;
    for (const auto& owned : o.components()) {
        Component* c = owned.get();
        const unsigned kinds = componentKinds<Canvas, Rect, Button, Image>(c);
        if (!kinds) continue;
        // Each of the four is final and derives from Component alone.
        if ((kinds & 1u) && !parts.canvas) parts.canvas = static_cast<Canvas*>(c);
        if ((kinds & 2u) && !parts.rect) parts.rect = static_cast<Rect*>(c);
        if ((kinds & 4u) && !parts.button) parts.button = static_cast<Button*>(c);
        if ((kinds & 8u) && !parts.image) parts.image = static_cast<Image*>(c);
    }
    return parts;
}

}  // namespace

ScreenRect UiSystem::screenRect(const GameObject& widget) const {
    return screenRect(widget, engine_.input().screenSize);
}

ScreenRect UiSystem::screenRect(const GameObject& widget, Vec2 screen) const {
    // Collect the chain of rects up to the canvas (on the stack: asked for every widget a frame).
    constexpr std::size_t kDeep = 32;
    const Rect* near[kDeep];
    std::vector<const Rect*> far;  // beyond kDeep levels
    std::size_t depth = 0;
    const Canvas* canvas = nullptr;
    for (const GameObject* o = &widget; o; o = o->parent()) {
        if (auto* c = o->get<Canvas>()) {
            canvas = c;
            break;
        }
        if (auto* r = o->get<Rect>()) {
            if (depth < kDeep)
                near[depth] = r;
            else
                far.push_back(r);
            ++depth;
        }
    }
    if (!canvas) return {};
    const float scale = canvas->scaleFor(screen);
    Frame f = canvasFrame(screen, scale);
    for (std::size_t i = depth; i-- > 0;) f = inside(f, i < kDeep ? *near[i] : *far[i - kDeep]);
    return onScreen(f, scale, screen);
}

std::vector<GameObject*> UiSystem::childrenInDrawOrder(const GameObject& widget) const {
    std::vector<GameObject*> out;
    forEachLiveChildInDrawOrder(widget, [&](GameObject& c) { out.push_back(&c); });
    return out;
}

// `fn` only looks (a touch test, a list of buttons): the tree does not change during the walk.
void UiSystem::visit(GameObject& obj, const std::function<void(GameObject&)>& fn) const {
    if (!obj.live()) return;
    fn(obj);
    forEachLiveChildInDrawOrder(obj, [&](GameObject& c) { visit(c, fn); });
}

void UiSystem::componentRunning(Component& c, bool running) {
    layoutChanged();
    auto* canvas = dynamic_cast<Canvas*>(&c);
    if (!canvas) {
        if (!running)
            if (auto* b = dynamic_cast<Button*>(&c)) {
                for (auto& p : presses_)
                    if (p.button == b) p.button = nullptr;
                for (auto& t : tapsToRelease_)
                    if (t.pressed == b) t.pressed = nullptr;
            }
        return;
    }
    auto it = std::find(canvases_.begin(), canvases_.end(), canvas);
    if (running && it == canvases_.end()) {
        canvases_.push_back(canvas);
        std::stable_sort(canvases_.begin(), canvases_.end(),
                         [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    }
    if (!running && it != canvases_.end()) canvases_.erase(it);
}

std::vector<Button*> UiSystem::liveButtons() const {
    std::vector<Button*> out;
    for (Canvas* canvas : canvases_)
        visit(canvas->object(), [&](GameObject& o) {
            if (auto* b = o.get<Button>(); b && b->running() && b->interactable()) out.push_back(b);
        });
    return out;
}

namespace {

bool takesTouches(const GameObject& o, const Button* button) {
    const auto* img = o.get<Image>();
    return (img && img->running() && img->raycastTarget) || (button && button->running());
}

}  // namespace

namespace {

// A widget that takes touches, in drawing order, with its rect on the screen.
struct TouchTarget {
    GameObject* widget;
    ScreenRect rect;
};

// The walk of reachableButtons: what visit and screenRect give each widget, in one pass down
// the tree that carries each widget's frame to its children (the same steps from the canvas
// down as screenRect takes), instead of a walk up to the canvas for every widget.
struct TouchTargets {
    Vec2 screen{0.0f};
    std::vector<TouchTarget> targets;
    std::vector<std::size_t> live;  // the live interactable buttons, as indices into targets

    void walk(GameObject& o, const Canvas* canvas, float scale, Frame frame) {
        const UiParts parts = uiPartsOf(o);
        if (parts.canvas) {
            canvas = parts.canvas;
            scale = parts.canvas->scaleFor(screen);
            frame = canvasFrame(screen, scale);
        } else if (parts.rect) {
            frame = inside(frame, *parts.rect);
        }
        const Image* img = parts.image;
        Button* button = parts.button;
        if ((img && img->running() && img->raycastTarget) || (button && button->running())) {  // takesTouches
            if (button && button->running() && button->interactable()) live.push_back(targets.size());
            targets.push_back({&o, onScreen(frame, scale, screen)});
        }
        forEachLiveChildInDrawOrder(o, [&](GameObject& child) { walk(child, canvas, scale, frame); });
    }
};

}  // namespace

const std::vector<Button*>& UiSystem::reachableButtons() const {
    // The player asks every frame, and most frames nothing on the canvases has changed.
    const Vec2 screen = engine_.input().screenSize;
    if (reachableRevision_ == layoutRevision_ && reachableScreen_ == screen) return reachable_;
    reachableRevision_ = layoutRevision_;
    reachableScreen_ = screen;
    // What buttonAt(centre) == button asks of each live button, with one walk over the canvases
    // for all of them: the widgets that take touches, in drawing order with their rects, then
    // for each button the topmost of them under its centre.
    thread_local TouchTargets walk;
    walk.screen = screen;
    walk.targets.clear();
    walk.live.clear();
    for (Canvas* canvas : canvases_)
        if (canvas->object().live()) walk.walk(canvas->object(), nullptr, 1.0f, {});
    std::vector<Button*>& out = reachable_;
    out.clear();
    for (std::size_t i : walk.live) {
        const auto& targets = walk.targets;
        const Vec2 centre = targets[i].rect.center();
        auto top = std::find_if(targets.rbegin(), targets.rend(),
                                [centre](const TouchTarget& t) { return t.rect.contains(centre); });
        Button* button = targets[i].widget->get<Button>();
        if (buttonOver(top == targets.rend() ? nullptr : top->widget) == button) out.push_back(button);
    }
    return out;
}

GameObject* UiSystem::widgetAt(Vec2 point) const {
    GameObject* top = nullptr;
    for (Canvas* canvas : canvases_)
        visit(canvas->object(), [&](GameObject& o) {
            if (takesTouches(o, o.get<Button>()) && screenRect(o).contains(point)) top = &o;  // later = drawn on top
        });
    return top;
}

Button* UiSystem::buttonAt(Vec2 point) const { return buttonOver(widgetAt(point)); }

Button* UiSystem::buttonOver(GameObject* widget) const {
    for (GameObject* o = widget; o && !o->get<Canvas>(); o = o->parent())
        if (auto* b = o->get<Button>(); b && b->running()) return b->interactable() ? b : nullptr;
    return nullptr;
}

bool UiSystem::pointOverUi(Vec2 point) const { return widgetAt(point) != nullptr; }

Button* UiSystem::findButton(std::string_view nameOrStep) const {
    for (Button* b : liveButtons())
        if (b->object().name() == nameOrStep) return b;
    for (Button* b : liveButtons())
        for (const auto& call : b->onClick)
            if (call.step == nameOrStep) return b;
    return nullptr;
}

void UiSystem::tap(Button& button) { tapAt(screenRect(button.object()).center()); }

void UiSystem::routeTouches() {
    // Scripted taps: pressed on what is at the point now, lifted there one frame later; the
    // press clicks when the lift finds the same button, as a finger's does.
    std::vector<ScriptedTap> release = std::move(tapsToRelease_);
    tapsToRelease_.clear();
    for (Vec2 point : pendingTaps_) tapsToRelease_.push_back({point, buttonAt(point)});
    pendingTaps_.clear();
    for (const ScriptedTap& t : release)
        if (t.pressed && t.pressed->running() && t.pressed->interactable() && buttonAt(t.point) == t.pressed)
            t.pressed->click();

    Input& input = engine_.input();
    for (std::size_t i = 0; i < input.touches().size(); ++i) {
        const Touch t = input.touches()[i];
        auto press = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.touchId == t.id; });
        if (t.phase == Touch::Phase::Began) {
            if (press != presses_.end()) presses_.erase(press);  // a lost lift: this finger starts over
            const bool over = pointOverUi(t.position);
            presses_.push_back({t.id, buttonAt(t.position), over});
            input.markOverUi(i, over);
            continue;
        }
        if (press == presses_.end()) continue;
        input.markOverUi(i, press->overUi);
        if (t.phase == Touch::Phase::Ended) {
            Button* pressed = press->button;
            presses_.erase(press);
            if (pressed && pressed->running() && pressed->interactable() && buttonAt(t.position) == pressed)
                pressed->click();
        }
    }
}

}  // namespace td
