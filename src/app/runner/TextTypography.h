#pragma once
// Each language's typography as its readers know it from print, which `twentydays --check`
// holds every text to: French sets a no-break space before ! ? : ; and inside « »; Spanish
// opens every exclamation and question with ¡ and ¿; Japanese writes full-width punctuation
// (！？：、（）), Korean the half-width one (! ? : , ( )) between its words; a table that
// writes the ellipsis as one sign writes it so everywhere; and words that must stay on one
// line ("RR. HH.") are joined by a no-break space. The text layout breaks lines at plain
// spaces only, so a no-break space is what keeps a sign on the line of its word.
#include <string>
#include <string_view>
#include <vector>

namespace td {

// What is wrong with `text`, a text of the language whose file code is `languageCode`, one
// sentence each. `tableUsesEllipsisSign`: some text of the same table writes "…".
std::vector<std::string> typographyFaults(std::string_view languageCode, std::string_view text,
                                          bool tableUsesEllipsisSign);

}  // namespace td
