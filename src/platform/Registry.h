#pragma once
// Component classes describe themselves to the engine: a factory, a table of fields that
// scene files may set (by the field's own name), and a table of named steps.
//
//     TD_COMPONENT(doorOpen) {
//         cls.field("door", &doorOpen::door)
//            .step("DoorSound", &doorOpen::DoorSound);
//     }
//
// A class whose steps and fields are spread over several files adds rows with
// TD_COMPONENT_PART(Class, part) in each of them.
#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>
#include "platform/SourceLocation.h"

#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/SceneSyntax.h"
#include "platform/StepKey.h"

namespace td {

enum class StepArg { None, Int, Bool };

// Where a row of a class's tables was written, for the message that refuses a second one.
std::string placeOf(const std::source_location& where);

struct StepDef {
    std::string name;
    StepArg arg = StepArg::None;
    std::function<void(Component&, int)> call;
    StepKey key;
    std::source_location place{};  // made into text (placeOf) only for a fault
};

struct FieldDef {
    std::string name;
    std::string expects;  // what the field accepts, for error messages
    std::function<std::string(Component&, const SceneStatement&, BindContext&)> assign;
    std::function<void(Component&)> nameBinding;  // gives a Ref its field name
    // A binding of one object (or component, or material): a scene may write the field alone
    // for a binding to the object of its own name.
    bool bindsOne = false;
    // The scene objects a binding holds (a component binding: its object), for the data
    // checks; empty for fields that bind no objects.
    std::function<std::vector<const GameObject*>(const Component&)> objects;
    std::source_location place{};  // made into text (placeOf) only for a fault
};

// Whether a binding of type M holds scene objects (an object, a list of them or a component),
// rather than an asset such as a material.
template <class M>
constexpr bool bindsObjects() {
    return std::is_same_v<M, Ref<GameObject>> || std::is_same_v<M, RefList<GameObject>> || requires(const M& field) {
        field.ptr->object();
    };
}

template <class M>
std::vector<const GameObject*> boundObjects(const M& field) {
    if constexpr (std::is_same_v<M, Ref<GameObject>>) {
        return {field.ptr};
    } else if constexpr (std::is_same_v<M, RefList<GameObject>>) {
        return {field.items.begin(), field.items.end()};
    } else if constexpr (requires { field.ptr->object(); }) {
        return {field.ptr ? &field.ptr->object() : nullptr};
    } else {
        return {};
    }
}

// A step name that a table of the game gives by name (a zone's tag, a dialogue end, a day's
// row): it must be a step of `className`.
struct StepRequirement {
    std::string className;
    std::string step;
    std::string origin;  // which table asks for it; empty: the code at `where`
    std::source_location where{};
};

class ComponentClass {
public:
    explicit ComponentClass(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool hasUpdate = false;
    bool hasLateUpdate = false;
    std::function<std::unique_ptr<Component>()> create;

    const FieldDef* field(std::string_view name) const;
    const StepDef* step(std::string_view name) const;
    const StepDef* step(const StepKey& key) const;
    const std::vector<FieldDef>& fields() const { return fields_; }
    const std::deque<StepDef>& steps() const { return steps_; }
    // A second row of a name already registered is refused (the first stays) and kept as a
    // fault that names both places (Registry::faults() reports it).
    void addField(FieldDef def);
    void addStep(StepDef def);
    const std::vector<std::string>& faults() const { return faults_; }

private:
    std::string name_;
    std::vector<std::string> faults_;
    std::vector<FieldDef> fields_;
    std::deque<StepDef> steps_;  // stable rows: the scheduler keeps pointers to them
};

class Registry {
public:
    static Registry& get();

    ComponentClass& classNamed(const std::string& name);  // created on first use
    const ComponentClass* find(std::string_view name) const;
    const ComponentClass* find(std::type_index type) const;
    void bindType(std::type_index type, ComponentClass& cls) { byType_[type] = &cls; }
    std::vector<std::string> classNames() const;

    // Step names that the game's tables give, checked against the classes' steps by faults().
    void requireStep(std::string className, std::string step, std::string origin);
    void requireStep(std::string className, std::string step, const std::source_location& where);
    // A fault of a table the game keeps itself (a zone tag given twice, ...), reported with
    // the classes' own by faults().
    void addFault(std::string fault) { tableFaults_.push_back(std::move(fault)); }
    // Everything wrong with the registered tables: rows registered twice, and names that a
    // table requires but no class registers. Empty when the tables are sound.
    std::vector<std::string> faults() const;

    // Run-only (static) state of controller classes, reset when a new engine starts a run.
    void addRunReset(std::function<void()> reset) { runResets_.push_back(std::move(reset)); }
    void resetRunState() const {
        for (const auto& r : runResets_) r();
    }

private:
    std::map<std::string, std::unique_ptr<ComponentClass>, std::less<>> classes_;
    std::map<std::type_index, ComponentClass*> byType_;
    std::vector<std::function<void()>> runResets_;
    std::vector<StepRequirement> required_;
    std::vector<std::string> tableFaults_;
};

template <class C>
class ClassBuilder {
public:
    explicit ClassBuilder(ComponentClass& cls) : cls_(cls) {}

