#pragma once
// The outside services the game calls (ad network, analytics, localization, short messages,
// ...) are reached through interfaces that the engine holds by type. The headless runner and
// the desktop front-end provide implementations; a test provides fakes or nothing.
//
//     engine.services().provide<Analytics>(&myAnalytics);
//     if (auto* a = engine.services().get<Analytics>()) a->...;
#include <map>
#include <typeindex>

namespace td {

class ServiceLocator {
public:
    template <class T>
    void provide(T* service) {
        services_[std::type_index(typeid(T))] = service;
    }
    template <class T>
    T* get() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    std::map<std::type_index, void*> services_;
};

}  // namespace td
