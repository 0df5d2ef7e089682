#pragma once
// Bindings: references a controller holds to scene objects and components, set from the scene
// data. Each knows its field name, so a step that finds it empty can say which binding is
// missing (once per binding per scene) instead of crashing.
#include <cstddef>
#include <string>
#include <vector>

namespace td {

class GameObject;

struct RefBase {
    const char* field = "";
};

template <class T>
struct Ref : RefBase {
    T* ptr = nullptr;

    Ref() = default;
    Ref(T* p) : ptr(p) {}  // NOLINT: a binding is assigned like a pointer
    Ref& operator=(T* p) {
        ptr = p;
        return *this;
    }
    explicit operator bool() const { return ptr != nullptr; }
    T* operator->() const { return ptr; }
    T& operator*() const { return *ptr; }
    T* get() const { return ptr; }
};

// A list binding (`levels`, `deptCam`, ...). Reading past its end gives null, never a crash.
template <class T>
struct RefList : RefBase {
    std::vector<T*> items;

    std::size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    T* at(long long index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return nullptr;
        return items[static_cast<std::size_t>(index)];
    }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
};

// Assets named in the scene data: a sound clip or a sprite, by name ("" = unbound).
struct AssetName {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const AssetName&) const = default;
};
struct Clip : AssetName {};
struct Sprite : AssetName {};

}  // namespace td
