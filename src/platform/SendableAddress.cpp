/*
 * Refuses blanks and control characters first, then judges a lower-cased copy by its scheme,
 * leaving `url` as given.
 */
#include "platform/SendableAddress.h"

#include <algorithm>

namespace td {

bool isSendableAddress(const std::string& url) {
    // Taken as unsigned, bytes from 0x80 up pass; as negative signed chars they would count as
    // below 0x20.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; })) return false;
    std::string lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.rfind("https://", 0) == 0) return lower.size() > 8 && lower[8] != '/';
    if (lower.rfind("http://", 0) != 0) return false;
    const std::string rest = lower.substr(7);
    for (const char* host : {"127.0.0.1", "[::1]", "localhost"}) {
        const std::string h = host;
        if (rest.rfind(h, 0) == 0 &&
            (rest.size() == h.size() || std::string(":/?").find(rest[h.size()]) != std::string::npos))
            return true;
    }
    return false;
}

}  // namespace td
