// An object written as a copy of another with its differences builds what the same object
// written out in full builds; a binding named once binds as one named twice. (The faults of a
// copy are among the scene errors, SceneErrorTest.cpp.)
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/Ui.h"
#include "support/Probe.h"
#include "support/World.h"

namespace td::test {
namespace {

// A reference that is not set prints as "none", so a binding lost in a copy shows as a difference
// in the line instead of crashing the test.
std::string pathOf(const GameObject* o) { return o ? o->path() : "none"; }

// What the scene gives an object, in a line.
std::string describe(const GameObject& o) {
    // Two builds are compared by these lines alone, so a property that is not written here can
    // differ without failing a case. A new kind of component or field in the cases needs its own
    // part below.
    std::ostringstream s;
    const Transform& t = o.transform();
    const Vec3 p = t.localPosition(), sc = t.localScale();
    const Quat r = t.localRotation();
    s << o.path() << " tag=" << o.tag() << " layer=" << o.layer() << " active=" << o.activeSelf() << " pos=" << p.x
      << "," << p.y << "," << p.z << " rot=" << r.w << "," << r.x << "," << r.y << "," << r.z << " scale=" << sc.x
      << "," << sc.y << "," << sc.z;
    // Components are written in the order the object holds them, so a copy that has the right ones
    // in another order fails too.
    for (const auto& c : o.components()) {
        s << " | " << c->className() << (c->enabled() ? "" : " disabled");
        // The buddy is shown by its path, because the two builds live in separate worlds and their
        // pointers could never be equal.
        if (const auto* probe = dynamic_cast<const Probe*>(c.get()))
            s << " label=" << probe->label << " buddy=" << pathOf(probe->buddy.get());
        if (const auto* text = dynamic_cast<const Text*>(c.get()))
            s << " text=" << text->text() << " size=" << text->fontSize;
        if (const auto* rect = dynamic_cast<const Rect*>(c.get()))
            s << " min=" << rect->offsetMin().x << "," << rect->offsetMin().y << " max=" << rect->offsetMax().x << ","
              << rect->offsetMax().y;
        if (const auto* button = dynamic_cast<const Button*>(c.get())) {
            s << " interactable=" << button->interactable();
            // Calls are listed in order, which tells a replaced list from one that was added to. A
            // call without an argument shows as -1, so a case should not use -1 as a real
            // argument.
            for (const StepCall& call : button->onClick)
                s << " call=" << pathOf(call.target) << ":" << call.component << "." << call.step << ":"
                  << call.arg.value_or(-1);
        }
    }
    return s.str();
}

// Parents come before their children and children in their own order, so the position of a line in
// the list also checks the order of siblings.
void describeTree(const GameObject& o, std::vector<std::string>& out) {
    out.push_back(describe(o));
    for (const auto& c : o.children()) describeTree(*c, out);
}

// Every object of the scene built from `text` in order, then the order its probes woke in.
std::vector<std::string> built(const std::string& text) {
    // The journal outlives a World, so lines left from the build before would otherwise be counted
    // as wakes of this one.
    journal().clear();
    World w;
    w.load(text);
    std::vector<std::string> out;
    for (const auto& root : w.engine.roots()) describeTree(*root, out);
    // Read while the World still stands, so the list holds what loading wrote and nothing from its
    // teardown.
    for (const std::string& line : journal()) out.push_back(line);
    return out;
}

// The object every case copies, named `name`: its references name the first, "Panel".
std::string panelNamed(const std::string& name) {
    // Only the object's own name varies. panelNamed("Again") still points its buddy and its calls
    // at Panel, which is what a copy without differences must do: references are taken over as
    // written, not turned towards the copy.
    return "\nobject " + name + R"( {
  tag panel
  comp Rect { anchorMin 0 0; anchorMax 1 1; offsetMin 1 2; offsetMax 3 4 }
  comp Probe { label first; buddy Panel/ok }
  object ok {
    comp Probe { label ok }
    comp Button { onClick Panel Probe.Add 1; onClick Panel Probe.Ping; interactable false }
  }
  object note { comp Text { text "one"; fontSize 20 } }
  object last { comp Probe { label last } }
}
)";
}

TEST(SceneCopy, BuildsWhatTheLongFormBuilds) {
    // Cases that copy the panel have it in both texts, so the original is compared as well and a
    // copy that altered it would fail.
    const std::string panel = panelNamed("Panel");
    struct Case {
        const char* what;
        std::string copy;
        std::string longForm;
    };
    // A property given in the copy replaces the original's whole: the two onClick lines under
    // "yes" stand in place of Panel's two, giving two calls and not four. What is not mentioned
    // stays, such as "interactable false" and the label "ok". The child "extra" is new and comes
    // after the original's children.
    const Case cases[] = {
        {"fields changed in place, a property set anew, a child renamed and one added", panel + R"(
object Other as Panel {
  pos 1 2 3
  tag other
  comp Probe { buddy Other/yes }
  object yes as ok { comp Button { onClick Other Probe.Add 2; onClick Other Probe.Pong } }
  add object extra { comp Probe { label extra } }
}
)",
         panel + R"(
object Other {
  tag other
  pos 1 2 3
  comp Rect { anchorMin 0 0; anchorMax 1 1; offsetMin 1 2; offsetMax 3 4 }
  comp Probe { label first; buddy Other/yes }
  object yes {
    comp Probe { label ok }
    comp Button { onClick Other Probe.Add 2; onClick Other Probe.Pong; interactable false }
  }
  object note { comp Text { text "one"; fontSize 20 } }
  object last { comp Probe { label last } }
  object extra { comp Probe { label extra } }
}
)"},
        {"children changed out of order keep the original's order", panel + R"(
object Other as Panel {
  object last { comp Probe { label final } }
  object note { comp Text { text "two" } }
  comp Rect { offsetMax 5 6 }
}
)",
         panel + R"(
object Other {
  tag panel
  comp Rect { anchorMin 0 0; anchorMax 1 1; offsetMin 1 2; offsetMax 5 6 }
  comp Probe { label first; buddy Panel/ok }
  object ok {
    comp Probe { label ok }
    comp Button { onClick Panel Probe.Add 1; onClick Panel Probe.Ping; interactable false }
  }
  object note { comp Text { text "two"; fontSize 20 } }
  object last { comp Probe { label final } }
}
)"},
        {"a copy inside another object, its original by path", panel + R"(
object Menu {
  object Inner as Panel/note { active false }
}
)",
         panel + R"(
object Menu {
  object Inner { active false; comp Text { text "one"; fontSize 20 } }
}
)"},
        {"no differences at all", panel + "object Again as Panel\n", panel + panelNamed("Again")},
        {"a binding whose object is named like its field, said once",
         "object A { comp Probe { buddy } }\nobject buddy { }\n",
         "object A { comp Probe { buddy buddy } }\nobject buddy { }\n"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> copy = built(c.copy);
        const std::vector<std::string> longForm = built(c.longForm);
        EXPECT_EQ(copy, longForm) << c.what;
        // Two empty lists would be equal, so the build must also have given something. The last
        // case has just two objects, A and buddy, and passes 2 only through the line its probe
        // adds to the journal.
        EXPECT_GT(copy.size(), 2u) << c.what;
    }
}

}  // namespace
}  // namespace td::test
