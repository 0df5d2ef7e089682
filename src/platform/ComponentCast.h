#pragma once
// `dynamic_cast` from Component to a component class, remembered per dynamic type. Objects ask
// for their components by class many times a frame (the interface's touch test asks every widget
// for its image, button, rect and canvas), and a cast that misses walks the class hierarchy and
// compares type names each time. Whether a type is a T is the same for every object of that
// type, so the answer of the first cast serves the rest.
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "platform/Component.h"

namespace td {

template <class T>
T* componentCast(Component* c) {
    struct Seen {
        const std::type_info* type = nullptr;
        bool isA = false;
    };
    // A few types per class asked for; a type that shares a slot with another only costs the cast.
    thread_local Seen seen[16];
    const std::type_info* type = &typeid(*c);
    Seen& s = seen[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 15];
    if (s.type != type) {
        T* t = dynamic_cast<T*>(c);
        s = {type, t != nullptr};
        return t;
    }
    if (!s.isA) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(c);  // a T, as the first cast found
    else
        return dynamic_cast<T*>(c);
}

}  // namespace td
