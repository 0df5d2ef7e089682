#include "platform/KeptSceneCopies.h"

namespace td {

KeptSceneCopies& KeptSceneCopies::process() {
    // Never taken apart, like the parsed files whose statements it holds.
    static KeptSceneCopies& copies = *new KeptSceneCopies;
    return copies;
}

std::shared_ptr<const KeptSceneCopies::Build> KeptSceneCopies::of(const std::string& scene) const {
    const std::lock_guard lock(mutex_);
    const auto it = byScene_.find(scene);
    return it == byScene_.end() ? nullptr : it->second;
}

void KeptSceneCopies::keep(const std::string& scene, std::shared_ptr<const Build> build) {
    const std::lock_guard lock(mutex_);
    byScene_[scene] = std::move(build);
}

}  // namespace td
