#pragma once
// A panel that a day shows and no step of the day hides (a day's task, read once): its own
// button closes it, so it never stays over the view.
#include "platform/Component.h"

namespace td {

class PanelCloser : public Component {
public:
    void ClosePanel();  // hides the panel this controller sits on
};

}  // namespace td
