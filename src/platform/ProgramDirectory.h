#pragma once
// The folder the running program's file is in, which the program's own parts (its window
// module, a build tree's data) are found beside. Only the system's answer counts: when it
// cannot be had, no guess (such as the working directory, where anyone may have put a file of
// the same name) stands in for it.
#include <filesystem>
#include <optional>

namespace td {

// The folder of the file `selfLink` points to (the running program's for /proc/self/exe), or
// none when the link cannot be read or does not give an absolute path.
std::optional<std::filesystem::path> programDirectory(const std::filesystem::path& selfLink = "/proc/self/exe");

}  // namespace td
