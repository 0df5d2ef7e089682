#include <gtest/gtest.h>

#include "platform/Registry.h"
#include "platform/Ui.h"
#include "support/Probe.h"
#include "support/World.h"

namespace td::test {

// Counts, each update, the touches that reach the world.
class WorldTouchCounter : public Component {
public:
    int seen = 0;
    // Adds the number of touches in this frame, so one tap counts twice: once in its Began frame
    // and once in its Ended frame.
    void update() override { seen += static_cast<int>(engine().input().worldTouches().size()); }
};
TD_COMPONENT(WorldTouchCounter) {}

namespace {

// A full-screen button at the back, a 200x100 one in the middle drawn over it, and a plain
// image panel at the bottom-left corner. The screen is the canvas's reference size.
const char* kScene = R"(
object Target { comp Probe { label target } comp WorldTouchCounter { } }
object Canvas {
  comp Canvas { referenceResolution 1280 720 }
  object back {
    comp Rect { anchorMin 0 0; anchorMax 1 1; offsetMin 0 0; offsetMax 0 0 }
    comp Button { onClick Target Probe.Add 1 }
  }
  object front {
    comp Rect { anchorMin 0.5 0.5; anchorMax 0.5 0.5; offsetMin -100 -50; offsetMax 100 50 }
    comp Button {
      onClick Target Probe.Add 7
      onClick Target Probe.Ping
    }
  }
}
object Hud {
  comp Canvas { sortOrder -1 }
  object panel {
    comp Rect { anchorMin 0 0; anchorMax 0 0; offsetMin 0 0; offsetMax 100 100 }
    comp Image { }
  }
}
)";

// Taps at a point in screen pixels, with y counted down from the top, while the scene's anchors
// and offsets count up from the bottom. The id is static and grows with each call, so a new tap is
// never taken for the continuation of an earlier one, even in another World.
void touch(World& w, Vec2 at) {
    static int id = 0;
    ++id;
    w.engine.input().addTouch({id, Touch::Phase::Began, at});
    w.frames(1);
    w.engine.input().addTouch({id, Touch::Phase::Ended, at});
    w.frames(1);
}

// Gives the steps traced since the World was made, as "Add 7" or just "Ping" when the step has no
// argument. Nothing clears the list, so a second tap in the same test appends to what the first
// one left.
std::vector<std::string> clicks(const World& w) {
    std::vector<std::string> out;
    for (const auto& e : w.events("step")) out.push_back(e.get("name") + (e.has("arg") ? " " + e.get("arg") : ""));
    return out;
}

TEST(Ui, ATouchGoesToTheTopmostLiveInteractableButtonUnderIt) {
    struct Case {
        const char* what;
        bool frontActive;
        bool frontInteractable;
        Vec2 point;
        std::vector<std::string> steps;  // the click calls that ran, in order
        // Name of the object the single traced touch event must carry; null when no touch event
        // may be traced at all.
        const char* touched;
    };
    // The front button is centred on 1280x720, so it spans x 540 to 740 and y 310 to 410: (640,
    // 360) hits it, while (100, 300) hits only the full-screen back button.
    const Case cases[] = {
        {"front on top", true, true, {640, 360}, {"Add 7", "Ping"}, "front"},
        {"outside the front", true, true, {100, 300}, {"Add 1"}, "back"},
        {"front not interactable: it still covers the back", true, false, {640, 360}, {}, nullptr},
        {"front inactive", false, true, {640, 360}, {"Add 1"}, "back"},
    };
    for (const Case& c : cases) {
        World w;
        w.load(kScene);
        w.frames(1);
        w.obj("Canvas/front").setActive(c.frontActive);
        w.obj("Canvas/front").get<Button>()->setInteractable(c.frontInteractable);
        touch(w, c.point);
        EXPECT_EQ(clicks(w), c.steps) << c.what;
        const auto touches = w.events("touch");
        ASSERT_EQ(touches.size(), c.touched ? 1u : 0u) << c.what;
        if (c.touched) {
            EXPECT_EQ(touches[0].get("obj"), c.touched) << c.what;
        }
    }
}

// A panel over buttons: its image takes the touches that land on it and only its own buttons
// answer, for a finger, a scripted tap and the list of what a player can reach alike. Of two
// sibling panels the one shown later is drawn, and touched, above.
const char* kPanels = R"(
object Target { comp Probe { label target } }
object Canvas {
  comp Canvas { referenceResolution 1280 720 }
  object hudBtn {
    comp Rect { anchorMin 1 1; anchorMax 1 1; offsetMin -100 -100; offsetMax -20 -20 }
    comp Image { }
    comp Button { onClick Target Probe.Add 1 }
  }
  object panel {
    active false
    comp Rect { anchorMin 0 0; anchorMax 1 1; offsetMin 0 0; offsetMax 0 0 }
    comp Image { color 0 0 0 0.7 }
    object panelBtn {
      comp Rect { anchorMin 0.5 0.5; anchorMax 0.5 0.5; offsetMin -100 -50; offsetMax 100 50 }
      comp Image { }
      comp Button { onClick Target Probe.Add 2 }
      object label { comp Rect { anchorMin 0 0; anchorMax 1 1; offsetMin 0 0; offsetMax 0 0 }; comp Image { } }
    }
  }
  object later {
    active false
    comp Rect { anchorMin 0.5 0.5; anchorMax 0.5 0.5; offsetMin -100 -50; offsetMax 100 50 }
    comp Image { }
    comp Button { onClick Target Probe.Add 3 }
  }
}
)";

