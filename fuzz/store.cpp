// The saved settings store from arbitrary bytes as its file: opening it never crashes; a file
// it cannot use is moved aside unchanged and the game starts from defaults; whatever it opened
// keeps what is written to it, also when opened again.
// Run: build/fuzz/fuzz/td_fuzz_store -max_total_time=60 build/fuzz/corpus/store fuzz/seeds/store
//
// The file is kept in memory (SQLite's memdb, tests/support/MemoryStoreFile.h): the store's
// checks, reads and writes are its own, and moving aside keeps the bytes as a rename would. On
// a file system an input took two openings' locks, syncs and WAL files, some 330 system calls.
// The store's renaming of a file in its directory is tested by the store's tests.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Require.h"
#include "Silence.h"
#include "SqliteHeap.h"
#include "platform/Store.h"
#include "support/MemoryStoreFile.h"

namespace {

// A file whose header says its log is a WAL file (read version 2) is read as one without a
// log on disk: as the same pages with a rollback journal, which is what memdb can keep.
std::string asMemoryCanKeepIt(std::string bytes) {
    constexpr std::size_t kReadVersion = 19;
    if (bytes.size() > kReadVersion && bytes[kReadVersion] == 2) bytes[kReadVersion] = 1;
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    td::fuzz::SqliteHeap::install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const td::fuzz::Silence quiet;
    // The file's memory is SQLite's, and grows with it: made large once, so that what SQLite
    // holds after an input is what it held before, but for a block it lost.
    static constexpr std::size_t kRoom = std::size_t{4} << 20;
    static td::MemoryStoreFile file("td-fuzz-settings.db");
    static const bool roomMade = (file.write(std::string(kRoom, '\0')), true);
    (void)roomMade;
    const std::string bytes = asMemoryCanKeepIt(std::string(reinterpret_cast<const char*>(data), size));
    file.write(bytes);
    file.forgetMovedAside();
    const std::size_t before = td::fuzz::SqliteHeap::inUse();
    {
        td::Store store;
        REQUIRE(store.openAt(file.uri(), file.mover()));  // memory can always be written
        REQUIRE(file.movedAside().size() == (store.recoveryNote().empty() ? 0u : 1u));
        for (const auto& aside : file.movedAside()) REQUIRE(aside == bytes);
        // What the game reads at its start, whatever the file held.
        for (const char* key : {"levelNo", "UnlockedLevel", "languageset", "onetimereview", "rewardvideo"}) {
            (void)store.getInt(key, 0);
            (void)store.getString(key, "");
            (void)store.has(key);
        }
        store.setInt("levelNo", 7);
        store.setString("language", "Deutsch");
        REQUIRE(store.getInt("levelNo", 0) == 7);
        REQUIRE(store.getString("language") == "Deutsch");
    }
    {
        // Opened again, the store is sound and has kept both writes.
        td::Store again;
        REQUIRE(again.openAt(file.uri(), file.mover()));
        REQUIRE(again.recoveryNote().empty());
        REQUIRE(again.getInt("levelNo", 0) == 7);
        REQUIRE(again.getString("language") == "Deutsch");
    }
    // Every statement and connection the stores made is finished and closed.
    REQUIRE(td::fuzz::SqliteHeap::inUse() == before || file.bytes().size() > kRoom);
    return 0;
}
