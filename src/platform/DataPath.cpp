/*
 * Walks the name part by part between slashes, so "a/../b" is refused for its middle part while
 * "a..b" passes as a plain name.
 */
#include "platform/DataPath.h"

namespace td {

bool staysBelowFolder(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    while (!name.empty()) {
        const auto slash = name.find('/');
        if (name.substr(0, slash) == "..") return false;
        if (slash == std::string_view::npos) break;
        name.remove_prefix(slash + 1);
    }
    return true;
}

}  // namespace td
