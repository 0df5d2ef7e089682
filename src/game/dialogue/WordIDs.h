#pragma once
// The game's text identifiers and its ten languages. A text is referred to by its identifier
// (a `WordIDs` value) or by the identifier's name; dialogue boxes keep names in the scene data,
// so both the names and the numbers are fixed and must never be renumbered.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "platform/Localization.h"

namespace td {

enum class WordIDs : int {
    Level1convo1 = 1,
    Level1convo2 = 2,
    Level1convo3 = 3,
    Level1convo4 = 4,
    Level1convo5 = 5,
    Level1End1 = 6,
    Level1End2 = 7,
    Level1End3 = 8,
    Level1End4 = 9,
    Level1End5 = 10,
    Level1End6 = 11,
    Level1End7 = 12,
    Level1End8 = 13,
    Level1End9 = 14,
    Level1End10 = 15,
    Level1End11 = 16,
    Level1End12 = 17,
    Level1Obj = 18,
    Day1Complete = 19,
    Day2Start = 20,
    Level2convo2 = 22,
    Level2Obj = 152,
    Day3Start = 25,
    level3instruction = 26,
    level3convo1 = 27,
    level3convo2 = 28,
    level3convo3 = 29,
    level3convo4 = 31,
    level3convo5 = 32,
    level3convo6 = 33,
    day3complete = 34,
    day4start = 35,
    level4obj = 36,
    level4obj2 = 38,
    level4obj3 = 39,
    level4obj4 = 40,
    day5start = 41,
    level5obj = 42,
    level5convo1 = 43,
    level5convo2 = 44,
    level5convo3 = 45,
    level5convo4 = 46,
    level5convo5 = 47,
    level5convo6 = 48,
    level5convo7 = 49,
    level5cg1 = 50,
    level5cg2 = 51,
    level5cg3 = 52,
    level5cg4 = 53,
    day6start = 54,
    day7start = 55,
    level7convo1 = 56,
    day8start = 57,
    level8obj = 58,
    level8convo1 = 59,
    level8convo2 = 60,
    level8convo3 = 61,
    level8convo4 = 62,
    level8convo5 = 63,
    level8jack2 = 64,
    level8jack3 = 65,
    level8jack4 = 66,
    level8jack5 = 67,
    level8jack6 = 68,
    level8jack1 = 69,
    level8freya2 = 70,
    level8freya3 = 71,
    level8freya4 = 72,
    level8freya5 = 73,
    level8harry2 = 74,
    level8harry3 = 75,
    level8harry4 = 76,
    level8harry5 = 77,
    day8complete = 78,
    day9start = 79,
    level9convo2 = 80,
    level9convo3 = 81,
    level9convo4 = 82,
    level9convo5 = 83,
    level9reward = 84,
    day9complete = 85,
    day10start = 86,
    level10obj = 87,
    level10convo1 = 88,
    level10convo2 = 89,
    level10convo3 = 90,
    level10convo4 = 91,
    level10convo5 = 92,
    level10convo6 = 93,
    level10convo7 = 94,
    level10convo8 = 95,
    day11start = 96,
    level11chat1 = 97,
    level11chat2 = 98,
    level11chat3 = 99,
    level11chat4 = 100,
    level11chat5 = 101,
    day11complete = 102,
    level12obj = 103,
    day12start = 104,
    day12end = 105,
    level12convo1 = 106,
    level12convo2 = 107,
    level12convo3 = 108,
    level12convo4 = 109,
    level12convo5 = 110,
    level12convo6 = 111,
    day13start = 112,
    day13end = 113,
    level13convo1 = 114,
    level13convo2 = 115,
    day14start = 116,
    Level14Obj = 117,
    CongratsHire14 = 118,
    day15start = 119,
    level15convo1 = 120,
    level15convo2 = 121,
    level15convo3 = 122,
    level15convo4 = 123,
    level15convo5 = 124,
    level15obj = 125,
    Day16Start = 126,
    level16obj = 127,
    level16convo1 = 128,
    level16convo2 = 129,
    level16convo3 = 130,
    level16convo4 = 131,
    Day17Start = 132,
    day17complete = 133,
    level17obj = 134,
    level17convo1 = 135,
    level17convo2 = 136,
    level17convo3 = 137,
    level17convo4 = 138,
    day18start = 139,
    day19start = 140,
    level19convo1 = 141,
    level19convo2 = 142,
    level19convo3 = 143,
    level20convo1end = 0,
    level20convo1 = 144,
    level20convo2 = 145,
    level20convo3 = 146,
    level20convo4 = 147,
    level20convo5 = 148,
    level20convo2end = 149,
    level20convo3end = 150,
    level20convo4end = 151,
    CongratsHire = 21,
    StartInterview = 23,
    adsposted = 24,
    sophieconvo = 184,
    ID_Average = 30,
    ID_Language = 37,
    idsetting = 153,
    idrateus = 154,
    idwatchvideo = 155,
    idinterviewsel = 156,
    idloading = 158,
    idtap = 159,
    idprivacy = 160,
    idmoregame = 162,
    idok = 163,
    idsure = 164,
    idyes = 165,
    idno = 166,
    idexit = 167,
    idcomplete = 168,
    idcongrat = 169,
    idtry = 170,
    idjobday = 171,
    idtotalinterview = 172,
    IDNEXT = 173,
    idrestart = 174,
    idhome = 175,
    idresume = 176,
    IDPAUSE = 177,
    idmusic = 178,
    idsound = 179,
    IDOBJECTIVE = 180,
    IDPOSTAD = 181,
    idproceed = 182,
    iddoneinterview = 183
};

// Every identifier with its name, in the order above: the one table that name lookups, the
// text service and the data check use.
std::span<const TextIdentifier> wordIdTable();

// The identifiers that have a text to show: all but the retired ones below. The data check
// holds the tables and the scenes to these.
std::span<const TextIdentifier> shownWordIds();
// Identifiers kept for their numbers that nothing shows: day 1's tour has six stops and so
// six closing lines (`Level1End1` to `Level1End6`, the six that are spoken); the lines
// written for `Level1End7` to `Level1End12` were never seen or heard, so the tables carry no
// text for them and no scene may name them.
bool isRetiredWordId(std::string_view name);

// The identifier named `name`, exactly as spelled (letter case included).
std::optional<WordIDs> wordIdNamed(std::string_view name);
std::string_view wordIdName(WordIDs id);

// The languages, numbered with the platform's system-language codes.
enum class SupportedLanguages : int {
    Dutch = 9,
    English = 10,
    French = 14,
    German = 15,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Spanish = 34,
    Turkish = 37,
};

// One row per language, in ascending order of its value: the position in this table is the
// language index that the menu's buttons pass and the saved `languageset` holds.
struct LanguageEntry {
    SupportedLanguages language;
    std::string_view name;
    std::string_view fileCode;  // data/text/CODE.json
};

inline constexpr std::array<LanguageEntry, 10> kLanguages{{
    {SupportedLanguages::Dutch, "Dutch", "nl"},
    {SupportedLanguages::English, "English", "en"},
    {SupportedLanguages::French, "French", "fr"},
    {SupportedLanguages::German, "German", "de"},
    {SupportedLanguages::Italian, "Italian", "it"},
    {SupportedLanguages::Japanese, "Japanese", "ja"},
    {SupportedLanguages::Korean, "Korean", "ko"},
    {SupportedLanguages::Portuguese, "Portuguese", "pt"},
    {SupportedLanguages::Spanish, "Spanish", "es"},
    {SupportedLanguages::Turkish, "Turkish", "tr"},
}};

inline constexpr int kEnglishIndex = 1;  // the language when `languageset` was never saved

}  // namespace td
