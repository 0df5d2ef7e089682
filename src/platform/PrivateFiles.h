#pragma once
// The player's saved files are theirs alone: the save directory and every folder made above
// it are made owner-only (0700), and the files the game creates (the stores, the window's
// settings, the trace) owner-only (0600), whatever the umask. SQLite gives a database's journal
// files the database file's own permissions.
#include <string>
#include <system_error>

namespace td {

// Creates `directory` and any missing parents; each folder made now is 0700.
void makePrivateDirectory(const std::string& directory, std::error_code& ec);

// Creates `file` empty and 0600 when it does not exist yet; an existing file is left as it is.
void makePrivateFile(const std::string& file);

// Opens `file` for writing from its start (emptied), made 0600 when it is created now; an
// existing file keeps its permissions. The descriptor, or -1 with errno.
int openPrivateFileForWriting(const std::string& file, int extraFlags = 0);

}  // namespace td
