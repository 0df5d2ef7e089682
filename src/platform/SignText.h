#pragma once
// Words written on a scene object, a department's sign: the text of `textId` (a text
// identifier or one of the game's own texts) in the current language, drawn by the front-end
// across the front (+z) face of the object's box, as large as fits, in `color`. Data only:
// nothing in a run reads or sets it, so a sign changes nothing a run records.
//
//     object sign { scale 4 0.7 0.1; comp MeshRenderer { ... } comp SignText { textId signDesign } }
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace td {

class SignText final : public Component {
public:
    std::string textId;
    Vec4 color{1.0f};
};

}  // namespace td
