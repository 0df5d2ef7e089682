#pragma once
// A directory of its own for one fuzz input, removed after it: the files one input leaves
// behind (a store moved aside, a table) must not meet the next input.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace td::fuzz {

class FreshDir {
public:
    explicit FreshDir(const char* tag) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string("td-fuzz-") + tag + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) std::abort();  // no scratch space: nothing can be tried
        path_ = pattern;
    }
    ~FreshDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    FreshDir(const FreshDir&) = delete;
    FreshDir& operator=(const FreshDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    std::string write(const std::string& name, std::string_view bytes) const {
        const auto file = path_ / name;
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }

private:
    std::filesystem::path path_;
};

}  // namespace td::fuzz
