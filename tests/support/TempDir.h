#pragma once
// A directory of its own for one test (scene files, save directories, scripts), removed after.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace td::test {

class TempDir {
public:
    // `tag` goes into the name, to tell what a left-over directory was for.
    explicit TempDir(const std::string& tag = "test") {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("td-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::string operator/(const std::string& rel) const { return (path_ / rel).string(); }

    // Writes a file under the directory (creating its folders) and returns its full path.
    std::string write(const std::string& rel, const std::string& text) const {
        const auto file = path_ / rel;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }

    // A data directory `rel` with the shipped game's texts and settings but scenes of the
    // test's own: the runner loads the texts whatever the scene.
    std::string gameDataWithoutScenes(const std::string& rel) const {
        const auto to = path_ / rel;
        std::filesystem::create_directories(to / "scenes");
        const std::filesystem::path from = TD_SOURCE_DATA_DIR;
        for (const char* part : {"text", "settings.json"})
            if (std::filesystem::exists(from / part))
                std::filesystem::copy(from / part, to / part, std::filesystem::copy_options::recursive);
        return to.string();
    }

private:
    std::filesystem::path path_;
};

inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace td::test
