#pragma once
// How far one scene may grow as it is built. Includes and copies make a scene out of more than
// its own text: a file that includes the next one twice, 24 files deep, stands for 2^24 copies
// of the last, and a copy of a large object a few hundred times for millions of objects. The
// game's own scenes stay far below each limit (GamePlay: two files deep, 24 includes, 1,299
// objects, 190 KB of text); a scene that passes one is refused at once, naming the limit and the
// chain of includes it was met in, instead of growing until the memory or the patience ends.
#include <cstddef>

namespace td {

inline constexpr std::size_t kMaxSceneFileBytes = 4u << 20;   // one scene file
inline constexpr std::size_t kMaxSceneTextBytes = 16u << 20;  // every file a scene reads, each time it reads it
inline constexpr std::size_t kMaxSceneIncludeDepth = 16;      // files open at once, the scene's own included
inline constexpr std::size_t kMaxSceneIncludes = 1024;        // includes a scene follows in all
inline constexpr std::size_t kMaxSceneObjects = 100000;       // objects built, copies' included

}  // namespace td
