// Typing counts UTF-16 code units but never shows half of a character's UTF-8 bytes.
#include <gtest/gtest.h>

#include "game/dialogue/Utf16Steps.h"
#include "support/DialogueFixture.h"

namespace td::test {
namespace {

TEST(Utf16Steps, OneStepPerCodeUnitAndWholeCharactersOnly) {
    struct Case {
        const char* name;
        std::string text;
        // What each code unit adds to the shown text; an empty string is a unit that takes its
        // time but shows nothing yet.
        std::vector<std::string> steps;
    };
    // In the malformed rows each bad byte becomes its own U+FFFD and costs one step, so the three
    // bytes of an encoded surrogate give three.
    const Case cases[] = {
        {"ascii", "ab", {"a", "b"}},
        {"two-byte", "d\xC3\xA9", {"d", "\xC3\xA9"}},                                  // dé
        {"three-byte", "\xE6\x97\xA5\xE6\x9C\xAC", {"\xE6\x97\xA5", "\xE6\x9C\xAC"}},  // 日本
        {"surrogate pair", "a\xF0\x9F\x98\x80", {"a", "", "\xF0\x9F\x98\x80"}},        // a😀: the pair is two steps
        {"stray continuation byte", "a\x80z", {"a", "\xEF\xBF\xBD", "z"}},
        {"truncated sequence", "a\xE6\x97", {"a", "\xEF\xBF\xBD", "\xEF\xBF\xBD"}},
        {"overlong slash", "\xC0\xAF", {"\xEF\xBF\xBD", "\xEF\xBF\xBD"}},
        {"encoded surrogate", "\xED\xA0\x80", {"\xEF\xBF\xBD", "\xEF\xBF\xBD", "\xEF\xBF\xBD"}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf16Steps(c.text), c.steps) << c.name;
        // The length has to agree with the number of steps, empty ones included: "a😀" counts 3.
        EXPECT_EQ(utf16Length(c.text), c.steps.size()) << c.name;
    }
}

TEST(Utf16Steps, ABoxTypesACharacterOutsideTheBasicPlaneInTwoStepsShowingItWhole) {
    BoxWorld w;
    w.load(boxScene("TextTyperGeneric { messagetoShow \"a\xF0\x9F\x98\x80z\"; level8convo true }"));
    w.obj("Canvas/box").setActive(true);
    w.run(3.0, kFps);
    std::vector<std::string> shown;
    for (const auto& e : w.events("text", "box")) shown.push_back(e.get("text"));
    // Four texts, the first being the empty box. The first half of the pair changes nothing on
    // screen, so it leaves no event.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "a", "a\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80z"}));
    // Four code units: the line ends 0.20 s after it started.
    ASSERT_EQ(w.stepTimes("InvokeStop").size(), 1u);
    // Units fall 0.05 s apart from 0.30: a at 0.30, the pair at 0.35 and 0.40, z at 0.45, the end
    // at 0.50. Counting the pair as one unit would bring z and the end 0.05 s forward.
    EXPECT_NEAR(w.stepTimes("InvokeStop")[0], 0.50, kExact);
    EXPECT_NEAR(w.events("text", "box")[3].t, 0.45, kExact) << "z is the fourth unit";
}

}  // namespace
}  // namespace td::test
