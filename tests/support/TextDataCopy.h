/*
 * Builds a throwaway data directory from the shipped one, lets a test damage its files, and runs
 * the text check on the result. A test constructs a DataCopy, changes a table through write, edit
 * or setText, then hands dir() to textCheckFaults and searches the returned lines. The source data
 * stays as it was as long as writes keep to the copied files.
 */
#pragma once
// A copy of the shipped data in which a test may break the text tables, and the faults the
// data check's text part finds in it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/DataCheck.h"
#include "services/TextTableFile.h"

#include <nlohmann/json.hpp>

namespace td::test {

// A copy of the shipped data in which a test may break things; scenes and sounds are shared.
class DataCopy {
public:
    // The process id and counter keep copies apart, and a directory left under the same name is
    // cleared first. Texts, settings and scene files are real copies; audio and textures are
    // links, so a write below those two would land in the source data.
    DataCopy()
        : root_(std::filesystem::temp_directory_path() /
                ("td-texts-" + std::to_string(::getpid()) + "-" + std::to_string(next_++))) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "scenes");
        const std::filesystem::path source = TD_SOURCE_DATA_DIR;
        std::filesystem::copy(source / "text", root_ / "text", std::filesystem::copy_options::recursive);
        std::filesystem::copy(source / "settings.json", root_ / "settings.json");
        for (const char* shared : {"audio", "textures"})
            std::filesystem::create_directory_symlink(source / shared, root_ / shared);
        for (const auto& e : std::filesystem::directory_iterator(source / "scenes"))
            std::filesystem::copy(e.path(), root_ / "scenes" / e.path().filename());
    }
    ~DataCopy() {
        // remove_all deletes the links themselves, not what they point to, and with an error code
        // it reports failure without throwing from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    std::string dir() const { return root_.string(); }
    std::string path(const std::string& relative) const { return (root_ / relative).string(); }
    void write(const std::string& relative, const std::string& text) const {
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }
    // Rewrites a table with one key taken out and/or one added.
    void edit(const std::string& code, const std::string& drop, const std::string& add) const {
        TextTable table;
        std::vector<std::string> faults;
        // A failed assertion leaves only this function, with the file untouched; the calling test
        // runs on.
        ASSERT_TRUE(readTextTable(path("text/" + code + ".json"), table, faults));
        table.erase(drop);
        if (!add.empty()) table[add] = "Something";
        std::string text = "{\n";
        // The text starts as two characters, so the first entry gets no comma before it. Each
        // entry lands on its own line as "key": value, the layout setText searches for.
        for (const auto& [k, v] : table)
            text += (text.size() > 2 ? ",\n" : "") + nlohmann::json(k).dump() + ": " + nlohmann::json(v).dump();
        write("text/" + code + ".json", text + "\n}\n");
    }

    // Gives one text of a table (text/CODE.json or text/game/CODE.json) a new value.
    void setText(const std::string& table, const std::string& name, const std::string& text) const {
        const std::string at = "\"" + name + "\": ";
        std::ifstream in(root_ / table, std::ios::binary);
        std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto start = all.find(at);
        ASSERT_NE(start, std::string::npos) << table << " has no " << name;
        const auto end = all.find('\n', start);
        // The entry is replaced up to its line end, so a trailing comma has to be put back: "a":
        // "x", becomes "a": "y", while a last entry stays without one.
        const bool comma = all[end - 1] == ',';
        all.replace(start, end - start, at + nlohmann::json(text).dump() + (comma ? "," : ""));
        write(table, all);
    }

private:
    static inline int next_ = 0;
    std::filesystem::path root_;
};

inline std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> textCheckFaults(const std::string& dataDir) {
    std::vector<std::string> faults;
    for (const auto& [name, check] : dataChecks())
        if (name == "texts") check(dataDir, faults);
    return faults;
}

// Both texts must occur in the same fault; one in each of two faults does not count.
inline bool anyFaultHas(const std::vector<std::string>& faults, const std::string& a, const std::string& b) {
    for (const auto& f : faults)
        if (f.find(a) != std::string::npos && f.find(b) != std::string::npos) return true;
    return false;
}

inline std::string joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    return all;
}

}  // namespace td::test
