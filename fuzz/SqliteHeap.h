#pragma once
// SQLite's memory for a fuzz target, apart from the address sanitizer's heap: Debian's SQLite is
// not built with the sanitizer, so its heap checks little there, and its many small blocks
// (this SQLite has no lookaside) were most of a store input's time. Blocks are powers of two
// from one reserved range, each size's freed blocks kept for the next; a target asks
// inUse() to hold SQLite to freeing all it took for an input, as LeakSanitizer did. The fuzz
// target is one thread: SQLite takes no locks (a store opened for many threads included).
// The heap is no code under test: the fuzzer neither counts its branches as coverage nor
// checks its own reads and writes.
#include <sqlite3.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#define TD_NO_COVERAGE __attribute__((no_sanitize("coverage", "address")))

namespace td::fuzz {

class SqliteHeap {
public:
    // Before SQLite's first use.
    static void install() {
        static sqlite3_mem_methods methods{&allocate, &release, &resize, &sizeOf, &roundUp, &init, &shutdown, nullptr};
        if (sqlite3_config(SQLITE_CONFIG_SINGLETHREAD) != SQLITE_OK ||
            sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) != SQLITE_OK ||
            sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) != SQLITE_OK)
            std::abort();
    }
    // The bytes of blocks SQLite holds now.
    static std::size_t inUse() { return state().inUse; }

private:
    static constexpr std::size_t kHeader = 16;  // the block's size class, keeping blocks aligned
    static constexpr int kClasses = 31;
    static constexpr std::size_t kReserve = std::size_t{1} << 34;

    struct Free {
        Free* next;
    };
    struct State {
        char* base = nullptr;
        std::size_t used = 0;
        std::size_t inUse = 0;
        std::array<Free*, kClasses> free{};
    };
    static State& state() {
        static State s;
        return s;
    }
    // The least power of two that holds `bytes` and the header.
    TD_NO_COVERAGE static int classOf(std::size_t bytes) {
        return std::max(4, 64 - __builtin_clzll(static_cast<unsigned long long>(bytes + kHeader - 1)));
    }
    TD_NO_COVERAGE static void* allocate(int bytes) {
        State& s = state();
        const int c = classOf(static_cast<std::size_t>(bytes));
        if (c >= kClasses) return nullptr;
        char* block = reinterpret_cast<char*>(s.free[static_cast<std::size_t>(c)]);
        if (block) {
            s.free[static_cast<std::size_t>(c)] = s.free[static_cast<std::size_t>(c)]->next;
        } else {
            if (!s.base) {
                void* range = ::mmap(nullptr, kReserve, PROT_READ | PROT_WRITE,
                                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
                if (range == MAP_FAILED) return nullptr;
                s.base = static_cast<char*>(range);
            }
            const std::size_t size = std::size_t{1} << c;
            if (s.used + size > kReserve) return nullptr;
            block = s.base + s.used;
            s.used += size;
        }
        std::memcpy(block, &c, sizeof c);
        s.inUse += std::size_t{1} << c;
        return block + kHeader;
    }
    TD_NO_COVERAGE static int classOfBlock(void* p) {
        int c;
        std::memcpy(&c, static_cast<char*>(p) - kHeader, sizeof c);
        return c;
    }
    TD_NO_COVERAGE static void release(void* p) {
        if (!p) return;
        State& s = state();
        const int c = classOfBlock(p);
        s.inUse -= std::size_t{1} << c;
        auto* block = reinterpret_cast<Free*>(static_cast<char*>(p) - kHeader);
        block->next = s.free[static_cast<std::size_t>(c)];
        s.free[static_cast<std::size_t>(c)] = block;
    }
    TD_NO_COVERAGE static int sizeOf(void* p) {
        return static_cast<int>((std::size_t{1} << classOfBlock(p)) - kHeader);
    }
    TD_NO_COVERAGE static void* resize(void* p, int bytes) {
        if (bytes <= sizeOf(p)) return p;
        void* grown = allocate(bytes);
        if (grown) {
            std::memcpy(grown, p, static_cast<std::size_t>(sizeOf(p)));
            release(p);
        }
        return grown;
    }
    TD_NO_COVERAGE static int roundUp(int bytes) {
        return static_cast<int>((std::size_t{1} << classOf(static_cast<std::size_t>(bytes))) - kHeader);
    }
    static int init(void*) { return SQLITE_OK; }
    static void shutdown(void*) {}
};

}  // namespace td::fuzz
