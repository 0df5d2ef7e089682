// The saved settings store from arbitrary bytes written as its file: opening it never
// crashes; a file it cannot use is moved aside unchanged and the game starts from defaults;
// whatever it opened keeps what is written to it, also when opened again.
// Run: build/fuzz/fuzz/td_fuzz_store -max_total_time=60 build/fuzz/corpus/store fuzz/seeds/store
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "FreshDir.h"
#include "Require.h"
#include "Silence.h"
#include "platform/Store.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The files the store moved aside: DIR/settings.db.unreadable-STAMP.
int filesMovedAside(const fs::path& dir, const std::string& bytes) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("settings.db.unreadable-", 0) == 0) {
            REQUIRE(readAll(entry.path()) == bytes);
            ++count;
        }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const td::fuzz::Silence quiet;
    const td::fuzz::FreshDir dir("store");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    dir.write("settings.db", bytes);
    {
        td::Store store;
        REQUIRE(store.open(dir.path().string()));  // the directory is writable
        REQUIRE(filesMovedAside(dir.path(), bytes) == (store.recoveryNote().empty() ? 0 : 1));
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
    // Opened again, the store is sound and has kept both writes.
    td::Store again;
    REQUIRE(again.open(dir.path().string()));
    REQUIRE(again.recoveryNote().empty());
    REQUIRE(again.getInt("levelNo", 0) == 7);
    REQUIRE(again.getString("language") == "Deutsch");
    return 0;
}
