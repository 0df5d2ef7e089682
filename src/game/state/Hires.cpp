/*
 * Works out who was hired on each hiring day and which texts and looks change on later days
 * because of it. Two constant tables hold the people and the hiring days; the functions look up
 * rows in them and hand out views and pointers into them, which stay valid for the whole run. A
 * saved id is checked against the day's row before use, with the story's hire as the fallback. The
 * result becomes a Recast, a list of replacements from the story's person to the one shown, and
 * textsOfTheHires walks the same tables to list the names such replacements need.
 */
#include "game/state/Hires.h"

#include <algorithm>

namespace td::hires {

namespace {

using G = Gender;

// Everyone the interview days meet, by the order of the days. Those who can never be hired
// (the first candidate of each day) have no look at work and no name plate.
constexpr Candidate kCandidates[] = {
    {"daniel", "", G::Man, {}, {}},
    {"jack", "speakerJack", G::Man, {"clothesjack", "skinLight", "hairRed"}, {}},
    {"emma", "", G::Woman, {}, {}},
    {"oliver",
     "speakerOliver",
     G::Man,
     {"clothesoliver", "skinDark", "hairBlack"},
     {"level8oliver1", "level8oliver2", "level8oliver3"}},
    {"lucas",
     "speakerLucas",
     G::Man,
     {"clotheslucas", "skinFair", "hairBlond"},
     {"level8lucas1", "level8lucas2", "level8lucas3"}},
    {"freya",
     "speakerFreya",
     G::Woman,
     {"clothesfreya", "skinLight", "hairRed"},
     {"level8freya3", "level8freya4", "level8freya5"}},
    {"harry",
     "speakerHarry",
     G::Man,
     {"clothesharry", "skinFair", "hairBrown"},
     {"level8harry3", "level8harry4", "level8harry5"}},
    {"lilly",
     "speakerLilly",
     G::Woman,
     {"clotheslilly", "skinTan", "hairBlack"},
     {"level8lilly2", "level8lilly3", "level8lilly4"}},
    {"ben", "speakerBen", G::Man, {"clothesben", "skinLight", "hairBlond"}, {"level8ben1", "level8ben2", "level8ben3"}},
    {"noah",
     "speakerNoah",
     G::Man,
     {"clothesnoah", "skinTan", "hairBlack"},
     {"level8noah1", "level8noah2", "level8noah3"}},
    {"olivia", "", G::Woman, {}, {}},
    {"sophie", "", G::Woman, {"clothessophie", "skinLight", "hairBlond"}, {}},
    {"maya", "", G::Woman, {"clothesmaya", "skinTan", "hairBlack"}, {}},
    {"tom", "", G::Man, {"clothestom", "skinLight", "hairGrey"}, {}},
    {"nina", "", G::Woman, {"clothesnina", "skinFair", "hairBlond"}, {}},
    {"sam", "", G::Man, {"clothessam", "skinDark", "hairBlack"}, {}},
};

// Day 4's hire starts on day 5, is introduced second on day 8, is the Employee of the Month
// (days 9 and 10), is praised by Jack on day 11 and shows Sophie round on day 15.
constexpr std::string_view kDay4Lines[] = {"level5convo1",  "level5cg4",     "level8freya2", "level9reward",
                                           "level10convo7", "level10convo8", "level11chat3", "level15convo4"};
// Day 6's two start on day 7; on day 8 the hire is introduced third, the boss's second fourth.
constexpr std::string_view kDay6Lines[] = {"level7convo1", "level7dev4", "level8harry2"};
// Kept apart from the hire's lines because its variants carry the id of the boss's second: with
// Ben as the second, "level8lilly1" becomes "level8lilly1_ben".
constexpr std::string_view kDay6SecondLines[] = {"level8lilly1"};
// Day 18's hire is welcomed on day 19.
constexpr std::string_view kDay18Lines[] = {"level19convo1", "level19convo2", "level19Objective"};

// The ids and lines in a row are plain text that nothing here checks at compile time; an id
// without an entry in kCandidates gets no name, introduction or look replaced.
constexpr HiringDay kHiringDays[] = {
    {2, saved::hiredOnDay2, {"daniel", "jack"}, 1, "jack", "", {}, {}},
    {4, saved::hiredOnDay4, {"emma", "oliver", "lucas", "freya"}, 1, "freya", "", kDay4Lines, {}},
    {6, saved::hiredOnDay6, {"harry", "lilly", "ben", "noah"}, 1, "harry", "lilly", kDay6Lines, kDay6SecondLines},
    {14, saved::hiredOnDay14, {"olivia", "sophie"}, 1, "sophie", "", {}, {}},
    {18, saved::hiredOnDay18, {"maya", "tom", "nina", "sam"}, 1, "maya", "", kDay18Lines, {}},
};

// The unused slots of the four are empty, so day 2 counts 2. Callers use the count as an index
// limit, so the ids must fill the array from the front without gaps.
std::size_t interviewedCount(const HiringDay& day) {
    return static_cast<std::size_t>(
        std::count_if(day.interviewed.begin(), day.interviewed.end(), [](std::string_view id) { return !id.empty(); }));
}

// The story's person `from` is replaced by `to` everywhere they are shown: name plate,
// introduction, look.
void replacePerson(Recast& recast, std::string_view from, std::string_view to) {
    const Candidate* a = candidate(from);
    const Candidate* b = candidate(to);
    if (!a || !b || a == b) return;
    // A replacement needs a text on both sides. Between Maya and Tom, who have no name plate or
    // introduction, just the look is replaced.
    if (!a->nameText.empty() && !b->nameText.empty())
        recast.texts.emplace_back(std::string(a->nameText), std::string(b->nameText));
    // Introductions are paired by position: with Oliver in Freya's place, "level8freya3" shows
    // "level8oliver1" and "level8freya5" shows "level8oliver3".
    for (std::size_t i = 0; i < a->introduction.size(); ++i)
        if (!a->introduction[i].empty() && !b->introduction[i].empty())
            recast.texts.emplace_back(std::string(a->introduction[i]), std::string(b->introduction[i]));
    // The first entry, the clothes, stands for the whole look, so a look is filled in completely
    // or left empty.
    if (!a->look[0].empty() && !b->look[0].empty()) recast.looks.emplace_back(a->look, b->look);
}

void replaceLines(Recast& recast, std::span<const std::string_view> lines, std::string_view story,
                  std::string_view shown) {
    // The story's own person needs no replacement, and the plain line names have no variant for
    // them.
    if (shown == story) return;
    for (std::string_view line : lines) recast.texts.emplace_back(std::string(line), variantName(line, shown));
    replacePerson(recast, story, shown);
}

}  // namespace

std::span<const Candidate> candidates() { return kCandidates; }
std::span<const HiringDay> hiringDays() { return kHiringDays; }

const Candidate* candidate(std::string_view id) {
    for (const Candidate& c : kCandidates)
        if (c.id == id) return &c;
    return nullptr;
}

const HiringDay* hiringDay(int day) {
    for (const HiringDay& d : kHiringDays)
        if (d.day == day) return &d;
    return nullptr;
}

// The order of the interviews is kept; day 4 gives Oliver, Lucas and Freya.
std::vector<std::string_view> hireable(const HiringDay& day) {
    std::vector<std::string_view> out;
    for (std::size_t i = static_cast<std::size_t>(day.firstHireable); i < interviewedCount(day); ++i)
        out.push_back(day.interviewed[i]);
    return out;
}

std::string_view secondFor(const HiringDay& day, std::string_view hire) {
    if (!day.keepsASecond()) return {};
    const std::size_t count = interviewedCount(day);
    // The remainder uses the number interviewed, not the size of the array, so the candidate after
    // the last is the first. On day 6 Lilly is followed by Ben, while Noah at index 3 gives (3 +
    // 1) % 4 = 0, Harry.
    for (std::size_t i = 0; i < count; ++i)
        if (day.interviewed[i] == hire) return day.interviewed[(i + 1) % count];
    // A hire who was not interviewed that day gets the story's second.
    return day.storySecond;
}

std::string_view hiredOn(const Store* store, int day) {
    const HiringDay* row = hiringDay(day);
    if (!row) return {};
    const std::string saved = saved::read(store, row->key);
    // Returns the table's id, not the saved text: `saved` ends with this function, and a view of
    // it would dangle.
    for (std::string_view id : hireable(*row))
        if (id == saved) return id;
    return row->storyHire;
}

std::vector<std::string_view> hiresOfDay(const Store* store, int day) {
    const HiringDay* row = hiringDay(day);
    if (!row) return {};
    const std::string_view hire = hiredOn(store, day);
    if (!row->keepsASecond()) return {hire};
    return {hire, secondFor(*row, hire)};
}

// The index counts from the first interview, not from the first who may be hired: on day 4, index
// 1 saves "oliver". An index out of range or a day without a hire writes nothing.
void recordHire(Store* store, int day, int interviewIndex) {
    const HiringDay* row = hiringDay(day);
    if (!row || interviewIndex < 0 || static_cast<std::size_t>(interviewIndex) >= interviewedCount(*row)) return;
    saved::write(store, row->key, row->interviewed[static_cast<std::size_t>(interviewIndex)]);
}

std::string variantName(std::string_view line, std::string_view id) {
    return std::string(line) + "_" + std::string(id);
}

// Replaces once and never looks up the result again. With Lilly hired on day 6, "speakerHarry"
// becomes "speakerLilly" and "speakerLilly" becomes "speakerBen"; following the chain would give
// Harry's lines to Ben. The returned reference points into this Recast or to the argument, so it
// must not outlive either.
const std::string& Recast::textFor(const std::string& name) const {
    for (const auto& [from, to] : texts)
        if (from == name) return to;
    return name;
}

namespace {
void addRecastOf(Recast& recast, const HiringDay& row, std::string_view hire) {
    replaceLines(recast, row.linesOfTheHire, row.storyHire, hire);
    // The second is worked out from the hire and never saved, so changing the hire changes both
    // places.
    if (row.keepsASecond()) replaceLines(recast, row.linesOfTheSecond, row.storySecond, secondFor(row, hire));
}
}  // namespace

Recast recastFor(const Store* store, int day) {
    Recast recast;
    // Strictly earlier days count: the hire of day 4 shows from day 5 on, not on day 4 itself.
    for (const HiringDay& row : kHiringDays)
        if (row.day < day) addRecastOf(recast, row, hiredOn(store, row.day));
    return recast;
}

// Reads no store, so a caller can try any hire without a saved game.
Recast recastOfHire(const HiringDay& day, std::string_view hire) {
    Recast recast;
    addRecastOf(recast, day, hire);
    return recast;
}

std::vector<std::string> textsOfTheHires() {
    std::vector<std::string> names;
    // Several hires can lead to the same name, so a name already listed is dropped and the order
    // of first appearance is kept.
    auto add = [&names](std::string_view name) {
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
    };
    // The story's own people already have their names and introductions.
    auto inTheStory = [](std::string_view id) {
        // Looks at the rows of all hiring days, since being the story's person on one of them is
        // enough.
        return std::any_of(std::begin(kHiringDays), std::end(kHiringDays),
                           [id](const HiringDay& row) { return row.storyHire == id || row.storySecond == id; });
    };
    auto addPerson = [&add, &inTheStory](std::string_view id) {
        if (const Candidate* c = candidate(id); c && !inTheStory(id)) {
            add(c->nameText);
            for (std::string_view line : c->introduction) add(line);
        }
    };
    for (const HiringDay& row : kHiringDays) {
        for (std::string_view hire : hireable(row)) {
            if (hire != row.storyHire) {
                for (std::string_view line : row.linesOfTheHire) add(variantName(line, hire));
                addPerson(hire);
            }
            // Checked apart from the hire, as the second changes with each hire. On day 6, Lilly,
            // Ben and Noah bring Ben, Noah and Harry. Harry still needs his variant of the
            // second's line, but addPerson skips his name and introduction because the story has
            // them.
            const std::string_view second = secondFor(row, hire);
            if (!second.empty() && second != row.storySecond) {
                for (std::string_view line : row.linesOfTheSecond) add(variantName(line, second));
                addPerson(second);
            }
        }
    }
    return names;
}

}  // namespace td::hires
