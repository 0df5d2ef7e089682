/*
 * Turns an object written as a copy into a plain object statement, by laying the copy's
 * differences over the original's statements. Each difference is matched to a place in the
 * original's block, its effect is recorded in a slot for that place, and the new block is then put
 * together from the slots in the original's order. Nested child objects go through the same steps
 * recursively. A difference that cannot be applied adds a fault to the caller's list and is
 * skipped, so one expansion reports the faults of the whole copy. The original is only read, never
 * altered.
 */
#include "platform/SceneCopy.h"

#include <algorithm>
#include <optional>

namespace td {

namespace {

// The kind must match as well as the text, so a value of another kind that happens to read `as` or
// `object` is not taken for the keyword.
bool isWord(const SceneValue& v, const char* word) { return v.kind == SceneValue::Kind::Word && v.text == word; }

// An `add` counts even without `as`, so copyWithin reports it too.
bool isCopy(const SceneStatement& st) { return copiedFrom(st) != nullptr || st.keyId == SceneKey::Add; }

// Where a statement of the original puts its part: properties come before the components and
// children, so a property the original does not set goes in there.
bool isPart(const SceneStatement& st) {
    return st.keyId == SceneKey::Comp || st.keyId == SceneKey::Object || st.keyId == SceneKey::Include;
}

// The original's statement at each place, as the copy has it: unchanged, changed or gone.
struct Slot {
    std::optional<SceneStatement> changed;
    // Set by takeSlot for components and children only. Properties leave it null, which is why a
    // property may be repeated in a copy while a component or child may not.
    const SceneStatement* changedBy = nullptr;  // the difference that changed it
    bool removed = false;
};

// Every fault points at a statement inside the copy's own tree, so that tree must outlive the
// fault list.
class Expansion {
public:
    explicit Expansion(std::vector<CopyFault>& faults) : faults_(faults) {}

    // `changes` is an object statement (`object NAME`, `object NAME as OLD` or the copy
    // itself), `name` the name the result takes.
    SceneStatement object(const SceneStatement& original, const SceneStatement& changes, const SceneValue& name,
                          const std::string& path) {
        // One slot per statement of the original, at the same index; the helpers below rely on the
        // two staying parallel.
        Changed changed{std::vector<Slot>(original.block.size()), {}, {}};
        for (const SceneStatement& d : changes.block) apply(original, d, path, changed);
        SceneStatement out;
        out.setKey("object");
        out.values = {name};
        out.hasBlock = true;
        // Line and file come from the copy, so the object is placed where the copy is written.
        // Statements taken over unchanged keep the original's line and file.
        out.line = changes.line;
        out.file = changes.file;
        out.block = assembled(original, changed);
        return out;
    }

private:
    // What the differences make of an original's statements.
    struct Changed {
        std::vector<Slot> slots;
        // Pointers into the differences' block, which must stay alive until assembled() has copied
        // them.
        std::vector<const SceneStatement*> newProperties;
        std::vector<SceneStatement> newChildren;
    };

    void apply(const SceneStatement& original, const SceneStatement& d, const std::string& path, Changed& changed) {
        if (d.keyId == SceneKey::Comp) {
            changeComponent(original, changed.slots, d, path);
        } else if (d.keyId == SceneKey::Object) {
            changeChild(original, changed.slots, d, path);
        } else if (d.keyId == SceneKey::Add) {
            addChild(original, d, path, changed.newChildren);
        } else if (d.keyId == SceneKey::Include || d.keyId == SceneKey::Material || d.keyId == SceneKey::Rows) {
            fault(d, path, "",
                  d.key + " is not a difference of a copy (a child it adds is written `add object NAME { ... }`)");
        } else {
            changeProperty(original, changed.slots, d, changed.newProperties);
        }
    }

