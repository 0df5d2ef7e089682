/*
 * Builds small RIFF files in memory and checks the text with which wavChunkFault reports a chunk
 * that claims more bytes than follow it; an empty text means that it has nothing to report.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/WavChunks.h"

namespace td::test {
namespace {

// The size is passed apart from the body so that a case can claim more than it holds, such as 40
// bytes over 16.
std::string chunk(const std::string& id, std::uint32_t size, const std::string& body) {
    std::string out = id;
    // RIFF sizes are stored lowest byte first: 16 becomes the bytes 16, 0, 0, 0.
    for (int i = 0; i < 4; ++i) out += static_cast<char>((size >> (8 * i)) & 0xff);
    return out + body;
}

std::string riff(const std::string& chunks) {
    // The outer size also counts the four letters of WAVE.
    return chunk("RIFF", static_cast<std::uint32_t>(4 + chunks.size()), "WAVE" + chunks);
}

// A WAV's chunks must lie within the file; anything that is no RIFF file is the decoder's to judge.
TEST(WavChunks, AChunkThatClaimsMoreThanTheFileHasIsNamed) {
    const std::string fmt = chunk("fmt ", 16, std::string(16, '\1'));
    struct Case {
        const char* what;
        std::string bytes;
        std::string fault;
    };
    const Case cases[] = {
        {"a sound WAV", riff(fmt + chunk("data", 4, "abcd")), ""},
        {"a chunk of odd size, padded", riff(fmt + chunk("LIST", 3, std::string("abc\0", 4)) + chunk("data", 2, "ab")),
         ""},
        {"the last chunk's padding left out", riff(fmt + chunk("data", 3, "abc")), ""},
        {"a data chunk of 0xffffff00 bytes", riff(fmt + chunk("data", 0xffffff00u, std::string(60, '\xff'))),
         "its chunk 'data' claims 4294967040 bytes where 60 follow"},
        {"a format chunk past the end", riff(chunk("fmt ", 40, std::string(16, '\1'))),
         "its chunk 'fmt ' claims 40 bytes where 16 follow"},
        {"an id of control bytes", riff(chunk(std::string("\x01\x02zz", 4), 9, "")),
         "its chunk '??zz' claims 9 bytes where 0 follow"},
        {"an Ogg file", "OggS\0\2" + std::string(40, 'x'), ""},
        {"a header cut short", "RIFF\4\0\0\0WAV", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(wavChunkFault(c.bytes), c.fault) << c.what;
}

}  // namespace
}  // namespace td::test
