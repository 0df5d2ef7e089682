#pragma once
// The long forms of the copies (SceneCopy.h) that a scene's last build made, kept for its next
// build: the gameplay scene loads again every day, and making its copies' long forms again was
// a good part of each build. A long form is found by the two statements it was made of (the
// original's and the copy's) and is the same statement each time they are the same: the files'
// statements are kept by ParsedSceneFiles and never change, and a file that changed is parsed
// into new statements, which find nothing kept. Each build kept holds the statements it was
// made from, so no address it is found by can be taken by another statement meanwhile.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/ParsedSceneFiles.h"

namespace td {

class KeptSceneCopies {
public:
    struct Build {
        using Key = std::pair<const SceneStatement*, const SceneStatement*>;  // the original, the copy
        std::vector<std::shared_ptr<const SceneStatements>> documents;
        std::vector<std::shared_ptr<const SceneStatement>> longForms;  // every one the build made
        std::map<Key, std::shared_ptr<const SceneStatement>> faultless;

        // The long form of `copy` of `original` kept, nullptr when there is none.
        std::shared_ptr<const SceneStatement> find(const SceneStatement& original, const SceneStatement& copy) const {
            const auto it = faultless.find({&original, &copy});
            return it == faultless.end() ? nullptr : it->second;
        }
    };

    // The one kept for the whole process.
    static KeptSceneCopies& process();

    // What the last build of `scene` kept, nullptr before the first.
    std::shared_ptr<const Build> of(const std::string& scene) const;
    // Keeps `build` for the next build of `scene`, in place of the one before.
    void keep(const std::string& scene, std::shared_ptr<const Build> build);

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const Build>> byScene_;
};

}  // namespace td
