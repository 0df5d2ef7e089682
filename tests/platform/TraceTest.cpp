// Every trace line is JSON, whatever bytes a value holds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/Trace.h"

namespace td::test {
namespace {

TEST(TraceQuote, WellFormedUtf8IsKeptAndAnyOtherByteIsWrittenByItsValue) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"Gün 日本語 😀", "\"Gün 日本語 😀\""},
        {"a\"b\\c\n\x01", "\"a\\\"b\\\\c\\n\\u0001\""},
        {"\xff", "\"\\u00ff\""},                                   // never a byte of UTF-8
        {"ok\x80", "\"ok\\u0080\""},                               // a stray continuation byte
        {"\xc3", "\"\\u00c3\""},                                   // a character cut short
        {"\xc3(", "\"\\u00c3(\""},                                 // ... and followed by another
        {"\xc0\xaf", "\"\\u00c0\\u00af\""},                        // an overlong '/'
        {"\xed\xa0\x80", "\"\\u00ed\\u00a0\\u0080\""},             // a surrogate
        {"\xf4\x90\x80\x80", "\"\\u00f4\\u0090\\u0080\\u0080\""},  // past U+10FFFF
    };
    for (const Case& c : cases) {
        const std::string quoted = Trace::quote(c.text);
        EXPECT_EQ(quoted, c.quoted);
        const auto parsed = nlohmann::json::parse(quoted, nullptr, /*allow_exceptions=*/false);
        EXPECT_TRUE(parsed.is_string()) << quoted;
        // Tests reading the trace from memory get the bytes back as they were.
        TraceEvent e;
        e.fields.emplace_back("value", quoted);
        EXPECT_EQ(e.get("value"), c.text) << quoted;
    }
}

// Numbers are written with six decimals, character for character as printf's "%.6f" writes
// them (golden traces compare the text), and JSON's null where there is no number.
TEST(TraceNumbers, SixDecimalsAsPrintfWritesThem) {
    Clock clock;
    Trace trace(clock);
    trace.keepInMemory(true);
    const double values[] = {0.0,  -0.0,  1.0 / 3.0, -2.5,      0.0000005, 0.0000015, 1234567.8900005,
                             1e20, -1e-7, 0.1 + 0.2, 60.016667, 1e300,     4.9e-324,  123.4565};
    for (const double v : values) trace.event("n").num("v", v);
    trace.event("n").num("v", std::nan("")).num("w", -HUGE_VAL);
    ASSERT_EQ(trace.events().size(), std::size(values) + 1);
    for (std::size_t i = 0; i < std::size(values); ++i) {
        char expected[512];
        std::snprintf(expected, sizeof expected, "%.6f", values[i]);
        EXPECT_EQ(trace.events()[i].get("v"), expected);
    }
    EXPECT_EQ(trace.events().back().get("v"), "null");
    EXPECT_EQ(trace.events().back().get("w"), "null");
}

// A run waiting for one event (--until without --trace) is handed that kind of event, built
// as the trace builds it, and no other; the trace stays off for everything else.
TEST(TraceWatch, OnlyTheWatchedKindIsBuiltAndHandedOn) {
    Clock clock;
    Trace trace(clock);
    std::vector<std::string> seen;
    trace.watchFor("step", [&seen](const TraceEvent& e) { seen.push_back(e.ev + " " + e.get("name")); });
    EXPECT_FALSE(trace.active());
    trace.event("active").str("obj", "door").boolean("on", true);
    trace.event("step").str("comp", "LevelControl").str("name", "LevelCompleteFunction");
    trace.event("log").str("text", "LevelCompleteFunction");
    EXPECT_EQ(seen, (std::vector<std::string>{"step LevelCompleteFunction"}));
    // With the trace kept as well, every kind is kept and the watcher still gets its kind only.
    trace.keepInMemory(true);
    trace.event("log").str("text", "x");
    trace.event("step").str("name", "Next");
    EXPECT_EQ(trace.events().size(), 2u);
    EXPECT_EQ(seen.back(), "step Next");
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace td::test
