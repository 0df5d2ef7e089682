#pragma once
// A language's glossary, data/text/glossary/CODE.json: the game's terms (departments, job
// titles, the form and the CV, the work day and its number, ...) each with the one translation
// every text of that language uses, and the other renderings that have crept in before and
// must not come back. `twentydays --check` reports a text that uses one of those; the
// translators' files carry the terms as notes.
//
//   { "language": "pt", "terms": [ { "en": "quality assurance", "translation": "Garantia de
//     qualidade", "note": "...", "avoid": [ "controle de qualidade" ] }, ... ] }
#include <string>
#include <string_view>
#include <vector>

namespace td {

struct GlossaryTerm {
    std::string en;           // the English term
    std::string translation;  // the one rendering of it
    std::vector<std::string> avoid;
};

struct Glossary {
    std::string path;
    std::vector<GlossaryTerm> terms;
};

// Reads the glossary at `path` for the language `code`; false with a fault naming the file and
// the problem when it cannot be used (unreadable, not JSON, another language's, a term without
// its English or its translation, an avoided rendering that is not a non-empty text).
bool readGlossary(const std::string& path, std::string_view code, Glossary& glossary, std::vector<std::string>& faults);

// One line for each avoided rendering `text` uses (letter case aside) at the start of a word.
std::vector<std::string> glossaryFaults(const Glossary& glossary, std::string_view text);

}  // namespace td
