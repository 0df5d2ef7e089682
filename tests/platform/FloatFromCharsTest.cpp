// The browser build reads remote numbers through strtof: it must read every text as
// std::from_chars does, the part it takes, the error and the value.
#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "platform/FloatFromChars.h"

namespace td {
namespace {

TEST(FloatFromChars, StrtofReadsEveryTextAsFromCharsDoes) {
    const char* texts[] = {"12.5", "-3", ".5",   "5.",  "1e3", "1e",   "7abc", "5 ", " 5",    "+5",
                           "",     "-",  "0x10", "abc", "inf", "-inf", "1e50", "30", "0.0001"};
    for (const std::string text : texts) {
        SCOPED_TRACE("text '" + text + "'");
        float expected = -42.0f, got = -42.0f;
        const auto want = std::from_chars(text.data(), text.data() + text.size(), expected);
        const auto have = floatFromCharsByStrtof(text.data(), text.data() + text.size(), got);
        EXPECT_EQ(have.ec, want.ec);
        EXPECT_EQ(have.ptr - text.data(), want.ptr - text.data());
        EXPECT_EQ(got, expected);
    }
}

}  // namespace
}  // namespace td
