/*
 * Owns one SQLite statement from prepare to finalize: parameters are bound first, then row() steps
 * through results whose columns are read before the next step, or done() runs a statement that
 * returns none. Parameters count from 1, columns from 0.
 */
#pragma once
// A prepared SQLite statement that finalizes itself, with the few calls the stores make.
#include <sqlite3.h>

#include <string>

namespace td {

class Statement {
public:
    // A failed prepare leaves `stmt_` null, which ok() reports and the destructor's finalize
    // accepts.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    // A copy would finalize the same handle twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return stmt_ != nullptr; }
    explicit operator bool() const { return ok(); }
    sqlite3_stmt* get() const { return stmt_; }
    Statement& bind(int col, long long v) {
        sqlite3_bind_int64(stmt_, col, v);
        return *this;
    }
    Statement& bind(int col, double v) {
        sqlite3_bind_double(stmt_, col, v);
        return *this;
    }
    Statement& bind(int col, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so `v` may be a temporary gone before the
        // step.
        sqlite3_bind_text(stmt_, col, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    bool row() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
    bool done() {
        const bool ok = stmt_ && sqlite3_step(stmt_) == SQLITE_DONE;
        // Resetting also drops the bindings, so the next run must bind every parameter again or it
        // reads as NULL.
        reset();
        return ok;
    }
    void reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    long long integer(int col) const { return sqlite3_column_int64(stmt_, col); }
    double real(int col) const { return sqlite3_column_double(stmt_, col); }
    std::string text(int col) const {
        const auto* t = sqlite3_column_text(stmt_, col);
        // A NULL column reads as an empty string.
        return t ? reinterpret_cast<const char*>(t) : "";
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace td
