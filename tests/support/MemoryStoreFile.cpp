#include "support/MemoryStoreFile.h"

#include <sqlite3.h>

#include <cstdlib>

namespace td {

namespace {

sqlite3_file* fileOf(sqlite3* db) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file) std::abort();
    return file;
}

}  // namespace

// A memdb name that starts with '/' is one file for every connection of the process.
MemoryStoreFile::MemoryStoreFile(const std::string& name) : uri_("file:/" + name + "?vfs=memdb") {
    if (sqlite3_open_v2(uri_.c_str(), &holder_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI,
                        nullptr) != SQLITE_OK)
        std::abort();  // no memdb in this SQLite: nothing here can work
}

MemoryStoreFile::~MemoryStoreFile() { sqlite3_close(holder_); }

void MemoryStoreFile::write(std::string_view bytes) {
    sqlite3_file* file = fileOf(holder_);
    if (file->pMethods->xTruncate(file, 0) != SQLITE_OK) std::abort();
    if (!bytes.empty() && file->pMethods->xWrite(file, bytes.data(), static_cast<int>(bytes.size()), 0) != SQLITE_OK)
        std::abort();
}

// The bytes as the file holds them: SQLite's serialize reads a shared memdb file as pages,
// through its header.
std::string MemoryStoreFile::bytes() const {
    sqlite3_file* file = fileOf(holder_);
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK) std::abort();
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (size > 0 && file->pMethods->xRead(file, bytes.data(), static_cast<int>(size), 0) != SQLITE_OK) std::abort();
    return bytes;
}

Store::MoveAside MemoryStoreFile::mover() {
    return [this](std::error_code& ec) {
        ec.clear();
        movedAside_.push_back(bytes());
        write("");
        return uri_ + ".unreadable-" + std::to_string(movedAside_.size());
    };
}

}  // namespace td
