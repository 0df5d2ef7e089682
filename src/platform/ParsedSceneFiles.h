#pragma once
// The scene files this process has parsed, each kept with the text it was parsed from. The
// gameplay scene loads again from the menu every day, and it includes every day's file: a file
// that reads the same as when it was parsed is built from the statements kept, one that changed
// (or a fault of syntax) is parsed again, so what a build sees is always the file as it is now.
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/SceneSyntax.h"

namespace td {

using SceneStatements = std::vector<SceneStatement>;

class ParsedSceneFiles {
public:
    // The one kept for the whole process.
    static ParsedSceneFiles& process();

    // The statements of `text`, read from `path` and named `shown` in errors; nullptr with
    // `error` filled when the text has a fault of syntax (which is never kept).
    std::shared_ptr<const SceneStatements> parse(const std::string& path, const std::string& shown, std::string text,
                                                 SyntaxError& error);

private:
    struct Parsed {
        std::string shown;
        std::string text;
        std::shared_ptr<const SceneStatements> statements;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, Parsed> byPath_;
};

}  // namespace td