TEST(Ui, APanelTakesTheTouchesThatLandOnItAndOnlyItsOwnButtonsAnswer) {
    World w;
    w.load(kPanels);
    w.frames(1);
    Button* hud = w.engine.ui().findButton("hudBtn");
    ASSERT_NE(hud, nullptr);
    w.obj("Canvas/panel").setActive(true);
    w.frames(1);
    // The HUD button spans x 1180 to 1260 and y 20 to 100 from the top, so this point would press
    // it if the panel's image did not lie over it.
    touch(w, {1220, 60});
    // A scripted tap lifts one frame after it presses, hence the two frames before the clicks are
    // read.
    w.engine.ui().tap(*hud);
    w.frames(2);
    EXPECT_TRUE(clicks(w).empty()) << "the HUD button under the panel answered";
    const auto reachable = w.engine.ui().reachableButtons();
    ASSERT_EQ(reachable.size(), 1u);
    EXPECT_EQ(reachable[0]->object().name(), "panelBtn");
    EXPECT_EQ(w.engine.ui().liveButtons().size(), 2u) << "live, but covered";
    touch(w, {640, 360});  // on the button's label: the button it lies inside
    EXPECT_EQ(clicks(w), (std::vector<std::string>{"Add 2"}));
}

// The list is kept between asks: each kind of change to what covers what must still show in
// the next answer.
TEST(Ui, TheReachableButtonsFollowEveryChangeOfWhatCoversWhat) {
    World w;
    w.load(kPanels);
    w.frames(1);
    const auto names = [&w] {
        std::vector<std::string> out;
        for (Button* b : w.engine.ui().reachableButtons()) out.push_back(b->object().name());
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(), Names{"hudBtn"});
    EXPECT_EQ(names(), Names{"hudBtn"}) << "asked again with nothing changed";
    w.obj("Canvas/panel").setActive(true);
    EXPECT_EQ(names(), Names{"panelBtn"}) << "a panel shown over the HUD";
    // The list becomes empty, not the HUD button again: the panel's image goes on covering the
    // corner whether or not its own button can be pressed.
    w.obj("Canvas/panel/panelBtn").get<Button>()->setInteractable(false);
    EXPECT_EQ(names(), Names{}) << "the panel's button switched off";
    // Pulls the panel's right edge in from 1280 to 1080, left of the HUD button, which starts at
    // 1180. The panel's button is centred in the panel, so it moves left with it.
    w.obj("Canvas/panel").get<Rect>()->setOffsets({0.0f, 0.0f}, {-200.0f, 0.0f});
    EXPECT_EQ(names(), Names{"hudBtn"}) << "the panel moved off the HUD's corner";
    w.obj("Canvas/panel/panelBtn").get<Button>()->setInteractable(true);
    EXPECT_EQ(names(), (Names{"hudBtn", "panelBtn"}));
    w.obj("Canvas/hudBtn").get<Button>()->setEnabled(false);
    EXPECT_EQ(names(), Names{"panelBtn"}) << "a button component switched off";
    w.obj("Canvas/later").setActive(true);
    EXPECT_EQ(names(), Names{"later"}) << "a button shown later over the panel's";
    w.engine.destroy(w.obj("Canvas/later"));
    w.frames(1);
    EXPECT_EQ(names(), Names{"panelBtn"}) << "the covering button destroyed";
}

