#pragma once
// A text label bound to a text identifier by name in the scene data. It shows that
// identifier's text in the current language and refreshes whenever the language changes
// (while it is not running, on its next activation).
//
//     object idyes { comp Rect { ... }  comp Text { }  comp LocalizedText { textId idyes } }
#include <string>

#include "platform/Component.h"
#include "platform/Localization.h"

namespace td {

class LocalizedText final : public Component {
public:
    std::string textId;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Fills the label's Text from the current language.
    void refresh();

private:
    void stopListening();

    Localization* listeningTo_ = nullptr;
    Localization::ListenerId listener_ = 0;
};

}  // namespace td
