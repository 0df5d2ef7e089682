/*
 * Reads the outward addresses from the JSON settings file and decides whether an address may be
 * opened. Reading stops early when the file, its root object or its "links" object is unusable;
 * after that, each entry succeeds or fails on its own. The reader does not judge the form of an
 * address, so isOpenableAddress has to be asked before opening one, as the menu's openLink does.
 */
#include "game/menu/OutwardLinks.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include <nlohmann/json.hpp>

namespace td {

OutwardLinks readOutwardLinks(const std::string& settingsPath, std::string& problem) {
    OutwardLinks links;
    problem.clear();
    std::ifstream in(settingsPath);
    if (!in) {
        problem = settingsPath + ": cannot be read; the outward links stay closed";
        return links;
    }
    // With exceptions off, a syntax error yields a discarded value, which the next test catches.
    const auto root = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) {
        problem = settingsPath + ": not a JSON object; the outward links stay closed";
        return links;
    }
    const auto found = root.find("links");
    if (found == root.end() || !found->is_object()) {
        problem = settingsPath + ": no \"links\" object; the outward links stay closed";
        return links;
    }
    // Collects failures into one message: the first adds the path, later ones a comma, as in
    // "<path>: links.store is not a text, links.privacy is not a text". A missing key and a
    // non-string value count alike.
    const auto read = [&](const char* key, std::string& into) {
        const auto it = found->find(key);
        if (it != found->end() && it->is_string())
            into = it->get<std::string>();
        else
            problem += (problem.empty() ? settingsPath + ": links." : ", links.") + std::string(key) + " is not a text";
    };
    read("store", links.store);
    read("privacy", links.privacy);
    read("moregames", links.moregames);
    return links;
}

bool isOpenableAddress(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    // The scheme has 8 characters, so at least 9 are needed; this also keeps the comparison and
    // the index below within the text.
    if (address.size() <= scheme.size()) return false;
    const bool https = std::equal(scheme.begin(), scheme.end(), address.begin(),
                                  [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    if (!https || address[scheme.size()] == '/') return false;
    // Taken as unsigned char, bytes above 0x7f pass; as negative chars they would fall under the
    // 0x20 limit.
    return std::none_of(address.begin(), address.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

}  // namespace td
