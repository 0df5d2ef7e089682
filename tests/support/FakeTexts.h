#pragma once
// Texts for tests: identifier names (letter case ignored) to texts, from a table or from one
// language file of the game's data. Unknown names give "" and a debug line, as the game's
// text service does.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "game/dialogue/IdentifierTexts.h"
#include "platform/Engine.h"

namespace td::test {

class FakeTexts final : public IdentifierTexts {
public:
    explicit FakeTexts(Engine& engine, std::map<std::string, std::string> texts = {}) : engine_(engine) {
        for (auto& [k, v] : texts) texts_[lower(k)] = v;
    }
    // Loads data/text/<language>.json; false when the file is missing or not a JSON object.
    bool loadLanguage(const std::string& dataDir, const std::string& language) {
        std::ifstream in(dataDir + "/text/" + language + ".json");
        if (!in) return false;
        const auto j = nlohmann::json::parse(in, nullptr, false);
        if (!j.is_object()) return false;
        texts_.clear();
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.value().is_string()) texts_[lower(it.key())] = it.value().get<std::string>();
        return true;
    }
    std::string text(const std::string& name) const {
        auto it = texts_.find(lower(name));
        return it == texts_.end() ? std::string() : it->second;
    }
    std::string textOfName(std::string_view name) override {
        auto it = texts_.find(lower(std::string(name)));
        if (it != texts_.end()) return it->second;
        engine_.log("no text identifier named " + std::string(name));
        return {};
    }
    void install() { engine_.services().provide<IdentifierTexts>(this); }

private:
    static std::string lower(std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    }
    Engine& engine_;
    std::map<std::string, std::string> texts_;
};

}  // namespace td::test
