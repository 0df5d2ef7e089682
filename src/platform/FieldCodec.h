/*
 * Picks the parser for a component field at compile time from the field's C++ type. A codec's
 * `assign` takes the statement's single value or its list, converts each element with the `codec`
 * functions, and hands names and paths to the `BindContext` for lookup or checking. Scalar and
 * reference codecs overwrite the field, list codecs clear it first, and the step-call codec
 * appends. An error ends the assignment at once and does not undo what was already written, so a
 * field may be left partly filled.
 */
#pragma once
// How a scene-file statement sets one field of a component, per field type. Each `assign`
// returns "" on success or a message saying what was wrong; the loader adds file, line,
// object path and field name.
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneSyntax.h"

namespace td {

class Component;
class GameObject;
class Material;

// A button's click call: a named step of a component on an object, with a constant argument.
struct StepCall {
    // Null when the statement names no object and `checkStepCall` accepts that.
    GameObject* target = nullptr;
    std::string component;
    std::string step;
    // Empty when the statement gives no argument, which differs from an explicit 0 or false.
    std::optional<int> arg;
};
using StepCalls = std::vector<StepCall>;

// Bit n stands for layer n, so bits = 5 contains layers 0 and 2. The range test comes before the
// shift because shifting a 32-bit value by a negative count or by 32 or more is undefined.
struct LayerMask {
    unsigned bits = 0;
    bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
};

// What the loader offers the codecs: lookups by path and by asset name.
class BindContext {
public:
    virtual ~BindContext() = default;
    // "" / none -> nullptr without error. Otherwise the object, or nullptr with `error` set.
    virtual GameObject* findObject(const SceneValue& value, std::string& error) = 0;
    // A failed lookup is reported through `error`; `resolveRef` returns that text whatever the
    // pointer is.
    virtual Material* findMaterial(const std::string& name, std::string& error) = 0;
    virtual std::string checkClip(const std::string& name) = 0;  // "" when the clip exists
    // Its result becomes the result of `toStepCall`, so it must be "" for an acceptable call. It
    // runs once target, component, step and argument are all filled in.
    virtual std::string checkStepCall(const StepCall& call) = 0;
    virtual std::string typeName(const std::type_info& type) const = 0;
};

namespace codec {

std::string single(const SceneStatement& st, const SceneValue*& out);
std::string toInt(const SceneValue& v, int& out);
std::string toFloat(const SceneValue& v, float& out);
std::string toBool(const SceneValue& v, bool& out);
std::string toText(const SceneValue& v, std::string& out);
std::string toFloats(const SceneStatement& st, float* out, int count);
// The values of a statement as a list: either one [list] or the plain values.
const std::vector<SceneValue>& listOf(const SceneStatement& st, std::vector<SceneValue>& scratch);
std::string toStepCall(const SceneStatement& st, BindContext& ctx, StepCall& out);

}  // namespace codec

// Declared without a body, so binding a field type that has no specialization fails to compile.
// The second parameter exists for `enable_if` conditions in partial specializations.
template <class M, class = void>
struct FieldCodec;

template <>
struct FieldCodec<int> {
    static const char* expects() { return "an integer"; }
    static std::string assign(int& m, const SceneStatement& st, BindContext&) {
        // Left unset by `single` on failure, so it may be read only after the error test.
        const SceneValue* v;
        if (auto e = codec::single(st, v); !e.empty()) return e;
        return codec::toInt(*v, m);
    }
};

template <>
struct FieldCodec<float> {
    static const char* expects() { return "a number"; }
    static std::string assign(float& m, const SceneStatement& st, BindContext&) {
        const SceneValue* v;
        if (auto e = codec::single(st, v); !e.empty()) return e;
        return codec::toFloat(*v, m);
    }
};

template <>
struct FieldCodec<bool> {
    static const char* expects() { return "true or false"; }
    static std::string assign(bool& m, const SceneStatement& st, BindContext&) {
        const SceneValue* v;
        if (auto e = codec::single(st, v); !e.empty()) return e;
        return codec::toBool(*v, m);
    }
};

template <>
struct FieldCodec<std::string> {
    static const char* expects() { return "a text"; }
    static std::string assign(std::string& m, const SceneStatement& st, BindContext&) {
        const SceneValue* v;
        if (auto e = codec::single(st, v); !e.empty()) return e;
        return codec::toText(*v, m);
    }
};

// Shares the `expects` text among the vector codecs, which add their own `assign`. Any N other
// than 2 or 3 reads as "4 numbers".
template <int N>
struct FloatsCodec {
    static const char* expects() { return N == 2 ? "2 numbers" : N == 3 ? "3 numbers" : "4 numbers"; }
};

// Passes the address of `x` as the start of a float array, so the vector's components must lie
// next to each other in the order they are written. The same holds for `Vec3` and `Vec4`.
template <>
struct FieldCodec<Vec2> : FloatsCodec<2> {
    static std::string assign(Vec2& m, const SceneStatement& st, BindContext&) { return codec::toFloats(st, &m.x, 2); }
};
template <>
struct FieldCodec<Vec3> : FloatsCodec<3> {
    static std::string assign(Vec3& m, const SceneStatement& st, BindContext&) { return codec::toFloats(st, &m.x, 3); }
};
template <>
struct FieldCodec<Vec4> : FloatsCodec<4> {
    static std::string assign(Vec4& m, const SceneStatement& st, BindContext&) { return codec::toFloats(st, &m.x, 4); }
};

template <>
struct FieldCodec<LayerMask> {
    static const char* expects() { return "a list of layer numbers 0-31"; }
    static std::string assign(LayerMask& m, const SceneStatement& st, BindContext&) {
        std::vector<SceneValue> scratch;
        // Starting from zero makes a later statement replace the mask instead of adding to it. `[0
        // 3]` gives 1 | 8 = 9, a repeated layer changes nothing, and an empty list leaves no
        // layers.
        m.bits = 0;
        for (const auto& v : codec::listOf(st, scratch)) {
            int layer = 0;
            if (auto e = codec::toInt(v, layer); !e.empty()) return e;
            // Keeps the shift below within 32 bits, and matches the range `contains` accepts.
            if (layer < 0 || layer > 31) return "layer " + std::to_string(layer) + " is outside 0-31";
            m.bits |= 1u << layer;
        }
        return {};
    }
};

template <class T>
struct AssetCodec {
    static const char* expects() { return "an asset name"; }
    // Converts one element, for both the single-asset codec and the list codec. The name is stored
    // before it is checked, so an unknown clip leaves its name in the field along with the error.
    static std::string assignOne(T& m, const SceneValue& v, BindContext& ctx) {
        if (auto e = codec::toText(v, m.name); !e.empty()) return e;
        // Only clips are looked up; a sprite name is accepted as written. An empty clip name skips
        // the check and means no clip.
        if constexpr (std::is_same_v<T, Clip>)
            if (!m.name.empty()) return ctx.checkClip(m.name);
        return {};
    }
    static std::string assign(T& m, const SceneStatement& st, BindContext& ctx) {
        const SceneValue* v;
        if (auto e = codec::single(st, v); !e.empty()) return e;
        return assignOne(m, *v, ctx);
    }
};
template <>
struct FieldCodec<Clip> : AssetCodec<Clip> {};
template <>
struct FieldCodec<Sprite> : AssetCodec<Sprite> {};

// The condition limits this to clip and sprite lists; a vector of some other type needs its own
// specialization or will not compile.
template <class T>
struct FieldCodec<std::vector<T>, std::enable_if_t<std::is_same_v<T, Clip> || std::is_same_v<T, Sprite>>> {
    static const char* expects() { return "a list of asset names"; }
    static std::string assign(std::vector<T>& m, const SceneStatement& st, BindContext& ctx) {
        std::vector<SceneValue> scratch;
        // A second statement for the same field replaces the list. On an error the elements before
        // the faulty one stay in it.
        m.clear();
        for (const auto& v : codec::listOf(st, scratch)) {
            T item;
            if (auto e = AssetCodec<T>::assignOne(item, v, ctx); !e.empty()) return e;
            m.push_back(std::move(item));
        }
        return {};
    }
};

template <>
struct FieldCodec<std::vector<std::string>> {
    static const char* expects() { return "a list of texts"; }
    static std::string assign(std::vector<std::string>& m, const SceneStatement& st, BindContext&) {
        std::vector<SceneValue> scratch;
        m.clear();
        for (const auto& v : codec::listOf(st, scratch)) {
            std::string s;
            // Numbers are accepted too and kept as their text; only a nested list is refused.
            if (auto e = codec::toText(v, s); !e.empty()) return e;
            m.push_back(std::move(s));
        }
        return {};
    }
};

template <>
struct FieldCodec<std::vector<int>> {
    static const char* expects() { return "a list of integers"; }
    static std::string assign(std::vector<int>& m, const SceneStatement& st, BindContext&) {
        std::vector<SceneValue> scratch;
        m.clear();
        for (const auto& v : codec::listOf(st, scratch)) {
            int i = 0;
            if (auto e = codec::toInt(v, i); !e.empty()) return e;
            m.push_back(i);
        }
        return {};
    }
};

// Resolves one object path to the bound type: the object itself, a component on it, or a
// run-wide material.
template <class T>
std::string resolveRef(const SceneValue& v, BindContext& ctx, T*& out) {
    std::string error;
    // Materials are found by name rather than through an object, so this branch must come before
    // the path lookup. An empty name or `none` gives null without an error.
    if constexpr (std::is_same_v<T, Material>) {
        std::string name;
        if (auto e = codec::toText(v, name); !e.empty()) return e;
        out = name.empty() || name == "none" ? nullptr : ctx.findMaterial(name, error);
        return error;
    } else {
        GameObject* object = ctx.findObject(v, error);
        // Covers two cases: a failed lookup returns its message, while an intentionally empty
        // reference returns "" with a null result.
        if (!error.empty() || !object) {
            out = nullptr;
            return error;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            out = object;
        } else {
            // `out` is already null when the component is missing, and unlike an empty path this
            // counts as an error.
            out = object->template get<T>();
            if (!out) return "object '" + v.text + "' has no " + ctx.typeName(typeid(T));
        }
        return {};
    }
}

template <class T>
struct FieldCodec<Ref<T>> {
    static const char* expects() { return "an object path"; }
    static std::string assign(Ref<T>& m, const SceneStatement& st, BindContext& ctx) {
        const SceneValue* v;
        if (auto e = codec::single(st, v); !e.empty()) return e;
        // Writes straight into the reference, so a path that fails to resolve also clears what it
        // pointed to before.
        return resolveRef<T>(*v, ctx, m.ptr);
    }
};

template <class T>
struct FieldCodec<RefList<T>> {
    static const char* expects() { return "a list of object paths"; }
    static std::string assign(RefList<T>& m, const SceneStatement& st, BindContext& ctx) {
        std::vector<SceneValue> scratch;
        m.items.clear();
        for (const auto& v : codec::listOf(st, scratch)) {
            T* item = nullptr;
            if (auto e = resolveRef<T>(v, ctx, item); !e.empty()) return e;
            // Empty references are kept as null entries: `[A none B]` gives three items with a
            // null in the middle. Positions therefore match the scene file, and code walking the
            // list must expect nulls.
            m.items.push_back(item);
        }
        return {};
    }
};

// `onClick TARGET Class.Step [ARG]`, one statement per call, in order.
template <>
struct FieldCodec<StepCalls> {
    static const char* expects() { return "TARGET Class.Step [argument]"; }
    static std::string assign(StepCalls& m, const SceneStatement& st, BindContext& ctx) {
        StepCall call;
        if (auto e = codec::toStepCall(st, ctx, call); !e.empty()) return e;
        // Appends without clearing, unlike the other list codecs, since each statement carries one
        // call. Building the call in a local first means a faulty statement adds nothing.
        m.push_back(std::move(call));
        return {};
    }
};

}  // namespace td
