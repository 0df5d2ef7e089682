// The day's recast on a small scene: a dialogue box, a label and two figures of the story's
// hires show the player's hires instead, and what names nobody else stays as it was.
#include <gtest/gtest.h>

#include "game/dialogue/TextTyperGeneric.h"
#include "game/level/CastTheDay.h"
#include "platform/AudioSource.h"
#include "platform/LocalizedText.h"
#include "platform/MeshRenderer.h"
#include "support/TempStore.h"
#include "support/World.h"

namespace td::test {
namespace {

// Each figure lists its materials as clothes, skin, hair, the order in which the tests compare
// them. The day and its intro box both start inactive, so the recast has to reach objects that are
// switched off. There is no clothesoliver among the materials, and the second test depends on that
// gap.
constexpr const char* kScene = R"(
material clothesfreya { color 1 0 0 1 }
material clothesharry { color 0 1 0 1 }
material clotheslilly { color 0 0 1 1 }
material clothesnoah { color 1 1 0 1 }
material skinLight { color 1 1 1 1 }
material skinFair { color 1 1 1 1 }
material skinTan { color 1 1 1 1 }
material hairRed { color 1 1 1 1 }
material hairBrown { color 1 1 1 1 }
material hairBlack { color 1 1 1 1 }
object day {
  active false
  object thirdIntro {
    active false
    comp AudioSource { clip voice/level8harry2 }
    comp TextTyperGeneric {
      speaker speakerHarry; languageCheck true; languageId level8harry2
      secondtxt true; totalIndex 3
      nextTxts [ level8harry3 level8harry4 level8harry5 ]
      nextTxtsClip [ voice/level8harry3 voice/level8harry4 voice/level8harry5 ]
    }
  }
  object note { comp Text { }; comp LocalizedText { textId level19Objective } }
  object harryAtWork { comp MeshRenderer { shape capsule; materials [ clothesharry skinFair hairBrown ] } }
  object lillyAtWork { comp MeshRenderer { shape capsule; materials [ clotheslilly skinTan hairBlack ] } }
  object freyaAtWork { comp MeshRenderer { shape capsule; materials [ clothesfreya skinLight hairRed ] } }
}
)";

// The shipped clips: the scene's clips are checked against them.
EngineConfig shippedData() {
    EngineConfig config;
    config.dataDir = TD_SOURCE_DATA_DIR;
    return config;
}

// Names come out in slot order, with "(none)" for an empty slot, so a comparison also catches a
// swapped or cleared slot. The path must lead to an object with a MeshRenderer, since the result
// of get is used unchecked.
std::vector<std::string> materialsOf(World& w, const std::string& path) {
    std::vector<std::string> out;
    for (const Material* m : w.obj(path).get<MeshRenderer>()->materials) out.push_back(m ? m->name() : "(none)");
    return out;
}

TEST(CastTheDay, TheStorysHiresGiveWayToThePlayersOnTheDaysBoxesLabelsAndFigures) {
    World w(shippedData());
    w.load(kScene);
    TempStore saved;
    saved::write(&saved.store, saved::hiredOnDay6, "noah");  // the boss keeps Harry
    castTheDay(w.engine, w.obj("day"), hires::recastFor(&saved.store, 8));

    // The opening line keeps its identifier and gains a suffix, while the follow-ups move to a
    // numbering of their own: level8harry3 to level8harry5 become level8noah1 to level8noah3.
    // Swapping the name inside the identifier would not give these results.
    const auto* box = w.obj("day/thirdIntro").get<TextTyperGeneric>();
    EXPECT_EQ(box->speaker, "speakerNoah");
    EXPECT_EQ(box->languageId, "level8harry2_noah");
    EXPECT_EQ(box->nextTxts, (std::vector<std::string>{"level8noah1", "level8noah2", "level8noah3"}));
    ASSERT_EQ(box->nextTxtsClip.size(), 3u);
    EXPECT_EQ(box->nextTxtsClip[0].name, "voice/level8noah1");
    EXPECT_EQ(box->nextTxtsClip[2].name, "voice/level8noah3");
    EXPECT_EQ(w.obj("day/thirdIntro").get<AudioSource>()->clip.name, "voice/level8harry2_noah");

    // Harry's figure turns into Noah and Lilly's into Harry. Each figure must be recast once from
    // its original look; a second pass over the result would carry Lilly's figure on from Harry to
    // Noah.
    EXPECT_EQ(materialsOf(w, "day/harryAtWork"), (std::vector<std::string>{"clothesnoah", "skinTan", "hairBlack"}));
    EXPECT_EQ(materialsOf(w, "day/lillyAtWork"), (std::vector<std::string>{"clothesharry", "skinFair", "hairBrown"}));
    EXPECT_EQ(materialsOf(w, "day/freyaAtWork"), (std::vector<std::string>{"clothesfreya", "skinLight", "hairRed"}))
        << "day 4's hire is the story's";
    EXPECT_EQ(w.obj("day/note").get<LocalizedText>()->textId, "level19Objective") << "day 18 has not come yet";
}

TEST(CastTheDay, ALookWhoseMaterialsTheSceneLacksKeepsTheFigureAndSaysSo) {
    World w(shippedData());
    w.load(kScene);
    TempStore saved;
    saved::write(&saved.store, saved::hiredOnDay4, "oliver");  // no clothesoliver in this scene
    saved::write(&saved.store, saved::hiredOnDay18, "nina");
    // Day 19 lies after the hire of day 18, so the objective label that stayed plain on day 8 now
    // takes the hire's suffix. The missing look stops only the figure it belongs to, not the rest
    // of the recast.
    castTheDay(w.engine, w.obj("day"), hires::recastFor(&saved.store, 19));
    EXPECT_EQ(materialsOf(w, "day/freyaAtWork")[0], "clothesfreya");
    EXPECT_EQ(w.obj("day/note").get<LocalizedText>()->textId, "level19Objective_nina");
    // The search compares whole log lines, so the prefix, the object's path and the material's
    // name must all match exactly.
    const std::vector<std::string> log = w.logLines();
    EXPECT_NE(
        std::find(log.begin(), log.end(), "warning: day/freyaAtWork: no material clothesoliver for a hire's look"),
        log.end());
}

}  // namespace
}  // namespace td::test
