// The director's row bindings: one slot per name, registered as a field of the director the
// first time a row names it, and the needs of the day whose row is being written.
#include "game/level/DayBinding.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/level/DayChecks.h"
#include "game/level/LevelControl.h"
#include "game/state/SavedKeys.h"
#include "platform/FieldCodec.h"
#include "platform/Registry.h"

namespace td {

namespace {

int& openDay() {
    static int day = 0;
    return day;
}

struct Slots {
    std::vector<std::string_view> names;
};

std::vector<std::string_view>& sharedNames() {
    static std::vector<std::string_view> names;
    return names;
}

Slots& slotsOf(bool material) {
    static Slots objects, materials;
    return material ? materials : objects;
}

template <class T>
Ref<T>& refIn(Component& c, std::size_t slot) {
    return static_cast<LevelControl&>(c).slotRef<T>(slot);
}

// The director's field for a new slot: set from the scene by the binding's name.
template <class T>
void registerField(const char* name, std::size_t slot) {
    FieldDef def;
    def.name = name;
    def.expects = FieldCodec<Ref<T>>::expects();
    def.bindsOne = true;  // the scene may name the object alone when it is named like the field
    def.assign = [slot](Component& c, const SceneStatement& st, BindContext& ctx) {
        return FieldCodec<Ref<T>>::assign(refIn<T>(c, slot), st, ctx);
    };
    def.nameBinding = [slot, name](Component& c) { refIn<T>(c, slot).field = name; };
    if constexpr (bindsObjects<Ref<T>>())
        def.objects = [slot](const Component& c) { return boundObjects(refIn<T>(const_cast<Component&>(c), slot)); };
    Registry::get().classNamed("LevelControl").addField(std::move(def));
}

}  // namespace

// A row of a day the game does not have would register steps and bindings that no day
// reaches: it is a fault of the tables, which `twentydays --check` reports.
DayNumber::DayNumber(int day, std::source_location where) : value(day) {
    openDay() = day;
    if (day < 1 || day > saved::kDays)
        Registry::get().addFault(placeOf(where) + ": a row of day " + std::to_string(day) +
                                 ", and the game has days 1 to " + std::to_string(saved::kDays));
}

void closeDayRow() { openDay() = 0; }

namespace binding_detail {

std::size_t slotOf(const char* name, bool material) {
    Slots& s = slotsOf(material);
    const auto it = std::find(s.names.begin(), s.names.end(), std::string_view(name));
    if (it != s.names.end()) return static_cast<std::size_t>(it - s.names.begin());
    s.names.push_back(name);
    const std::size_t slot = s.names.size() - 1;
    if (material)
        registerField<Material>(name, slot);
    else
        registerField<GameObject>(name, slot);
    return slot;
}

void joinOpenRow(const char* name, bool startsHidden, bool material) {
    // A sheet material is checked by the family that shows it (its atlas on the day's sheets).
    if (openDay() == 0 || material) return;
    DayNeeds& needs = needsOfDay(openDay());
    auto joinOnce = [name](std::vector<std::string>& list) {
        if (std::find(list.begin(), list.end(), name) == list.end()) list.emplace_back(name);
    };
    joinOnce(needs.bindings);
    if (startsHidden) joinOnce(needs.startHidden);
}

void markShared(const char* name) { sharedNames().push_back(name); }

}  // namespace binding_detail

bool isSharedBinding(std::string_view name) {
    return std::find(sharedNames().begin(), sharedNames().end(), name) != sharedNames().end();
}

std::size_t objectSlotCount() { return slotsOf(false).names.size(); }
std::size_t materialSlotCount() { return slotsOf(true).names.size(); }

}  // namespace td
