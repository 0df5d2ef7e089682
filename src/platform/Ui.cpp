#include "platform/Ui.h"

#include <algorithm>
#include <functional>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(Canvas) { cls.field("referenceResolution", &Canvas::referenceResolution).field("sortOrder", &Canvas::sortOrder); }
TD_COMPONENT(Rect) {
    cls.field("anchorMin", &Rect::anchorMin)
        .field("anchorMax", &Rect::anchorMax)
        .field("offsetMin", &Rect::offsetMin)
        .field("offsetMax", &Rect::offsetMax);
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
        .field("shape", &Image::shape);
}
TD_COMPONENT(Button) { cls.field("interactable", &Button::initialInteractable).field("onClick", &Button::onClick); }

// --- widgets -------------------------------------------------------------------------------

void Text::awake() {
    if (!initialised_) text_ = initialText;
    initialised_ = true;
}

void Text::setText(std::string text) {
    initialised_ = true;
    text_ = std::move(text);
    engine().trace().event("text").str("obj", object().name()).str("text", text_);
}

void Text::appendText(std::string_view more) {
    std::string next = text();
    next += more;
    setText(std::move(next));
}

void Image::awake() {}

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
            engine().warnOnce(this, "button " + object().path() + ": " + call.target->path() + " has no " + call.component);
    }
}

// --- layout and touches ----------------------------------------------------------------------

namespace {

struct Frame {
    Vec2 min, max;  // reference pixels, origin bottom-left
};

}  // namespace

ScreenRect UiSystem::screenRect(const GameObject& widget) const { return screenRect(widget, engine_.input().screenSize); }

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
    Frame f{{0.0f, 0.0f}, screen / scale};
    for (std::size_t i = depth; i-- > 0;) {
        const Rect& r = i < kDeep ? *near[i] : *far[i - kDeep];
        const Vec2 size = f.max - f.min;
        Frame child;
        child.min = f.min + size * r.anchorMin + r.offsetMin;
        child.max = f.min + size * r.anchorMax + r.offsetMax;
        f = child;
    }
    ScreenRect out;
    out.min = {f.min.x * scale, screen.y - f.max.y * scale};
    out.max = {f.max.x * scale, screen.y - f.min.y * scale};
    return out;
}

std::vector<GameObject*> UiSystem::childrenInDrawOrder(const GameObject& widget) const {
    std::vector<GameObject*> out;
    for (const auto& c : widget.children())
        if (c->live()) out.push_back(c.get());
    // Children live since the same activation keep the order of the scene.
    std::stable_sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) { return a->liveSince() < b->liveSince(); });
    return out;
}

// `fn` only looks (a touch test, a list of buttons): the tree does not change during the walk.
void UiSystem::visit(GameObject& obj, const std::function<void(GameObject&)>& fn) const {
    if (!obj.live()) return;
    fn(obj);
    // Most often the live children are in drawing order as they stand (shown in scene order):
    // then they are visited without a sorted copy.
    bool inOrder = true;
    const GameObject* previous = nullptr;
    for (const auto& c : obj.children())
        if (c->live()) {
            if (previous && c->liveSince() < previous->liveSince()) {
                inOrder = false;
                break;
            }
            previous = c.get();
        }
    if (inOrder) {
        for (const auto& c : obj.children()) visit(*c, fn);  // visit skips those not live
        return;
    }
    for (GameObject* c : childrenInDrawOrder(obj)) visit(*c, fn);
}

void UiSystem::componentRunning(Component& c, bool running) {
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
        std::stable_sort(canvases_.begin(), canvases_.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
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

std::vector<Button*> UiSystem::reachableButtons() const {
    // What buttonAt(centre) == button asks of each live button, with one walk over the canvases
    // for all of them (the player asks every frame): the widgets that take touches, in drawing
    // order with their rects, then for each button the topmost of them under its centre.
    struct Target {
        GameObject* widget;
        ScreenRect rect;
    };
    std::vector<Target> targets;
    std::vector<std::size_t> live;  // the live interactable buttons, as indices into targets
    for (Canvas* canvas : canvases_)
        visit(canvas->object(), [&](GameObject& o) {
            auto* button = o.get<Button>();
            if (!takesTouches(o, button)) return;
            if (button && button->running() && button->interactable()) live.push_back(targets.size());
            targets.push_back({&o, screenRect(o)});
        });
    std::vector<Button*> out;
    for (std::size_t i : live) {
        const Vec2 centre = targets[i].rect.center();
        auto top = std::find_if(targets.rbegin(), targets.rend(), [centre](const Target& t) { return t.rect.contains(centre); });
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

void UiSystem::tap(Button& button) { pendingTaps_.push_back(screenRect(button.object()).center()); }

void UiSystem::routeTouches() {
    // Scripted taps: pressed on what is at the point now, lifted there one frame later; the
    // press clicks when the lift finds the same button, as a finger's does.
    std::vector<ScriptedTap> release = std::move(tapsToRelease_);
    tapsToRelease_.clear();
    for (Vec2 point : pendingTaps_) tapsToRelease_.push_back({point, buttonAt(point)});
    pendingTaps_.clear();
    for (const ScriptedTap& t : release)
        if (t.pressed && t.pressed->running() && t.pressed->interactable() && buttonAt(t.point) == t.pressed) t.pressed->click();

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
            if (pressed && pressed->running() && pressed->interactable() && buttonAt(t.position) == pressed) pressed->click();
        }
    }
}

}  // namespace td
