#pragma once
// The names the scene data gives sound clips, which every front-end turns into a file below
// data/audio: only a path that stays below that folder is one.
#include <string>

namespace td {

// Whether a clip name is a path below data/audio (platform/DataPath.h) of letters, digits, '_',
// '-', '.', ' ', and '/' between parts.
bool safeClipName(const std::string& name);

}  // namespace td
