#pragma once
// A binding of the level director that a day's row names. The name is written once, in the
// row (`.cvPanel = "cvTxt14"`) or, for one that several families share, in one
// TD_SHARED_BINDING line; the scene data sets it by that name. Naming it registers the
// director's field and joins it to the needs of the day whose row is being written, so
// `twentydays --check` knows every binding a day uses without a list of its own.
//
//     const BossDay kDays[] = {{.day = 2, .cvPanel = hidden("cvTxt"), ...}};
//     lc[d.cvPanel]       // the bound object (a Ref, empty where the scene left it unbound)
//
// A row begins with its `DayNumber` (`.day = 2`): from then on the bindings and steps it names
// belong to that day, until the family's registration calls `closeDayRow()`.
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/Ref.h"
#include "platform/SourceLocation.h"

namespace td {

// The day a row belongs to; writing it opens the day's needs for the names that follow.
struct DayNumber {
    int value = 0;
    DayNumber(int day, std::source_location where = std::source_location::current());  // NOLINT: `.day = 4`
    operator int() const { return value; }                                             // NOLINT
};

// Ends the row being written: bindings named later (a copy of a row at run time) join no day.
void closeDayRow();

namespace binding_detail {
std::size_t slotOf(const char* name, bool material);
void joinOpenRow(const char* name, bool startsHidden, bool material);
void markShared(const char* name);
}  // namespace binding_detail

// A binding that must be inactive when the scene loads: `hidden("lvl4ObjPanel")`.
struct HiddenName {
    const char* name;
};
constexpr HiddenName hidden(const char* name) { return {name}; }

template <class T>
class BindingOf {
public:
    struct Shared {};

    BindingOf() = default;
    BindingOf(const char* name) : BindingOf(name, false) {}     // NOLINT: rows name bindings
    BindingOf(HiddenName name) : BindingOf(name.name, true) {}  // NOLINT
    // A binding of several families (TD_SHARED_BINDING): it joins the rows that copy it.
    BindingOf(Shared, const char* name) : name_(name), slot_(slot(name)) { binding_detail::markShared(name); }
    BindingOf(const BindingOf& other) : name_(other.name_), slot_(other.slot_), hidden_(other.hidden_) {
        if (name_) binding_detail::joinOpenRow(name_, hidden_, std::is_same_v<T, Material>);
    }
    BindingOf& operator=(const BindingOf&) = default;

    explicit operator bool() const { return name_ != nullptr; }
    const char* name() const { return name_; }
    std::size_t slot() const { return slot_; }

private:
    BindingOf(const char* name, bool startsHidden) : name_(name), slot_(slot(name)), hidden_(startsHidden) {
        binding_detail::joinOpenRow(name_, hidden_, std::is_same_v<T, Material>);
    }
    static std::size_t slot(const char* name) { return binding_detail::slotOf(name, std::is_same_v<T, Material>); }

    const char* name_ = nullptr;
    std::size_t slot_ = 0;
    bool hidden_ = false;
};

using Binding = BindingOf<GameObject>;
using SheetBinding = BindingOf<Material>;  // a candidate-sheet material

// A shared binding that must start hidden on the day whose row names it.
inline HiddenName hidden(const Binding& shared) { return {shared.name()}; }

// Whether `name` is a TD_SHARED_BINDING: the director's code uses it whatever the day.
bool isSharedBinding(std::string_view name);

// How many slots of each kind the rows named: the director keeps one Ref per slot.
std::size_t objectSlotCount();
std::size_t materialSlotCount();

}  // namespace td

// A binding that the rows of several families (and the director's own code) use.
#define TD_SHARED_BINDING(name) \
    inline const ::td::Binding name { ::td::Binding::Shared{}, #name }
