#pragma once
#include <array>
#include <cstddef>
#include <cstring>

namespace td {

// What a step runs, as bytes of its member-function or function pointer, so code can call,
// schedule and cancel a step by the function itself and the name stays in its registration
// row alone. Empty for steps whose body is a row of a family's table.
class StepKey {
public:
    StepKey() = default;
    template <class F>
    static StepKey of(F fn) {
        static_assert(sizeof(F) <= kMaxSize, "a step pointer larger than a member-function pointer");
        StepKey key;
        std::memcpy(key.bytes_.data(), &fn, sizeof(F));
        key.size_ = sizeof(F);
        return key;
    }
    bool empty() const { return size_ == 0; }
    bool operator==(const StepKey& other) const {
        return size_ == other.size_ && std::memcmp(bytes_.data(), other.bytes_.data(), size_) == 0;
    }

private:
    static constexpr std::size_t kMaxSize = 2 * sizeof(void*);
    std::array<unsigned char, kMaxSize> bytes_{};
    std::size_t size_ = 0;
};

}  // namespace td
