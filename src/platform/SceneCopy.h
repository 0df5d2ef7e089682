#pragma once
// "This object as that one, with these differences": an object of a scene file written as a
// copy of an object built before it, stating only what differs.
//
//     object day2 as day1 {                                 # day1's statements, then these:
//       comp Rect { offsetMin -285 136; offsetMax -115 244 } # fields the original's Rect sets
//       object dayNumber { comp Text { text "2" } }          # a child of the original, changed
//       object "levelLock[1]" as "levelLock[0]" { }          # ... and renamed
//       add object badge { comp Image { } }                  # a child the original lacks
//       active false                                         # tag, layer, active, pos, rot, scale
//     }
//
// The copy is made of the original's statements with the differences put in their place, so
// it builds what the same object written out in full builds, children in the same order
// (added ones last). A changed field replaces every line of it in the original's block (all
// of a button's onClick calls). A difference must meet something of the original: a child,
// a component, a field it sets; anything else is a fault, not a silent addition. A copy is
// kept one level deep: its original is no copy and holds none (the builder checks that).
#include <string>
#include <vector>

#include "platform/SceneSyntax.h"

namespace td {

struct CopyFault {
    const SceneStatement* at;  // the difference at fault
    std::string path;          // the object of the copy it is about
    std::string field;         // Class.field, "" when not about a field
    std::string message;
};

// The original's name of `object NAME as ORIGINAL`, nullptr for any other statement.
const SceneValue* copiedFrom(const SceneStatement& objectStatement);

// The first copy (`object NAME as ORIGINAL` or `add object ...`) among the statements under
// `st`, nullptr when it holds none.
const SceneStatement* copyWithin(const SceneStatement& st);

// The long form of `copy`, an `object NAME as ORIGINAL { differences }` whose original was
// built from `original`. `path` is the copy's object path, for the faults.
SceneStatement expandCopy(const SceneStatement& original, const SceneStatement& copy, const std::string& path,
                          std::vector<CopyFault>& faults);

}  // namespace td
