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
        .field("bold", &Text::bold);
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
    // Collect the chain of rects up to the canvas.
    std::vector<const Rect*> chain;
    const Canvas* canvas = nullptr;
    for (const GameObject* o = &widget; o; o = o->parent()) {
        if (auto* c = o->get<Canvas>()) {
            canvas = c;
            break;
        }
        if (auto* r = o->get<Rect>()) chain.push_back(r);
    }
    if (!canvas) return {};
    const float scale = canvas->scaleFor(screen);
    Frame f{{0.0f, 0.0f}, screen / scale};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Rect& r = **it;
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

void UiSystem::visit(GameObject& obj, const std::function<void(GameObject&)>& fn) const {
    if (!obj.live()) return;
    fn(obj);
    for (const auto& c : obj.children()) visit(*c, fn);
}

void UiSystem::componentRunning(Component& c, bool running) {
    auto* canvas = dynamic_cast<Canvas*>(&c);
    if (!canvas) {
        if (!running)
            if (auto* b = dynamic_cast<Button*>(&c)) {
                for (auto& p : presses_)
                    if (p.button == b) p.button = nullptr;
                pendingTaps_.erase(std::remove(pendingTaps_.begin(), pendingTaps_.end(), b), pendingTaps_.end());
                tapsToRelease_.erase(std::remove(tapsToRelease_.begin(), tapsToRelease_.end(), b), tapsToRelease_.end());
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

Button* UiSystem::buttonAt(Vec2 point) const {
    Button* top = nullptr;
    for (Button* b : liveButtons())
        if (screenRect(b->object()).contains(point)) top = b;  // later = drawn on top
    return top;
}

bool UiSystem::pointOverUi(Vec2 point) const {
    bool over = false;
    for (Canvas* canvas : canvases_)
        visit(canvas->object(), [&](GameObject& o) {
            if (over) return;
            auto* img = o.get<Image>();
            const bool blocks = (img && img->running() && img->raycastTarget) || (o.get<Button>() && o.get<Button>()->running());
            if (blocks && screenRect(o).contains(point)) over = true;
        });
    return over;
}

Button* UiSystem::findButton(std::string_view nameOrStep) const {
    for (Button* b : liveButtons())
        if (b->object().name() == nameOrStep) return b;
    for (Button* b : liveButtons())
        for (const auto& call : b->onClick)
            if (call.step == nameOrStep) return b;
    return nullptr;
}

void UiSystem::tap(Button& button) { pendingTaps_.push_back(&button); }

void UiSystem::routeTouches() {
    // Scripted taps: lifted one frame after they were pressed.
    std::vector<Button*> release = std::move(tapsToRelease_);
    tapsToRelease_ = std::move(pendingTaps_);
    pendingTaps_.clear();
    for (Button* b : release)
        if (b->running() && b->interactable()) b->click();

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
