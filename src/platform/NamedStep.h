#pragma once
// A step of another controller class that code reaches by name through the class's global
// instance (the ad manager, the level director, the menu): stand-ins of those classes in
// tests answer to the same names. The name is written once, here in the constant, and
// checked against the class's steps when the program starts (Registry::faults()).
//
//     inline const NamedStep kShowBannerTop{"AdsManager", "ShowBannerTop"};
//     kShowBannerTop.callOn(engine());
#include <optional>
#include <source_location>

namespace td {

class Engine;

class NamedStep {
public:
    NamedStep(const char* className, const char* step, std::source_location where = std::source_location::current());

    // Calls the step on the class's global instance; false (and a logged warning) when there
    // is none or it lacks the step.
    bool callOn(Engine& engine, std::optional<int> arg = std::nullopt) const;

    const char* className;
    const char* step;
};

}  // namespace td
