#include "platform/ParsedSceneFiles.h"

namespace td {

ParsedSceneFiles& ParsedSceneFiles::process() {
    // Never taken apart: taking every kept statement apart one by one at exit only to hand the
    // memory back was a few percent of a short run.
    static ParsedSceneFiles& files = *new ParsedSceneFiles;
    return files;
}

std::shared_ptr<const SceneStatements> ParsedSceneFiles::parse(const std::string& path, const std::string& shown,
                                                               std::string text, SyntaxError& error) {
    {
        const std::lock_guard lock(mutex_);
        if (const auto it = byPath_.find(path);
            it != byPath_.end() && it->second.shown == shown && it->second.text == text)
            return it->second.statements;
    }
    // Parsed outside the lock: another build may parse the same file meanwhile; either result
    // is the same statements.
    auto statements = std::make_shared<SceneStatements>();
    if (!parseSceneText(text, std::make_shared<const std::string>(shown), *statements, error)) return nullptr;
    const std::lock_guard lock(mutex_);
    Parsed& kept = byPath_[path];
    kept = {shown, std::move(text), statements};
    return statements;
}

}  // namespace td
