// The text service of a run: the game's identifier table handed over, the debug log wired in,
// English's table and the saved language's read at start-up (another language's when the
// player picks it). A run that starts past the boot screen starts in the saved language, as a
// player who came through the main menu (which selects it) would.
#include <memory>

#include "app/runner/Runner.h"
#include "game/dialogue/GameTexts.h"
#include "game/dialogue/Languages.h"
#include "game/state/SavedKeys.h"
#include "platform/Store.h"
#include "services/TextTables.h"

namespace td {

namespace {

// The runner's parts outlive its engine, so the labels of the last scene can still let go
// of the tables while it unloads.
struct TextsPart : RunnerPart {
    std::unique_ptr<TextTables> tables;
};

}  // namespace

TD_RUNNER_INSTALLER(Texts, 10) {
    Engine& engine = runner.engine();
    auto part = std::make_unique<TextsPart>();
    part->tables = std::make_unique<TextTables>(
        wordIdTable(), languageFileCodes(), kEnglishIndex, [&engine](std::string_view line) { engine.log(line); },
        gameTextNames());
    std::vector<std::string> faults;
    part->tables->load(engine.dataDir() + "/text", faults);
    // Before the main menu first applies the saved language (it does at each of its starts),
    // the service starts in that language too, so a run that opens on the gameplay scene
    // speaks the player's language. An index outside the ten is refused by the service, as
    // it is when the menu applies it.
    if (const Store* store = engine.store(); store && store->has(saved::languageset.name))
        part->tables->selectLanguage(saved::read(store, saved::languageset));
    for (auto& f : part->tables->takeFaults()) faults.push_back(std::move(f));
    if (!faults.empty()) {
        // The game does not start on broken texts; --check lists the same faults, and those
        // of every other language. (A language picked later with a broken table falls back
        // to English and says so in the log.)
        std::string message = "the text tables are faulty:";
        for (const auto& f : faults) message += "\n  " + f;
        runner.fail(message);
    }
    engine.services().provide<Localization>(part->tables.get());
    runner.parts.push_back(std::move(part));
}

}  // namespace td
