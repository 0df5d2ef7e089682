#pragma once
// A WAV file is a list of chunks, each saying how many bytes it holds. A decoder that believes
// the size before it reads them (SDL2's does) takes 4 GB for a file of a hundred bytes whose
// data chunk claims 0xffffff00: so a clip's chunks are held to the bytes the file has first.
#include <string>
#include <string_view>

namespace td {

// "" when `bytes` are no RIFF file, or every chunk of it lies within them; else the first chunk
// that does not, e.g. "its chunk 'data' claims 4294967040 bytes where 60 follow".
std::string wavChunkFault(std::string_view bytes);

}  // namespace td
