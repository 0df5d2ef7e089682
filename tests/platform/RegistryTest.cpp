// The class tables: a step is named once, a second row of a name is refused naming both
// places, code reaches a step by its function, and names that a table gives must be steps.
#include <gtest/gtest.h>

#include <source_location>
#include <string>

#include "platform/Registry.h"
#include "support/World.h"

namespace td::test {
namespace {

class Tables : public Component {
public:
    int calls = 0;
    void Ring() { ++calls; }
    void Echo() { ++calls; }
    void Chain() { call(&Tables::Ring); }
    void Later() { schedule(&Tables::Ring, 0.5); }
};

TEST(Registry, ASecondRowOfANameIsRefusedNamingBothPlaces) {
    ComponentClass cls("Tables");
    ClassBuilder<Tables> builder(cls);
    builder.step("Ring", &Tables::Ring).step("Ring", &Tables::Echo);
    builder.field("calls", &Tables::calls).field("calls", &Tables::calls);
    ASSERT_EQ(cls.faults().size(), 2u);
    EXPECT_NE(cls.faults()[0].find("Tables: step 'Ring' registered twice, at tests/platform/RegistryTest.cpp:"),
              std::string::npos)
        << cls.faults()[0];
    EXPECT_NE(cls.faults()[1].find("Tables: field 'calls' registered twice"), std::string::npos) << cls.faults()[1];
    EXPECT_EQ(cls.steps().size(), 1u) << "the first row stays";
    EXPECT_TRUE(cls.step(StepKey::of(&Tables::Ring)));
    EXPECT_FALSE(cls.step(StepKey::of(&Tables::Echo))) << "the refused row's function is no step";
}

TEST(Registry, ATableNamingAStepNoClassHasIsAFault) {
    Registry registry;
    ClassBuilder<Tables> builder(registry.classNamed("Tables"));
    builder.step("Ring", &Tables::Ring);
    registry.requireStep("Tables", "Ring", "the bell table");
    EXPECT_TRUE(registry.faults().empty());
    registry.requireStep("Tables", "Rnig", "the bell table");
    registry.requireStep("Chairs", "Ring", "the seat table");
    const auto here = std::source_location::current();  // code that names a step itself
    registry.requireStep("Tables", "Knock", here);
    const auto faults = registry.faults();
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0], "the bell table names 'Rnig', which is no step of Tables");
    EXPECT_EQ(faults[1], "the seat table names 'Ring', which is no step of Chairs");
    EXPECT_EQ(faults[2], "tests/platform/RegistryTest.cpp:" + std::to_string(here.line()) +
                             " names 'Knock', which is no step of Tables");
}

TEST(Registry, TheProgramsOwnTablesAreSound) {
    for (const auto& f : Registry::get().faults()) ADD_FAILURE() << f;
}

}  // namespace

TD_COMPONENT(Tables) { cls.step("Ring", &Tables::Ring).step("Chain", &Tables::Chain).step("Later", &Tables::Later); }

namespace {

TEST(Registry, EveryRouteTracesTheRegisteredNameOnce) {
    World w;
    w.load("object bell { comp Tables { } }\n");
    auto& t = *w.obj("bell").get<Tables>();
    t.call(&Tables::Chain);  // a step calling another by its function
    t.invoke("Later");       // by name, as a button or a zone calls
    w.run(1.0);
    std::vector<std::string> names;
    for (const auto& e : w.events("step")) names.push_back(e.get("name"));
    EXPECT_EQ(names, (std::vector<std::string>{"Chain", "Ring", "Later", "Ring"}));
    EXPECT_EQ(t.calls, 2);
    EXPECT_THROW(t.call(&Tables::Echo), std::logic_error) << "a function no row names is no step";
}

}  // namespace
}  // namespace td::test
