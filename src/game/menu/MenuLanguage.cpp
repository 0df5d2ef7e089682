// The menu's language choice: the saved language applied at each start, the ten language
// buttons with their marks, and the four labels the menu fills itself.
#include "game/dialogue/Texts.h"
#include "game/menu/MainMenuController.h"
#include "game/state/SavedKeys.h"
#include "platform/Registry.h"
#include "platform/Store.h"

namespace td {

TD_COMPONENT_PART(MainMenuController, language) {
    cls.step("SelectLanguageStart", &MainMenuController::SelectLanguageStart)
        .step("SelectLanguage", &MainMenuController::SelectLanguage)
        .step("LanguageSet", &MainMenuController::LanguageSet)
        .step("ChangeLanguage", &MainMenuController::ChangeLanguage)
        .step("RefreshText", &MainMenuController::RefreshText);
}

namespace {

// The label is a pointer to member, so the table can be constant and is applied to a controller
// only in RefreshText.
struct MenuLabel {
    Ref<Text> MainMenuController::*label;
    WordIDs id;
};

// A label added here is refreshed with the others, but its field must also be registered in
// MainMenuController.cpp.
constexpr MenuLabel kLabels[] = {
    {&MainMenuController::language, WordIDs::ID_Language},
    {&MainMenuController::startInterview, WordIDs::StartInterview},
    {&MainMenuController::setting, WordIDs::idsetting},
    {&MainMenuController::rateUs, WordIDs::idrateus},
};

}  // namespace

// The language is set before RefreshText, which asks the engine for its texts; the other order
// would fill the labels too early.
void MainMenuController::SelectLanguageStart() {
    selectLanguage(engine(), saved::read(store(), saved::languageset));
    call(&MainMenuController::RefreshText);
    call(&MainMenuController::BtnSound);
}

void MainMenuController::SelectLanguage(int languageIndex) {
    // Hiding every mark first leaves at most one shown, without having to remember the previous
    // choice; empty entries are skipped.
    for (GameObject* mark : select_language)
        if (mark) mark->setActive(false);
    activate(select_language.at(languageIndex), true, "select_language");
    selectLanguage(engine(), languageIndex);
    saved::write(store(), saved::languageset, languageIndex);
    call(&MainMenuController::RefreshText);
    call(&MainMenuController::BtnSound);
}

// Chooses and then closes the panel, whereas SelectLanguage alone leaves it open.
void MainMenuController::LanguageSet(int ID) {
    call(&MainMenuController::SelectLanguage, ID);
    activate(oneTimeLanguage, false);
}

// Ignores oneTimereview, so the panel can be reopened at will.
void MainMenuController::ChangeLanguage() { activate(oneTimeLanguage, true); }

void MainMenuController::RefreshText() {
    for (const auto& [label, id] : kLabels) {
        const Ref<Text>& ref = this->*label;
        // An unbound label is passed over and the rest are still filled.
        if (bound(ref)) ref->setText(textFor(engine(), id));
    }
}

}  // namespace td