TEST(Ui, AWidgetShownLaterIsDrawnAndTouchedAboveItsSiblings) {
    World w;
    w.load(kPanels);
    w.frames(1);
    w.obj("Canvas/later").setActive(true);
    w.frames(1);
    w.obj("Canvas/panel").setActive(true);  // after `later`, though it stands before it in the scene
    w.frames(1);
    const auto order = w.engine.ui().childrenInDrawOrder(w.obj("Canvas"));
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0]->name(), "hudBtn");
    EXPECT_EQ(order[1]->name(), "later");
    EXPECT_EQ(order[2]->name(), "panel");
    touch(w, {640, 360});
    EXPECT_EQ(clicks(w), (std::vector<std::string>{"Add 2"}));
    // Off and on again with no frame between still counts as being shown anew, which puts `later`
    // above the panel.
    w.obj("Canvas/later").setActive(false);
    w.obj("Canvas/later").setActive(true);  // shown again: now the newest
    w.frames(1);
    touch(w, {640, 360});
    EXPECT_EQ(clicks(w), (std::vector<std::string>{"Add 2", "Add 3"}));
}

TEST(Ui, ABackdropShownAfterItsCaptionStaysBeneathIt) {
    World w;
    w.load(R"(
object Canvas {
  comp Canvas { referenceResolution 1280 720 }
  object caption { active false; comp Rect { }; comp Text { } }
  object band { active false; comp Rect { }; comp Image { raycastTarget false; backdrop true } }
  object cover { active false; comp Rect { }; comp Image { } }
}
)");
    w.frames(1);
    for (const char* name : {"Canvas/caption", "Canvas/band", "Canvas/cover"}) {
        w.obj(name).setActive(true);  // in this order, each in a frame of its own
        w.frames(1);
    }
    std::vector<std::string> names;
    for (GameObject* o : w.engine.ui().childrenInDrawOrder(w.obj("Canvas"))) names.push_back(o->name());
    EXPECT_EQ(names, (std::vector<std::string>{"band", "caption", "cover"}))
        << "an image that is no backdrop still covers";
}

// A modal panel that carries a canvas of its own is drawn and touched by that canvas's sort
// order: above a sibling shown after it in the same frame and above a canvas sorted higher
// than its parent's, and walked once, as its own canvas, not among its siblings.
TEST(Ui, APanelWithACanvasOfItsOwnStaysAboveWhateverIsShownAfterIt) {
    World w;
    w.load(R"(
object Target { comp Probe { label target } }
object Hud {
  comp Canvas { sortOrder 10 }
  object modal {
    active false
    comp Canvas { sortOrder 50 }
    comp Image { color 0 0 0 0.7 }
    object modalBtn {
      comp Rect { anchorMin 0.5 0.5; anchorMax 0.5 0.5; offsetMin -100 -50; offsetMax 100 50 }
      comp Image { }
      comp Button { onClick Target Probe.Add 1 }
    }
  }
  object cover {
    active false
    comp Rect { anchorMin 0 0; anchorMax 1 1; offsetMin 0 0; offsetMax 0 0 }
    comp Image { }
    comp Button { onClick Target Probe.Add 2 }
  }
}
object Titles {
  comp Canvas { sortOrder 11 }
  object title {
    comp Rect { anchorMin 0 0; anchorMax 1 1; offsetMin 0 0; offsetMax 0 0 }
    comp Image { }
    comp Button { onClick Target Probe.Add 3 }
  }
}
)");
    w.frames(1);
    w.obj("Hud/modal").setActive(true);
    w.obj("Hud/cover").setActive(true);  // shown after the modal panel, in the same frame
    w.frames(1);
    std::vector<std::string> canvases;
    for (Canvas* c : w.engine.ui().canvases()) canvases.push_back(c->object().name());
    EXPECT_EQ(canvases, (std::vector<std::string>{"Hud", "Titles", "modal"}));
    std::vector<std::string> hud;
    for (GameObject* o : w.engine.ui().childrenInDrawOrder(w.obj("Hud"))) hud.push_back(o->name());
    EXPECT_EQ(hud, (std::vector<std::string>{"cover"})) << "the modal panel is drawn as its own canvas";
    std::vector<std::string> reachable;
    for (Button* b : w.engine.ui().reachableButtons()) reachable.push_back(b->object().name());
    EXPECT_EQ(reachable, (std::vector<std::string>{"modalBtn"}));
    EXPECT_EQ(w.engine.ui().liveButtons().size(), 3u) << "each button once";
    touch(w, {640, 360});
    touch(w, {100, 100});  // on the modal panel's shade: covered beneath it
    EXPECT_EQ(clicks(w), (std::vector<std::string>{"Add 1"}));
    w.obj("Hud/modal").setActive(false);
    w.frames(1);
    touch(w, {640, 360});
    EXPECT_EQ(clicks(w), (std::vector<std::string>{"Add 1", "Add 3"}))
        << "without it the higher canvas is on top again";
}

