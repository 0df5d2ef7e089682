/*
 * Converts the parsed values of a scene statement into plain C++ values. The converters report
 * through their return string: empty means success, otherwise it is the fault message. The scalar
 * converters leave `out` alone on a fault, while toFloats and toStepCall may already have written
 * part of theirs.
 */
#include "platform/FieldCodec.h"

#include <cmath>
#include <limits>

namespace td::codec {

std::string single(const SceneStatement& st, const SceneValue*& out) {
    if (st.values.size() != 1) return "expected one value, found " + std::to_string(st.values.size());
    out = &st.values[0];
    return {};
}

std::string toInt(const SceneValue& v, int& out) {
    // Infinity equals its own floor, so it needs the separate finite test. 3.0 passes as 3, 3.5 is
    // refused.
    if (!v.isNumber() || !std::isfinite(v.number) || std::floor(v.number) != v.number)
        return "expected an integer, found '" + v.text + "'";
    // Must come before the cast: converting a floating value that int cannot hold is undefined
    // behaviour.
    if (v.number < std::numeric_limits<int>::min() || v.number > std::numeric_limits<int>::max())
        return "integer " + v.text + " is out of range";
    out = static_cast<int>(v.number);
    return {};
}

std::string toFloat(const SceneValue& v, float& out) {
    if (!v.isNumber()) return "expected a number, found '" + v.text + "'";
    // A value no float can hold is a fault of the data, not a crash.
    if (!v.singleInRange) return "number " + v.text + " is out of range";
    out = v.single;
    return {};
}

std::string toBool(const SceneValue& v, bool& out) {
    if (v.kind == SceneValue::Kind::Word && (v.text == "true" || v.text == "false")) {
        out = v.text == "true";
        return {};
    }
    return "expected true or false, found '" + v.text + "'";
}

std::string toText(const SceneValue& v, std::string& out) {
    if (v.isList()) return "expected a text, found a list";
    out = v.text;
    return {};
}

const std::vector<SceneValue>& listOf(const SceneStatement& st, std::vector<SceneValue>& scratch) {
    (void)scratch;  // kept for callers; the plain values are a list already
    // Three plain values and one list of three give the same result. The reference points into
    // `st`, which must outlive it.
    if (st.values.size() == 1 && st.values[0].isList()) return st.values[0].items;
    return st.values;
}

std::string toFloats(const SceneStatement& st, float* out, int count) {
    std::vector<SceneValue> scratch;
    const auto& values = listOf(st, scratch);
    if (static_cast<int>(values.size()) != count)
        return "expected " + std::to_string(count) + " numbers, found " + std::to_string(values.size());
    // Stops at the first bad value; the elements of `out` before it are already overwritten.
    for (int i = 0; i < count; ++i)
        if (auto e = toFloat(values[static_cast<size_t>(i)], out[i]); !e.empty()) return e;
    return {};
}

std::string toStepCall(const SceneStatement& st, BindContext& ctx, StepCall& out) {
    if (st.values.size() < 2 || st.values.size() > 3) return "expected TARGET Class.Step [argument]";
    std::string error;
    out.target = ctx.findObject(st.values[0], error);
    if (!error.empty()) return error;
    const std::string& qualified = st.values[1].text;
    const auto dot = qualified.find('.');
    // Splits at the first dot: "A.B" gives A and B, "A.B.C" gives A and B.C, while ".B" and "A."
    // are refused.
    if (!st.values[1].isText() || dot == std::string::npos || dot == 0 || dot + 1 == qualified.size())
        return "expected Class.Step, found '" + qualified + "'";
    out.component = qualified.substr(0, dot);
    out.step = qualified.substr(dot + 1);
    if (st.values.size() == 3) {
        const SceneValue& a = st.values[2];
        bool b = false;
        int i = 0;
        // The argument is stored as an integer either way, so `true` and 1 give the same call.
        if (toBool(a, b).empty())
            out.arg = b ? 1 : 0;
        else if (toInt(a, i).empty())
            out.arg = i;
        else
            return "argument must be an integer or true/false, found '" + a.text + "'";
    }
    // Runs last because it needs target, component, step and argument filled in; its message
    // becomes the result.
    return ctx.checkStepCall(out);
}

}  // namespace td::codec
