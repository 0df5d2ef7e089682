/*
 * Walks a WAV file's chunk list by the declared sizes alone, decoding nothing, and words a message
 * for the first chunk that claims more bytes than are left.
 */
#include "platform/audio/WavChunks.h"

#include <cstdint>

namespace td {

namespace {

std::uint32_t littleEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// Ids are raw file bytes, so those outside printable ASCII become '?' before they reach a message.
std::string shownId(std::string_view id) {
    std::string shown;
    for (const char c : id) shown += (c >= 0x20 && c < 0x7f) ? c : '?';
    return shown;
}

}  // namespace

std::string wavChunkFault(std::string_view bytes) {
    constexpr std::size_t kHeader = 12;  // "RIFF", its size, "WAVE"
    if (bytes.size() < kHeader || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return "";
    std::size_t at = kHeader;
    // `at` never exceeds the size here, so the unsigned subtraction cannot wrap; a tail under 8
    // bytes holds no chunk header and is ignored.
    while (bytes.size() - at >= 8) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = littleEndian32(bytes, at + 4);
        const std::size_t follow = bytes.size() - at - 8;
        if (size > follow)
            return "its chunk '" + shownId(id) + "' claims " + std::to_string(size) + " bytes where " +
                   std::to_string(follow) + " follow";
        at += 8 + static_cast<std::size_t>(size) + (size % 2);  // a chunk of odd size is padded to even
        if (at > bytes.size()) break;                           // the padding of the last chunk left out
    }
    return "";
}

}  // namespace td
