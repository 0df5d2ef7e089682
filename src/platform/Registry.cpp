/*
 * Holds the tables that the registration macros fill during static initialisation, through
 * ClassBuilder, and answers lookups by name, type or step key. A class's entry may be created by a
 * part before its own registration supplies the factory, so files can register in any order.
 * Mistakes are collected as text instead of stopping registration, and faults() is meaningful once
 * every table has been filled.
 */
#include "platform/Registry.h"

namespace td {

const FieldDef* ComponentClass::field(std::string_view name) const {
    // The pointer returned lies inside a vector, so a later addField may invalidate it; steps sit
    // in a deque, whose rows stay put as more are appended.
    for (const auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

const StepDef* ComponentClass::step(std::string_view name) const {
    for (const auto& s : steps_)
        if (s.name == name) return &s;
    return nullptr;
}

const StepDef* ComponentClass::step(const StepKey& key) const {
    // Family steps are stored with an empty key, so without this test an empty key could find one
    // of them.
    if (key.empty()) return nullptr;
    for (const auto& s : steps_)
        if (s.key == key) return &s;
    return nullptr;
}

namespace {
std::string registeredTwice(const std::string& cls, const char* what, const std::string& name, const std::string& first,
                            const std::string& second) {
    return cls + ": " + what + " '" + name + "' registered twice, at " + first + " and at " + second;
}
}  // namespace

void ComponentClass::addField(FieldDef def) {
    if (const FieldDef* earlier = field(def.name)) {
        faults_.push_back(registeredTwice(name_, "field", def.name, placeOf(earlier->place), placeOf(def.place)));
        return;
    }
    fields_.push_back(std::move(def));
}

void ComponentClass::addStep(StepDef def) {
    if (const StepDef* earlier = step(def.name)) {
        faults_.push_back(registeredTwice(name_, "step", def.name, placeOf(earlier->place), placeOf(def.place)));
        return;
    }
    steps_.push_back(std::move(def));
}

std::string placeOf(const std::source_location& where) {
    std::string file = where.file_name();
    // From the source tree's src/ or tests/ on: the same text wherever the tree was built.
    for (const char* root : {"/src/", "/tests/", "/bench/", "/fuzz/"})
        if (const auto at = file.rfind(root); at != std::string::npos) {
            file = file.substr(at + 1);
            break;
        }
    return file + ":" + std::to_string(where.line());
}

void Registry::requireStep(std::string className, std::string step, std::string origin) {
    required_.push_back({std::move(className), std::move(step), std::move(origin), {}});
}

void Registry::requireStep(std::string className, std::string step, const std::source_location& where) {
    required_.push_back({std::move(className), std::move(step), {}, where});
}

std::vector<std::string> Registry::faults() const {
    std::vector<std::string> all;
    for (const auto& [name, cls] : classes_) all.insert(all.end(), cls->faults().begin(), cls->faults().end());
    all.insert(all.end(), tableFaults_.begin(), tableFaults_.end());
    for (const auto& r : required_) {
        auto it = classes_.find(r.className);
        // Looks in the map directly, not through find(), so steps added by a part count even when
        // the class has no factory.
        if (it == classes_.end() || !it->second->step(r.step))
            all.push_back((r.origin.empty() ? placeOf(r.where) : r.origin) + " names '" + r.step +
                          "', which is no step of " + r.className);
    }
    return all;
}

Registry& Registry::get() {
    // Never taken apart, like the parsed scene files: the tables serve until the process ends.
    static Registry& registry = *new Registry;
    return registry;
}

ComponentClass& Registry::classNamed(const std::string& name) {
    auto it = classes_.find(name);
    // Each entry is held by pointer and never removed, so the reference stays valid for builders
    // and for byType_ as more classes arrive.
    if (it == classes_.end()) it = classes_.emplace(name, std::make_unique<ComponentClass>(name)).first;
    return *it->second;
}

const ComponentClass* Registry::find(std::string_view name) const {
    auto it = classes_.find(name);
    // An entry without a factory cannot be built, so it is reported as unknown.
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