TEST(Ui, AFingerThatSlidesOffTheButtonBeforeLiftingDoesNotClick) {
    World w;
    w.load(kScene);
    w.frames(1);
    w.engine.input().addTouch({1, Touch::Phase::Began, {640, 360}});
    w.frames(1);
    // The finger lifts over the full-screen back button, so an empty list proves two things: the
    // button pressed first does not click, and neither does the one under the lifting finger.
    w.engine.input().addTouch({1, Touch::Phase::Ended, {100, 300}});
    w.frames(1);
    EXPECT_TRUE(clicks(w).empty());
}

TEST(Ui, TouchesOnTheUiDoNotReachTheWorld) {
    struct Case {
        const char* what;
        bool buttonsShown;
        Vec2 point;
        int worldTouches;  // Began and Ended frames
    };
    // The image case hides the buttons because the full-screen back button would otherwise take
    // the touch itself, and the image would prove nothing.
    const Case cases[] = {
        {"on a button", true, {640, 360}, 0},
        {"on an image", false, {50, 670}, 0},
        {"on nothing", false, {640, 360}, 2},
    };
    for (const Case& c : cases) {
        World w;
        w.load(kScene);
        w.frames(1);
        w.obj("Canvas/back").setActive(c.buttonsShown);
        w.obj("Canvas/front").setActive(c.buttonsShown);
        touch(w, c.point);
        EXPECT_EQ(w.obj("Target").get<WorldTouchCounter>()->seen, c.worldTouches) << c.what;
    }
}

// The scene says `interactable true`, and the test switches that off before the panel is first
// shown. Activation must not apply the scene's value over it.
TEST(Ui, AButtonSetUpWhileItsPanelIsHiddenKeepsThatStateWhenShown) {
    World w;
    w.load(R"(
object Target { comp Probe { } }
object Canvas {
  comp Canvas { }
  object panel {
    active false
    comp Rect { anchorMin 0 0; anchorMax 1 1; offsetMin 0 0; offsetMax 0 0 }
    comp Button { interactable true; onClick Target Probe.Ping }
    comp Text { text "Hello" }
  }
}
)");
    GameObject& panel = w.obj("Canvas/panel");
    EXPECT_EQ(panel.get<Text>()->text(), "Hello") << "the scene's text before it was ever shown";
    panel.get<Button>()->setInteractable(false);
    panel.setActive(true);
    w.frames(1);
    EXPECT_FALSE(panel.get<Button>()->interactable());
    touch(w, {640, 360});
    EXPECT_TRUE(clicks(w).empty());
    EXPECT_EQ(w.engine.ui().buttonAt({640, 360}), nullptr);
}

// A typewriter's line is laid out whole from its first letter; appends that keep to it keep
// it, and any other change of the text is laid out as itself.
TEST(Ui, ALineBeingTypedIsLaidOutWholeUntilTheTextLeavesIt) {
    World w;
    w.load(R"(
object Canvas {
  comp Canvas { }
  object box { comp Rect { } comp Text { text "" } }
}
)");
    w.frames(1);
    Text& t = *w.obj("Canvas/box").get<Text>();
    t.typeTowards("Hello there");
    EXPECT_EQ(t.layoutText(), "Hello there") << "nothing typed yet";
    t.appendText("Hel");
    EXPECT_EQ(t.text(), "Hel");
    EXPECT_EQ(t.layoutText(), "Hello there") << "typed so far";
    t.appendText("lo there");
    EXPECT_EQ(t.layoutText(), "Hello there") << "typed to its end";

    t.setText("");
    t.typeTowards("Hello");
    t.appendText("Help");
    EXPECT_EQ(t.layoutText(), "Help") << "an append that leaves the line";
    t.setText("");
    t.typeTowards("Hello");
    t.setText("He");
    EXPECT_EQ(t.layoutText(), "He") << "a text set by other code";
    t.typeTowards("Bye");
    EXPECT_EQ(t.layoutText(), "He") << "a whole line that does not begin with the text";
}

TEST(Ui, ScriptedTapsPressNowAndLiftNextFrame) {
    World w;
    w.load(kScene);
    w.frames(1);
    Button* front = w.engine.ui().findButton("front");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(w.engine.ui().findButton("Ping"), front) << "found by a step its click calls";
    w.engine.ui().tap(*front);
    w.frames(1);
    // After one frame the button is only pressed; the click, with both of its calls in scene
    // order, comes with the lift in the second.
    EXPECT_TRUE(clicks(w).empty());
    w.frames(1);
    EXPECT_EQ(clicks(w), (std::vector<std::string>{"Add 7", "Ping"}));
}

}  // namespace
}  // namespace td::test
