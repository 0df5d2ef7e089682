#include "platform/Registry.h"

namespace td {

const FieldDef* ComponentClass::field(std::string_view name) const {
    for (const auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

const StepDef* ComponentClass::step(std::string_view name) const {
    for (const auto& s : steps_)
        if (s.name == name) return &s;
    return nullptr;
}

void ComponentClass::addField(FieldDef def) {
    for (auto& f : fields_)
        if (f.name == def.name) {
            f = std::move(def);
            return;
        }
    fields_.push_back(std::move(def));
}

void ComponentClass::addStep(StepDef def) {
    for (auto& s : steps_)
        if (s.name == def.name) {
            s = std::move(def);
            return;
        }
    steps_.push_back(std::move(def));
}

Registry& Registry::get() {
    static Registry registry;
    return registry;
}

ComponentClass& Registry::classNamed(const std::string& name) {
    auto it = classes_.find(name);
    if (it == classes_.end()) it = classes_.emplace(name, std::make_unique<ComponentClass>(name)).first;
    return *it->second;
}

const ComponentClass* Registry::find(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() || !it->second->create ? nullptr : it->second.get();
}

const ComponentClass* Registry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> Registry::classNames() const {
    std::vector<std::string> names;
    for (const auto& [name, cls] : classes_)
        if (cls->create) names.push_back(name);
    return names;
}

}  // namespace td
