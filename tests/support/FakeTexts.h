#pragma once
// A localization facility for tests: identifier names (letter case ignored) to texts from a
// small table. Unknown names give "" and a debug line, as the game's text service does.
#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "platform/Engine.h"
#include "platform/Localization.h"

namespace td::test {

class FakeTexts final : public Localization {
public:
    explicit FakeTexts(Engine& engine, std::map<std::string, std::string> texts = {}) : engine_(engine) {
        for (auto& [k, v] : texts) texts_[lower(k)] = v;
    }
    void install() { engine_.services().provide<Localization>(this); }

    std::string text(int) const override { return {}; }
    std::string textOf(std::string_view name) const override {
        auto it = texts_.find(lower(std::string(name)));
        if (it != texts_.end()) return it->second;
        engine_.log("no text identifier named " + std::string(name));
        return {};
    }
    bool selectLanguage(int) override { return false; }
    int languageIndex() const override { return 0; }
    int languageCount() const override { return 1; }
    ListenerId addListener(Listener) override { return 0; }
    void removeListener(ListenerId) override {}

private:
    static std::string lower(std::string s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    }
    Engine& engine_;
    std::map<std::string, std::string> texts_;
};

}  // namespace td::test
