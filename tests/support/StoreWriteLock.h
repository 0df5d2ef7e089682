#pragma once
// While it lives, another connection holds a store's write lock, as another copy of the game in
// the middle of a long write would: the file can still be read, no write of anyone else commits.
#include <sqlite3.h>

#include <string>

#include <gtest/gtest.h>

namespace td::test {

class StoreWriteLock {
public:
    explicit StoreWriteLock(const std::string& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    }
    ~StoreWriteLock() { sqlite3_close(db_); }
    StoreWriteLock(const StoreWriteLock&) = delete;
    StoreWriteLock& operator=(const StoreWriteLock&) = delete;

private:
    sqlite3* db_ = nullptr;
};

}  // namespace td::test