    // The original's statements as changed, new properties before its parts, new children last.
    static std::vector<SceneStatement> assembled(const SceneStatement& original, Changed& changed) {
        // With an original of `tag`, `comp`, `object` and a copy that sets `layer` and adds a
        // child, the result is `tag`, `layer`, `comp`, `object`, then the added child.
        std::vector<SceneStatement> out;
        bool propertiesPlaced = false;
        const auto placeProperties = [&] {
            for (const SceneStatement* p : changed.newProperties) out.push_back(*p);
            propertiesPlaced = true;
        };
        for (std::size_t i = 0; i < changed.slots.size(); ++i) {
            if (!propertiesPlaced && isPart(original.block[i])) placeProperties();
            Slot& slot = changed.slots[i];
            if (slot.removed) continue;
            // Moves the changed statement out, so the slots are spent after this pass.
            out.push_back(slot.changed ? std::move(*slot.changed) : original.block[i]);
        }
        // Reached when the original has no component, child or include to go in front of.
        if (!propertiesPlaced) placeProperties();
        for (SceneStatement& child : changed.newChildren) out.push_back(std::move(child));
        return out;
    }

    void fault(const SceneStatement& at, const std::string& path, const std::string& field, std::string message) {
        faults_.push_back({&at, path, field, std::move(message)});
    }

    // The indices of the original's statements that `matches` picks.
    template <class Match>
    static std::vector<std::size_t> find(const SceneStatement& original, Match matches) {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < original.block.size(); ++i)
            if (matches(original.block[i])) out.push_back(i);
        return out;
    }

    // Set anew: the original's line of it gives way (the last of the copy's lines wins, as
    // in a block written out); one the original does not set goes before its parts.
    static void changeProperty(const SceneStatement& original, std::vector<Slot>& slots, const SceneStatement& d,
                               std::vector<const SceneStatement*>& newProperties) {
        const auto at = find(original, [&](const SceneStatement& s) { return s.key == d.key; });
        if (at.empty()) {
            newProperties.push_back(&d);
            return;
        }
        // If the original says `tag a` and `tag b` and the copy says `tag c`, the first slot
        // becomes `tag c` and the second is dropped. A later `tag d` in the copy overwrites the
        // same slot.
        slots[at.front()].changed = d;
        for (std::size_t i = 1; i < at.size(); ++i) slots[at[i]].removed = true;
    }

    // Takes the slot of the one statement `at` names, or says why the difference meets none.
    bool takeSlot(std::vector<Slot>& slots, const std::vector<std::size_t>& at, const SceneStatement& d,
                  const std::string& path, const std::string& what) {
        if (at.empty()) {
            fault(d, path, "",
                  "the original has no " + what + " to change" +
                      (d.key == "object" ? " (a child the copy adds is written `add object NAME { ... }`)" : ""));
            return false;
        }
        if (at.size() > 1) {
            fault(d, path, "",
                  "the original has " + std::to_string(at.size()) + " of " + what +
                      ": a copy cannot tell which one to change");
            return false;
        }
        Slot& slot = slots[at.front()];
        if (slot.changedBy) {
            fault(d, path, "", what + " is changed twice (first at line " + std::to_string(slot.changedBy->line) + ")");
            return false;
        }
        // Claimed before the change is worked out, so a second difference for this slot is refused
        // even when the first one had faults inside it.
        slot.changedBy = &d;
        return true;
    }

    void changeComponent(const SceneStatement& original, std::vector<Slot>& slots, const SceneStatement& d,
                         const std::string& path) {
        if (d.values.size() != 1 || !d.values[0].isText()) {
            fault(d, path, "", "comp takes one class name");
            return;
        }
        const std::string& className = d.values[0].text;
        const auto at = find(original, [&](const SceneStatement& s) {
            return s.keyId == SceneKey::Comp && s.values.size() == 1 && s.values[0].text == className;
        });
        if (!takeSlot(slots, at, d, path, "component " + className)) return;
        slots[at.front()].changed = fields(original.block[at.front()], d, path);
    }