    // `B` is the class or a base of it that declares the member.
    template <class M, class B>
    ClassBuilder& field(const char* name, M B::*member, std::source_location where = std::source_location::current()) {
        static_assert(std::is_base_of_v<B, C>, "the field must belong to the class");
        FieldDef def;
        def.name = name;
        def.place = where;
        def.expects = FieldCodec<M>::expects();
        def.assign = [member](Component& c, const SceneStatement& st, BindContext& ctx) {
            return FieldCodec<M>::assign(static_cast<C&>(c).*member, st, ctx);
        };
        if constexpr (std::is_base_of_v<RefBase, M>) {
            const char* fieldName = name;
            def.nameBinding = [member, fieldName](Component& c) { (static_cast<C&>(c).*member).field = fieldName; };
            if constexpr (bindsObjects<M>())
                def.objects = [member](const Component& c) { return boundObjects(static_cast<const C&>(c).*member); };
            def.bindsOne = requires(M m) { m.ptr; };
        }
        cls_.addField(std::move(def));
        return *this;
    }

    // A field the class binds in its own way (a row of a table rather than a member).
    ClassBuilder& custom(FieldDef def, std::source_location where = std::source_location::current()) {
        if (def.place.line() == 0) def.place = where;
        cls_.addField(std::move(def));
        return *this;
    }

    // A member of the class (or of a base it takes its steps from), or a function of the
    // class's object: both can then be called, scheduled and cancelled by the function.
    template <class B>
    ClassBuilder& step(const char* name, void (B::*fn)(),
                       std::source_location where = std::source_location::current()) {
        static_assert(std::is_base_of_v<B, C>, "the step must belong to the class");
        // The key is the pointer as written, `&Class::Step`, which is how code names it later.
        void (C::*member)() = fn;
        return add(
            name, StepArg::None, [member](Component& c, int) { (static_cast<C&>(c).*member)(); }, StepKey::of(fn),
            where);
    }
    ClassBuilder& step(const char* name, void (C::*fn)(int),
                       std::source_location where = std::source_location::current()) {
        return add(
            name, StepArg::Int, [fn](Component& c, int a) { (static_cast<C&>(c).*fn)(a); }, StepKey::of(fn), where);
    }
    ClassBuilder& step(const char* name, void (C::*fn)(bool),
                       std::source_location where = std::source_location::current()) {
        return add(
            name, StepArg::Bool, [fn](Component& c, int a) { (static_cast<C&>(c).*fn)(a != 0); }, StepKey::of(fn),
            where);
    }
    ClassBuilder& step(const char* name, void (*fn)(C&), std::source_location where = std::source_location::current()) {
        return add(
            name, StepArg::None, [fn](Component& c, int) { fn(static_cast<C&>(c)); }, StepKey::of(fn), where);
    }

    // A step whose body is shared with others of a family (Level3Working ... Level20Working
    // run one function with their row of a table): `fn` is called with the component. It is
    // reached by its name, which comes from the family's table.
    template <class F>
    ClassBuilder& familyStep(const std::string& name, F fn,
                             std::source_location where = std::source_location::current()) {
        return add(
            name, StepArg::None, [fn](Component& c, int) { fn(static_cast<C&>(c)); }, StepKey{}, where);
    }

private:
    ClassBuilder& add(std::string name, StepArg arg, std::function<void(Component&, int)> call, StepKey key,
                      const std::source_location& where) {
        cls_.addStep({std::move(name), arg, std::move(call), key, where});
        return *this;
    }

    ComponentClass& cls_;
};

template <class C>
bool registerComponent(const char* name, void (*describe)(ClassBuilder<C>&)) {
    ComponentClass& cls = Registry::get().classNamed(name);
    cls.create = [] { return std::unique_ptr<Component>(new C()); };
    cls.hasUpdate = !std::is_same_v<decltype(&C::update), void (Component::*)()>;
    cls.hasLateUpdate = !std::is_same_v<decltype(&C::lateUpdate), void (Component::*)()>;
    Registry::get().bindType(std::type_index(typeid(C)), cls);
    ClassBuilder<C> builder(cls);
    describe(builder);
    return true;
}

template <class C>
bool registerComponentPart(const char* name, void (*describe)(ClassBuilder<C>&)) {
    ClassBuilder<C> builder(Registry::get().classNamed(name));
    describe(builder);
    return true;
}

template <class T>
T& GameObject::add() {
    const ComponentClass* cls = Registry::get().find(std::type_index(typeid(T)));
    if (!cls) throw std::invalid_argument(std::string("component class not registered: ") + typeid(T).name());
    return static_cast<T&>(addComponent(*cls));
}

}  // namespace td

#define TD_COMPONENT(Class)                                          \
    static void tdDescribe_##Class(::td::ClassBuilder<Class>& cls);  \
    [[maybe_unused]] static const bool tdRegistered_##Class =        \
        ::td::registerComponent<Class>(#Class, &tdDescribe_##Class); \
    static void tdDescribe_##Class([[maybe_unused]] ::td::ClassBuilder<Class>& cls)

#define TD_COMPONENT_PART(Class, Part)                                            \
    static void tdDescribe_##Class##_##Part(::td::ClassBuilder<Class>& cls);      \
    [[maybe_unused]] static const bool tdRegistered_##Class##_##Part =            \
        ::td::registerComponentPart<Class>(#Class, &tdDescribe_##Class##_##Part); \
    static void tdDescribe_##Class##_##Part([[maybe_unused]] ::td::ClassBuilder<Class>& cls)

// Run-only state of a class (its static fields), put back to its initial value for each run.
#define TD_RUN_STATE(Tag, ...)                                  \
    [[maybe_unused]] static const bool tdRunState_##Tag = [] {  \
        ::td::Registry::get().addRunReset([] { __VA_ARGS__; }); \
        return true;                                            \
    }()
