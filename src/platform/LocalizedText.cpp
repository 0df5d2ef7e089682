#include "platform/LocalizedText.h"

#include "platform/Engine.h"
#include "platform/Registry.h"
#include "platform/Ui.h"

namespace td {

TD_COMPONENT(LocalizedText) { cls.field("textId", &LocalizedText::textId); }

void LocalizedText::onEnable() {
    auto* texts = engine().services().get<Localization>();
    if (!texts) return;  // a world without texts (some tests, tools) keeps the scene's text
    listeningTo_ = texts;
    listener_ = texts->addListener([this] { refresh(); });
    refresh();
}

void LocalizedText::onDisable() { stopListening(); }
void LocalizedText::onDestroy() { stopListening(); }

void LocalizedText::stopListening() {
    // The facility may have been withdrawn before the world unloads (a test or tool that
    // drops its tables first): only the one still provided is told.
    if (listeningTo_ && engine().services().get<Localization>() == listeningTo_)
        listeningTo_->removeListener(listener_);
    listeningTo_ = nullptr;
}

void LocalizedText::refresh() {
    auto* texts = engine().services().get<Localization>();
    Text* label = object().get<Text>();
    if (!texts) return;
    if (!label) {
        engine().warnOnce(this, "LocalizedText on " + object().path() + " has no Text to fill");
        return;
    }
    std::string text = texts->textOf(textId);
    if (text != label->text()) label->setText(std::move(text));
}

}  // namespace td
