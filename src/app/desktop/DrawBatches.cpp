#include "app/desktop/DrawBatches.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

namespace td {

namespace {

bool sameDraw(const DrawRun& run, const DrawItem& item) {
    return run.mesh == item.mesh && run.texture == item.texture && run.culling == item.culling;
}

}  // namespace

DrawInstance drawInstance(const DrawItem& item) {
    // The inverse transpose keeps normals perpendicular under uneven scaling: a model stretched by
    // 2 along x scales the normals' x by 1/2.
    const glm::mat3 normal = glm::inverseTranspose(glm::mat3(item.model));
    return {item.model, {normal[0], normal[1], normal[2]}, item.color, item.uvTransform, item.emission};
}

void DrawBatches::append(const DrawItem& item) {
    if (runs_.size() <= opaqueRuns_ || !sameDraw(runs_.back(), item))
        runs_.push_back({item.mesh, item.texture, item.culling, instances_.size(), 0});
    instances_.push_back(drawInstance(item));
    ++runs_.back().count;
}

void DrawBatches::build(std::vector<DrawItem>& opaque, std::vector<DrawItem>& transparent) {
    runs_.clear();
    instances_.clear();
    opaqueRuns_ = 0;

    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
    // Number the groups as their nearest shapes come, then lay the shapes out group by group
    // (a counting sort, so each group stays near to far). A frame has a few dozen groups.
    runs_.reserve(32);
    groupOf_.resize(opaque.size());
    for (std::size_t i = 0; i < opaque.size(); ++i) {
        // The group's number is taken before a new group is added: adding may move the runs.
        const auto group = static_cast<std::size_t>(
            std::find_if(runs_.begin(), runs_.end(), [&](const DrawRun& r) { return sameDraw(r, opaque[i]); }) -
            runs_.begin());
        if (group == runs_.size()) runs_.push_back({opaque[i].mesh, opaque[i].texture, opaque[i].culling, 0, 0});
        groupOf_[i] = group;
        ++runs_[group].count;
    }
    std::size_t next = 0;
    for (DrawRun& r : runs_) {
        r.first = next;
        next += r.count;
    }
    groupStart_.assign(runs_.size(), 0);
    ordered_.resize(opaque.size());
    for (std::size_t i = 0; i < opaque.size(); ++i)
        ordered_[runs_[groupOf_[i]].first + groupStart_[groupOf_[i]]++] = &opaque[i];
    instances_.reserve(opaque.size() + transparent.size());
    for (const DrawItem* item : ordered_) instances_.push_back(drawInstance(*item));
    opaqueRuns_ = runs_.size();

    std::sort(transparent.begin(), transparent.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
    for (const DrawItem& item : transparent) append(item);
}

}  // namespace td
