/*
 * Loads a glossary from JSON and searches texts for the renderings it rules out. Reading stops at
 * the first problem and adds one fault for it. Searching folds both the text and the rendering to
 * lower-case code points, so that indexing and letter tests work on whole characters rather than
 * UTF-8 bytes.
 */
#include "app/runner/TextGlossary.h"

#include "platform/JsonText.h"
#include "platform/ReadFile.h"
#include "platform/Utf8.h"

namespace td {

namespace {

using nlohmann::json;

// Lower case for the Latin letters (A-Z and the accented capitals of Latin-1), so "Ficha" is
// found as "ficha"; the other scripts have no case.
std::u32string folded(std::string_view text) {
    std::u32string out = decodeUtf8(text);
    // Capitals lie 0x20 below their small letters in both ranges: É (0xC9) becomes é (0xE9). 0xD7
    // is the multiplication sign, not a letter.
    for (char32_t& cp : out)
        if ((cp >= U'A' && cp <= U'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) cp += 0x20;
    return out;
}

bool isLatinLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// Where `rendering` begins a word of `text` (as a part of a longer word, "fiche" in "affiche",
// it is some other word); scripts without spaces between words have no such beginning.
bool usesRendering(const std::u32string& text, const std::u32string& rendering) {
    // Goes on after a match inside a word: in "affiche fiche" the one at 2 follows an f, the one
    // at 8 follows a space and counts. The end of the word is not tested, so "fiches" counts as
    // well.
    for (std::size_t at = text.find(rendering); at != std::u32string::npos; at = text.find(rendering, at + 1))
        if (at == 0 || !isLatinLetter(rendering[0]) || !isLatinLetter(text[at - 1])) return true;
    return false;
}

bool isText(const json& value) { return value.is_string() && !value.get<std::string>().empty(); }

// On false, `problem` completes a sentence the caller begins with the term's number, and `term`
// may be half filled.
bool readTerm(const json& entry, GlossaryTerm& term, std::string& problem) {
    if (!entry.is_object()) return problem = "is not an object", false;
    if (!entry.contains("en") || !isText(entry["en"])) return problem = "has no English term (\"en\")", false;
    // Stored first so that the later problems can name the term.
    term.en = entry["en"].get<std::string>();
    if (!entry.contains("translation") || !isText(entry["translation"]))
        return problem = "'" + term.en + "' has no translation", false;
    term.translation = entry["translation"].get<std::string>();
    if (entry.contains("note") && !entry["note"].is_string())
        return problem = "'" + term.en + "': the note is not a text", false;
    const json avoid = entry.value("avoid", json::array());
    if (!avoid.is_array()) return problem = "'" + term.en + "': \"avoid\" is not a list", false;
    for (const auto& rendering : avoid) {
        // An empty rendering would be found at position 0 of every text.
        if (!isText(rendering))
            return problem = "'" + term.en + "': an avoided rendering is not a non-empty text", false;
        term.avoid.push_back(rendering.get<std::string>());
    }
    return true;
}

}  // namespace

bool readGlossary(const std::string& path, std::string_view code, Glossary& glossary,
                  std::vector<std::string>& faults) {
    std::string text;
    std::string error;
    json doc;
    // Parsing runs only after a successful read, so `error` belongs to the step that failed.
    if (!readRegularFile(path, kMaxJsonFileBytes, text, error) || !parseJsonText(text, path, doc, error)) {
        faults.push_back(error);
        return false;
    }
    if (!doc.is_object() || !doc.contains("terms") || !doc["terms"].is_array()) {
        faults.push_back(path + ": not a glossary (an object with a list of \"terms\")");
        return false;
    }
    if (doc.value("language", std::string()) != code) {
        faults.push_back(path + ": \"language\" is not \"" + std::string(code) + "\"");
        return false;
    }
    glossary.path = path;
    // Failures above leave the caller's glossary as it was; a bad term below leaves the terms read
    // before it.
    glossary.terms.clear();
    for (std::size_t i = 0; i < doc["terms"].size(); ++i) {
        GlossaryTerm term;
        std::string problem;
        if (!readTerm(doc["terms"][i], term, problem)) {
            faults.push_back(path + ": term " + std::to_string(i + 1) + " " + problem);
            return false;
        }
        glossary.terms.push_back(std::move(term));
    }
    return true;
}

// A rendering gives at most one fault per text, however often it occurs, and is quoted as the
// glossary spells it.
std::vector<std::string> glossaryFaults(const Glossary& glossary, std::string_view text) {
    std::vector<std::string> faults;
    const std::u32string inText = folded(text);
    for (const auto& term : glossary.terms)
        for (const auto& rendering : term.avoid)
            if (usesRendering(inText, folded(rendering)))
                faults.push_back("'" + rendering + "' is another rendering of the glossary term '" + term.en +
                                 "', which this language writes '" + term.translation + "' (" + glossary.path + ")");
    return faults;
}

}  // namespace td
