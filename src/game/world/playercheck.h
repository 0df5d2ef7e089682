#pragma once
// On the player's character: every zone it walks into is looked up by its tag. A tag of the
// zone table calls the level director's step for that place; a "formgive" zone hands out an
// application form and counts it.
#include <string_view>
#include <vector>

#include "platform/SourceLocation.h"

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
    // The zone table, in the order the tags are tested. Each family of days adds the zones
    // its script waits for where the script is written; a tag given twice is refused (the
    // first stays) and reported by `twentydays --check`.
    static const std::vector<ZoneRow>& zoneTable();
    static bool addZone(std::string_view tag, std::string_view step,
                        std::source_location where = std::source_location::current());
    // A day on which the fourth form handed out calls `completionStep`, by saved level index.
    static bool addFormDay(int levelNo, std::string_view completionStep);

    void onTriggerEnter(GameObject& zone) override;

private:
    void handOutForm(GameObject& zone);
};

}  // namespace td