    // The original component's block with the copy's lines of each field it changes in place
    // of the original's lines of that field.
    SceneStatement fields(const SceneStatement& component, const SceneStatement& d, const std::string& path) {
        const std::string& className = component.values[0].text;
        const auto changes = [&](const std::string& key) {
            return std::any_of(d.block.begin(), d.block.end(), [&](const SceneStatement& f) { return f.key == key; });
        };
        // Keeps the original component's class name, line and file; only the block is rebuilt.
        SceneStatement out = component;
        out.block.clear();
        std::vector<std::string> placed;
        // For an original of `levels a`, `speed 1`, `levels b` and a copy with `levels c`, `levels
        // d`, the result is `levels c`, `levels d`, `speed 1`: all the copy's lines go in at the
        // field's first place, and later original lines of it are passed over.
        for (const SceneStatement& f : component.block) {
            if (!changes(f.key)) {
                out.block.push_back(f);
                continue;
            }
            if (std::find(placed.begin(), placed.end(), f.key) != placed.end()) continue;
            placed.push_back(f.key);
            for (const SceneStatement& c : d.block)
                if (c.key == f.key) out.block.push_back(c);
        }
        // Whatever is not yet in `placed` matched no field of the original.
        for (const SceneStatement& c : d.block) {
            if (std::find(placed.begin(), placed.end(), c.key) != placed.end()) continue;
            placed.push_back(c.key);  // said once per field
            fault(c, path, className + "." + c.key,
                  "the original's " + className + " sets no " + c.key +
                      " to change (a copy changes what its original sets)");
        }
        return out;
    }

    void changeChild(const SceneStatement& original, std::vector<Slot>& slots, const SceneStatement& d,
                     const std::string& path) {
        const SceneValue* from = copiedFrom(d);
        if (!from && (d.values.size() != 1 || !d.values[0].isText())) {
            fault(d, path, "", "object takes one name, or NAME as ORIGINAL");
            return;
        }
        const SceneValue& name = d.values[0];
        // The child is looked up by its old name but takes the new one: `object A as B` changes
        // child B and calls it A. Adding `object B { ... }` beside it claims the same slot and is
        // a fault.
        const std::string& old = from ? from->text : name.text;
        const auto at = find(original, [&](const SceneStatement& s) {
            return s.keyId == SceneKey::Object && !s.values.empty() && s.values[0].text == old;
        });
        if (!takeSlot(slots, at, d, path, "child '" + old + "'")) return;
        // The path is built from the new name, so faults deeper down show the object as the copy
        // names it.
        slots[at.front()].changed = object(original.block[at.front()], d, name, path + "/" + name.text);
    }

    void addChild(const SceneStatement& original, const SceneStatement& d, const std::string& path,
                  std::vector<SceneStatement>& newChildren) {
        if (d.values.size() < 2 || !isWord(d.values[0], "object")) {
            fault(d, path, "", "add takes: object NAME { ... }");
            return;
        }
        SceneStatement child = d;
        child.setKey("object");
        // Drops the word `object`: `object Door` becomes `Door`, and `object Door as Gate` becomes
        // `Door as Gate`, the form copiedFrom looks for. An expanded result can therefore still
        // hold a copy.
        child.values.erase(child.values.begin());
        const std::string& name = child.values[0].text;
        // Checked against the original's names, so a name stays taken even if this copy renames
        // that child.
        const bool taken = std::any_of(original.block.begin(), original.block.end(), [&](const SceneStatement& s) {
            return s.keyId == SceneKey::Object && !s.values.empty() && s.values[0].text == name;
        });
        if (taken) {
            fault(d, path, "",
                  "the original has a child '" + name + "' already: change it with `object " + name + " { ... }`");
            return;
        }
        newChildren.push_back(std::move(child));
    }

    std::vector<CopyFault>& faults_;
};

}  // namespace

// The returned pointer refers into `st.values` and lasts only as long as they do.
const SceneValue* copiedFrom(const SceneStatement& st) {
    const auto& v = st.values;
    if (st.keyId != SceneKey::Object || v.size() != 3 || !isWord(v[1], "as") || !v[0].isText() || !v[2].isText())
        return nullptr;
    return &v[2];
}

// Searches depth first in written order, testing a statement before its block. `st` itself is not
// tested, only what lies below it.
const SceneStatement* copyWithin(const SceneStatement& st) {
    for (const SceneStatement& s : st.block) {
        if (isCopy(s)) return &s;
        if (const SceneStatement* inner = copyWithin(s)) return inner;
    }
    return nullptr;
}

// `copy` needs at least one value, since the first names the result.
SceneStatement expandCopy(const SceneStatement& original, const SceneStatement& copy, const std::string& path,
                          std::vector<CopyFault>& faults) {
    return Expansion(faults).object(original, copy, copy.values[0], path);
}

}  // namespace td
