#pragma once
// The file code of each language, by language index: what the text service is given.
#include <string>
#include <vector>

#include "game/dialogue/WordIDs.h"

namespace td {

inline std::vector<std::string> languageFileCodes() {
    std::vector<std::string> codes;
    for (const auto& entry : kLanguages) codes.emplace_back(entry.fileCode);
    return codes;
}

}  // namespace td
