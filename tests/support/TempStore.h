#pragma once
// A saved settings store in a fresh temporary directory, removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Store.h"

namespace td::test {

class TempStore {
public:
    TempStore() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "td-store-XXXXXX").string();
        dir_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
        store.open(dir_);
    }
    ~TempStore() {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;
    Store store;

private:
    std::string dir_;
};

}  // namespace td::test
