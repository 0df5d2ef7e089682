#pragma once
// The one UTF-8 decoder of the engine and everything above it: the typewriter's steps and
// the renderer's text both read a text's characters through it, so they agree on where each
// character begins and on what counts as malformed.
#include <cstddef>
#include <string>
#include <string_view>

namespace td {

// Length of the well-formed UTF-8 sequence at `i` and its code point in `cp`, or 0 when the
// bytes there are malformed (a stray or cut-short sequence, an overlong form, a surrogate, a
// value past U+10FFFF). Readers go on one byte further after a 0 and show U+FFFD for it.
std::size_t decodeUtf8At(std::string_view s, std::size_t i, char32_t& cp);

// UTF-8 to code points; a malformed sequence becomes U+FFFD and decoding goes on.
std::u32string decodeUtf8(std::string_view text);

}  // namespace td
