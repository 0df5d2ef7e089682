#pragma once
// `dynamic_cast` from Component to a component class, remembered per dynamic type. Objects ask
// for their components by class many times a frame (the interface's touch test asks every widget
// for its image, button, rect and canvas), and a cast that misses walks the class hierarchy and
// compares type names each time. Whether a type is a T is the same for every object of that
// type, so the answer of the first cast serves the rest.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "platform/Component.h"

namespace td {

template <class... Ts>
[[gnu::noinline]] unsigned componentKindsByCast(Component* c) {  // first sight of a type: kept out of the lookup's code
    unsigned kinds = 0, bit = 1;
    ((kinds |= dynamic_cast<Ts*>(c) ? bit : 0u, bit <<= 1), ...);
    return kinds;
}

// Which of the classes Ts a component is, as bit i for the i-th of them: one lookup of its
// dynamic type for all of them (the first casts of a type answer for every later call), where asking
// componentCast for each would look it up once per class.
template <class... Ts>
unsigned componentKinds(Component* c) {
    static_assert(sizeof...(Ts) <= 32);
    struct Seen {
        const std::type_info* type = nullptr;
        unsigned kinds = 0;
    };
    // Every dynamic type asked about gets a slot of its own (open addressing, probed in turn):
    // types that shared one slot would each undo the other's answer on every call. A full table
    // only costs the cast.
    constexpr std::size_t kSlots = 128;
    thread_local Seen seen[kSlots];
    const std::type_info* type = &typeid(*c);
    std::size_t at = static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 57);
    for (std::size_t probes = 0; probes < kSlots; ++probes, at = (at + 1) % kSlots) {
        Seen& s = seen[at];
        if (s.type == type) return s.kinds;
        if (!s.type) {
            s = {type, componentKindsByCast<Ts...>(c)};
            return s.kinds;
        }
    }
    return componentKindsByCast<Ts...>(c);
}

// A component cast as a T, the answer of the first cast per dynamic type serving the rest.
template <class T>
T* componentCast(Component* c) {
    if (!(componentKinds<T>(c) & 1u)) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(c);  // a T, as the first cast found
    else
        return dynamic_cast<T*>(c);
}

}  // namespace td
