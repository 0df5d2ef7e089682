// The speeches' shots: while a speech is typed, the live camera frames its speaker — the head
// in the middle of the view, above the speech box, and the figure big enough to read as the one
// who speaks. Each day is played by the autoplay player until its speech box shows.
#include <gtest/gtest.h>

#include <string>

#include "flow/GameRun.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"

namespace td::test {
namespace {

struct SpeechShot {
    int day;
    const char* speechBox;  // the box the speech is typed in
    const char* speaker;    // the figure of the one who speaks (standing)
};

const SpeechShot kSpeeches[] = {
    {10, "level10/level10Canvas/bossSpeak", "level10/bossSpeaking10"},
    {15, "level15/day15Canvas/hrSpeak", "player"},
    {19, "level19/day19Canvas/hrSpeak19", "player"},
    {20, "level20/day20Canvas/hrSpeak20", "level20/conference20/speaker20"},
};

constexpr float kHeadHeight = 1.7f;  // a standing figure's eyes above its feet
constexpr float kAspect = 16.0f / 9.0f;
// The speech box covers the view's lower part up to 0.3 of its height (-0.4 in clip units):
// the head stands above it and inside the middle of the view.
constexpr float kHeadLowest = -0.3f, kHeadHighest = 0.7f, kHeadSideways = 0.45f;
// Feet to head at least a quarter of the view's height: the speaker reads as a person, not a
// figure far away.
constexpr float kTallestFraction = 0.25f;

class SpeechShots : public ::testing::TestWithParam<SpeechShot> {};

TEST_P(SpeechShots, TheLiveCameraFramesTheSpeakerWhileTheSpeechIsTyped) {
    const SpeechShot& s = GetParam();
    GameRun run({"--start", "GamePlay", "--day", std::to_string(s.day), "--bot", "--seed", "7"});
    ASSERT_TRUE(run.ok());
    const GameObject* box = nullptr;
    for (double waited = 0.0; waited < 120.0; waited += 0.1) {
        box = run.engine().find(s.speechBox);
        ASSERT_NE(box, nullptr) << s.speechBox;
        if (box->live()) break;
        run.run(0.1);
    }
    ASSERT_TRUE(box->live()) << "the speech box of day " << s.day << " shows";
    run.run(0.5);  // the cut to the speech's camera and the first line

    const Camera* camera = run.engine().mainCamera();
    ASSERT_NE(camera, nullptr);
    const GameObject* speaker = run.engine().find(s.speaker);
    ASSERT_NE(speaker, nullptr) << s.speaker;
    const Mat4 toScreen = camera->projection(kAspect) * camera->view();
    auto project = [&](Vec3 at) {
        const Vec4 clip = toScreen * Vec4(at, 1.0f);
        EXPECT_GT(clip.w, 0.0f) << "before the camera";
        return Vec2(clip.x, clip.y) / clip.w;
    };
    const Vec3 feet = speaker->transform().position();
    const Vec2 head = project(feet + Vec3(0.0f, kHeadHeight, 0.0f));
    const Vec2 foot = project(feet);
    SCOPED_TRACE("day " + std::to_string(s.day) + ", camera " + camera->object().name() + ": head at " +
                 std::to_string(head.x) + ", " + std::to_string(head.y) + ", figure " +
                 std::to_string((head.y - foot.y) / 2.0f) + " of the view");
    EXPECT_LT(std::abs(head.x), kHeadSideways);
    EXPECT_GT(head.y, kHeadLowest);
    EXPECT_LT(head.y, kHeadHighest);
    EXPECT_GE((head.y - foot.y) / 2.0f, kTallestFraction);
}

INSTANTIATE_TEST_SUITE_P(Days, SpeechShots, ::testing::ValuesIn(kSpeeches),
                         [](const auto& info) { return "Day" + std::to_string(info.param.day); });

}  // namespace
}  // namespace td::test
