// The laptops the day setups and the start switch on stand on a desk: flat on a desk's top,
// wholly over it, on the real gameplay scene of each day that shows one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "support/DayWorld.h"

namespace td::test {
namespace {

struct LaptopDay {
    int day;
    const char* laptop;
};

// The dispatch table's laptops, by the day whose setup shows them.
const LaptopDay kDays[] = {{1, "laptopAds"},    {2, "bosslaptopHire"}, {3, "lvl3Laptop"},  {4, "lvl4Laptop"},
                           {5, "lvl5Laptop"},   {6, "lvl6Laptop"},     {7, "lvl7Laptop"},  {16, "lvl5Laptop"},
                           {17, "lvl17Laptop"}, {18, "lvl18Laptop"},   {20, "lvl17Laptop"}};

// A point in the local space of `o`, whose unit box its scale stretches.
Vec3 local(const GameObject& o, Vec3 world) {
    return Vec3(glm::inverse(o.transform().worldMatrix()) * Vec4(world, 1.0f));
}

bool over(const GameObject& top, Vec3 world) {
    const Vec3 p = local(top, world);
    return std::abs(p.x) <= 0.5f && std::abs(p.z) <= 0.5f;
}

// The desks' tops: each desk of the office has a child "top", the box one works on.
std::vector<const GameObject*> deskTops(const Engine& engine) {
    std::vector<const GameObject*> tops;
    engine.forEachObject([&](GameObject& o) {
        const GameObject* desk = o.parent();
        if (o.name() == "top" && desk && desk->name().find("esk") != std::string::npos) tops.push_back(&o);
    });
    return tops;
}

class DayLaptops : public ::testing::TestWithParam<LaptopDay> {};

TEST_P(DayLaptops, TheDaysLaptopStandsOnADesk) {
    const LaptopDay& d = GetParam();
    DayWorld w(d.day - 1);
    w.startDay();
    w.frames(2);
    GameObject& laptop = w.obj(d.laptop);
    ASSERT_TRUE(laptop.live()) << "the setup shows it";

    const std::vector<const GameObject*> tops = deskTops(w.engine);
    ASSERT_GT(tops.size(), 10u) << "the office's desks";
    const Mat4 m = laptop.transform().worldMatrix();
    const Vec3 bottomCorners[] = {
        {-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}};
    const GameObject* desk = nullptr;
    for (const GameObject* top : tops) {
        bool all = true;
        for (Vec3 c : bottomCorners) all = all && over(*top, Vec3(m * Vec4(c, 1.0f)));
        if (all) desk = top;
    }
    ASSERT_NE(desk, nullptr) << d.laptop << " at " << laptop.transform().position().x << " "
                             << laptop.transform().position().z << " stands over no desk";
    const float surface = Vec3(desk->transform().worldMatrix() * Vec4(0.0f, 0.5f, 0.0f, 1.0f)).y;
    for (Vec3 c : bottomCorners)
        EXPECT_NEAR(Vec3(m * Vec4(c, 1.0f)).y, surface, 0.01f) << d.laptop << " lies flat on " << desk->path();
}

INSTANTIATE_TEST_SUITE_P(Days, DayLaptops, ::testing::ValuesIn(kDays), [](const auto& info) {
    return "day" + std::to_string(info.param.day) + "_" + info.param.laptop;
});

}  // namespace
}  // namespace td::test
