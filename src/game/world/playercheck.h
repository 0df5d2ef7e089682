#pragma once
// On the player's character: every zone it walks into is looked up by its tag. A tag of the
// zone table calls the level director's step for that place; a "formgive" zone hands out an
// application form and counts it.
#include <string_view>

#include "platform/Component.h"

namespace td {

class playercheck : public Component {
public:
    // Forms handed out since the gameplay scene last started; the level director puts it
    // back to 0 at every scene start.
    static inline int formIndex = 0;

    struct ZoneRow {
        std::string_view tag;
        std::string_view step;  // on the level director
    };
    // The whole zone table, in the order the tags are tested.
    static const ZoneRow kZoneTable[22];

    void onTriggerEnter(GameObject& zone) override;

private:
    void handOutForm(GameObject& zone);
};

}  // namespace td
