#pragma once
// What a loading screen's bar reads: the progress of the loader's pending scene load.
namespace td {

class LoadProgress {
public:
    virtual ~LoadProgress() = default;
    // 0 before the load has begun; 0.9 once the scene waits for the tap; 1 when it is done.
    virtual float loadProgress() const = 0;
};

}  // namespace td
