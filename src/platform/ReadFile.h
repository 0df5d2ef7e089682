#pragma once
// Reading a file the game did not write, whole, into memory (settings, text tables, a tester's
// script, a texture, a sound). Only a regular file is read: a FIFO with no writer, a device that
// never ends (/dev/zero) or a directory would hang the open or the read, or grow the game
// without end, so they are named and refused, and so is a file over the reader's limit.
#include <cstddef>
#include <string>

namespace td {

// The whole file into `text`; false with one line naming the file: "PATH: cannot be read
// (WHY)", "PATH: cannot be read (a directory)", "PATH: not a regular file (a FIFO)" or
// "PATH: too large (over N bytes)".
bool readRegularFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& error);

}  // namespace td
