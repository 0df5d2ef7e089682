// The end dispatch: which level-director step follows the last line of a generic dialogue
// box. A box sets one flag; the flag's row says the box's own step, its delay after the last
// line and the director's step that one calls. The rows are the families' own: each adds the
// ends of its dialogues where its script is written (DayScript::dialogueEnd).
#include <string>
#include <string_view>
#include <vector>

#include "game/dialogue/TextTyperGeneric.h"
#include "platform/Registry.h"

namespace td {

// Each row's flag is a field of the box under the row's flag name; the table alone declares it.
struct EndFlagField {
    static FieldDef of(const char* name, std::size_t row) {
        FieldDef def;
        def.name = name;
        def.expects = FieldCodec<bool>::expects();
        def.assign = [row](Component& c, const SceneStatement& st, BindContext& ctx) {
            bool on = false;
            std::string e = FieldCodec<bool>::assign(on, st, ctx);
            static_cast<TextTyperGeneric&>(c).endFlags_[row] = on;
            return e;
        };
        return def;
    }
};

namespace {
std::vector<TextTyperGeneric::EndRow>& endRows() {
    static std::vector<TextTyperGeneric::EndRow> rows;
    return rows;
}
}  // namespace

const std::vector<TextTyperGeneric::EndRow>& TextTyperGeneric::endDispatch() { return endRows(); }

bool TextTyperGeneric::addEndRow(EndRow row, std::source_location where) {
    for (const EndRow& r : endRows())
        if (std::string_view(r.flagName) == row.flagName) {
            Registry::get().addFault(placeOf(where) + ": the dialogue end flag " + row.flagName +
                                     " is in the end table already (step " + r.directorStep + ")");
            return false;
        }
    const std::size_t index = endRows().size();
    endRows().push_back(row);
    ClassBuilder<TextTyperGeneric> cls(Registry::get().classNamed("TextTyperGeneric"));
    cls.custom(EndFlagField::of(row.flagName, index), where);
    // The body reads its row by index: the table grows while the families register.
    cls.familyStep(
        row.step, [index](TextTyperGeneric& box) { box.runEndStep(endRows()[index]); }, where);
    Registry::get().requireStep("LevelControl", row.directorStep,
                                std::string("the dialogue end table (") + row.flagName + ")");
    return true;
}

}  // namespace td
