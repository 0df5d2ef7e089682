#pragma once
// A settings store's file kept in memory (SQLite's memdb), for the fuzzer and the tests that
// open stores by the thousand: the file holds the bytes it is given, Store::openAt opens it at
// uri(), and moving it aside keeps its bytes under another name and leaves no file, as the
// rename of a store in a directory does.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Store.h"

struct sqlite3;

namespace td {

class MemoryStoreFile {
public:
    // `name` tells apart the files of one process.
    explicit MemoryStoreFile(const std::string& name);
    ~MemoryStoreFile();
    MemoryStoreFile(const MemoryStoreFile&) = delete;
    MemoryStoreFile& operator=(const MemoryStoreFile&) = delete;

    const std::string& uri() const { return uri_; }
    // The file holds exactly `bytes` from now on ("" for no file yet).
    void write(std::string_view bytes);
    std::string bytes() const;
    // What Store::openAt moves a faulty file aside with; the bytes of each file it moved.
    Store::MoveAside mover();
    const std::vector<std::string>& movedAside() const { return movedAside_; }
    void forgetMovedAside() { movedAside_.clear(); }

private:
    std::string uri_;
    sqlite3* holder_ = nullptr;  // keeps the file while no store has it open
    std::vector<std::string> movedAside_;
};

}  // namespace td
