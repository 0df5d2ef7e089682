// The game's own Japanese and Korean texts broken at every width a box gives them: no line
// starts with closing punctuation or ends with an opening bracket, Korean words stay whole,
// and no Japanese paragraph ends on a character alone.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/LineBreakClass.h"
#include "platform/LineBreaking.h"
#include "platform/Utf8.h"

#include <nlohmann/json.hpp>

namespace td::test {
namespace {

float fullWidthAdvance(char32_t c) { return c == U' ' ? 5.0f : 10.0f; }

std::vector<std::u32string> textsOf(const std::string& language) {
    std::ifstream in(std::string(TD_SOURCE_DATA_DIR) + "/text/" + language + ".json");
    const nlohmann::json table = nlohmann::json::parse(in);
    std::vector<std::u32string> out;
    for (const auto& [id, text] : table.items())
        if (text.is_string()) out.push_back(decodeUtf8(text.get<std::string>()));
    return out;
}

bool fits(const std::u32string& text, std::size_t begin, std::size_t end, float width) {
    float w = 0.0f;
    for (std::size_t i = begin; i < end; ++i) w += fullWidthAdvance(text[i]);
    return w <= width;
}

// One broken text's faults, for one width; a line cut inside a word too long for the line
// is no fault of the rules.
std::vector<std::string> faultsOf(const std::u32string& text, float width, bool korean) {
    std::vector<std::string> faults;
    const std::vector<TextLine> lines = wrapText(text, width, fullWidthAdvance);
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const TextLine& above = lines[n - 1];
        const TextLine& line = lines[n];
        if (line.begin == line.end || text[line.begin - 1] == U'\n') continue;
        const bool atSpace = lineBreakClass(text[line.begin - 1]) == LineBreakClass::Space;
        const bool cut = !atSpace && !mayBreakBetween(text[line.begin - 1], text[line.begin]);
        if (cut) {
            // The line above is then one word, wider than the line.
            if (fits(text, above.begin, line.end, width) || above.end - above.begin < 2)
                faults.push_back("a cut where a break would fit, line " + std::to_string(n));
            continue;
        }
        if (lineBreakClass(text[line.begin]) == LineBreakClass::Closing)
            faults.push_back("line " + std::to_string(n) + " starts with closing punctuation");
        if (above.end > above.begin && lineBreakClass(text[above.end - 1]) == LineBreakClass::Opening)
            faults.push_back("line " + std::to_string(n - 1) + " ends with an opening bracket");
        if (korean && !atSpace) faults.push_back("a Korean word broken before line " + std::to_string(n));
        const bool lastOfParagraph = line.end == text.size() || text[line.end] == U'\n';
        std::size_t letters = 0;
        for (std::size_t i = line.begin; i < line.end; ++i)
            letters += lineBreakClass(text[i]) != LineBreakClass::Closing;
        if (!korean && !atSpace && lastOfParagraph && letters == 1 && above.end - above.begin > 2 &&
            fits(text, line.begin - 1, line.end, width))
            faults.push_back("the last line " + std::to_string(n) + " is one character alone");
    }
    return faults;
}

TEST(TextLineBreaks, JapaneseAndKoreanTextsBreakByTheirRulesAtEveryWidth) {
    for (const std::string language : {"ja", "ko"}) {
        const std::vector<std::u32string> texts = textsOf(language);
        ASSERT_GT(texts.size(), 100u) << language;
        for (const std::u32string& text : texts)
            for (float width = 60.0f; width <= 400.0f; width += 10.0f)
                for (const std::string& fault : faultsOf(text, width, language == "ko"))
                    ADD_FAILURE() << language << " at " << width << " px: " << fault;
    }
}

}  // namespace
}  // namespace td::test
