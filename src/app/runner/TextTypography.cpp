#include "app/runner/TextTypography.h"

#include <algorithm>

#include "platform/Utf8.h"

namespace td {

namespace {

constexpr char32_t kNoBreakSpace = U'\u00A0';
constexpr char32_t kNarrowNoBreakSpace = U'\u202F';

// A sign as the faults quote it.
struct Sign {
    char32_t code;
    std::string_view text;  // its UTF-8
};

std::string quoted(const Sign& s) { return "'" + std::string(s.text) + "'"; }
std::string quoted(char32_t ascii) { return "'" + std::string(1, static_cast<char>(ascii)) + "'"; }

bool isNoBreak(char32_t c) { return c == kNoBreakSpace || c == kNarrowNoBreakSpace; }
bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

using Faults = std::vector<std::string>;

// ! ? : ; take a no-break space before them (none after another of them: "?!"), « » one on
// their inner side; a colon between digits is a time or a score and takes none.
void checkFrench(const std::u32string& t, Faults& faults) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char32_t c = t[i];
        const char32_t before = i > 0 ? t[i - 1] : U'\0';
        const char32_t after = i + 1 < t.size() ? t[i + 1] : U'\0';
        if (c == U'!' || c == U'?' || c == U':' || c == U';') {
            if (i == 0 || isNoBreak(before) || before == U'!' || before == U'?') continue;
            if (c == U':' && isDigit(before) && isDigit(after)) continue;
            faults.push_back((before == U' ' ? "a plain space before " : "no space before ") + quoted(c) +
                             "; French sets a no-break space there (U+00A0 or U+202F)");
        } else if (c == U'\u00AB' && !isNoBreak(after)) {
            faults.push_back("'\u00AB' not followed by a no-break space (U+00A0 or U+202F)");
        } else if (c == U'\u00BB' && !isNoBreak(before)) {
            faults.push_back("'\u00BB' not preceded by a no-break space (U+00A0 or U+202F)");
        }
    }
}

// Every ! closes an ¡ opened before it in the text, every ? an ¿, and nothing stays open.
void checkSpanishPairs(const std::u32string& t, const Sign& opening, const Sign& closing, Faults& faults) {
    int open = 0;
    for (char32_t c : t)
        if (c == opening.code) {
            ++open;
        } else if (c == closing.code) {
            if (open == 0)
                faults.push_back(quoted(closing) + " with no " + quoted(opening) +
                                 " before it; Spanish opens what it closes");
            else
                --open;
        }
    if (open > 0) faults.push_back(quoted(opening) + " that no " + quoted(closing) + " closes");
}

// The half-width signs and the full-width ones Japanese writes for them.
struct FullWidth {
    Sign half;
    Sign full;
};
constexpr FullWidth kFullWidth[] = {
    {{U'!', "!"}, {U'\uFF01', "\uFF01"}}, {{U'?', "?"}, {U'\uFF1F', "\uFF1F"}}, {{U':', ":"}, {U'\uFF1A', "\uFF1A"}},
    {{U';', ";"}, {U'\uFF1B', "\uFF1B"}}, {{U',', ","}, {U'\u3001', "\u3001"}}, {{U'(', "("}, {U'\uFF08', "\uFF08"}},
    {{U')', ")"}, {U'\uFF09', "\uFF09"}},
};

// A full stop after Japanese script is 。; "3.5" and "C++." keep the half-width one.
void checkJapanese(const std::u32string& t, Faults& faults) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        for (const auto& [half, full] : kFullWidth)
            if (t[i] == half.code)
                faults.push_back("half-width " + quoted(half) + " where Japanese writes " + quoted(full));
        if (t[i] == U'.' && i > 0 && t[i - 1] >= 0x3000 && !(i + 1 < t.size() && t[i + 1] == U'.'))
            faults.push_back("half-width '.' after Japanese script, where Japanese writes '\u3002'");
    }
}

// Korean sets Western punctuation between spaced words; full-width signs there look stray.
void checkKorean(const std::u32string& t, Faults& faults) {
    for (char32_t c : t) {
        for (const auto& [half, full] : kFullWidth)
            if (c == full.code) faults.push_back("full-width " + quoted(full) + " where Korean writes " + quoted(half));
        if (c == U'\u3002') faults.push_back("'\u3002' where Korean writes '.'");
    }
}

// Words a plain space must not part: the layout could end a line between them.
struct KeptTogether {
    std::string_view language;
    std::string_view words;  // as written with a plain space between them
};
constexpr KeptTogether kKeptTogether[] = {
    {"es", "RR. HH."},  // recursos humanos
};

}  // namespace

std::vector<std::string> typographyFaults(std::string_view languageCode, std::string_view text,
                                          bool tableUsesEllipsisSign) {
    Faults faults;
    const std::u32string t = decodeUtf8(text);
    if (languageCode == "fr") checkFrench(t, faults);
    if (languageCode == "es") {
        checkSpanishPairs(t, {U'\u00A1', "\u00A1"}, {U'!', "!"}, faults);
        checkSpanishPairs(t, {U'\u00BF', "\u00BF"}, {U'?', "?"}, faults);
    }
    if (languageCode == "ja") checkJapanese(t, faults);
    if (languageCode == "ko") checkKorean(t, faults);
    if (tableUsesEllipsisSign && text.find("...") != std::string_view::npos)
        faults.push_back("'...' where the rest of the table writes '\u2026'");
    for (const auto& kept : kKeptTogether)
        if (kept.language == languageCode && text.find(kept.words) != std::string_view::npos)
            faults.push_back("'" + std::string(kept.words) +
                             "' parted by a plain space, so a line can end inside it; join it with a no-break "
                             "space (U+00A0)");
    return faults;
}

}  // namespace td
