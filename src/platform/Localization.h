#pragma once
// The localization facility: texts of text identifiers in the current language. The game
// names a text by its identifier number or by the identifier's name; the facility knows the
// identifiers only through the table the game hands it (name and number of each), never
// through the game's own types.
//
//     if (auto* texts = engine().services().get<Localization>()) label->setText(texts->textOf("idyes"));
#include <functional>
#include <string>
#include <string_view>

namespace td {

struct TextIdentifier {
    std::string_view name;  // spelled exactly as the text tables and the scene data spell it
    int number = 0;
};

class Localization {
public:
    using Listener = std::function<void()>;
    using ListenerId = int;

    virtual ~Localization() = default;

    // The text of an identifier in the current language; "" for a number that names no
    // identifier (with an error line in the debug log).
    virtual std::string text(int identifier) const = 0;
    // The text of the identifier whose name equals `name` ignoring letter case, or else of the
    // game's own interface text of that name; "" and one error line in the debug log when
    // neither has that name.
    virtual std::string textOf(std::string_view name) const = 0;
    // Makes the language at `index` of the facility's list current and tells the listeners.
    // An index outside the list keeps the current language, writes a log line, returns false.
    virtual bool selectLanguage(int index) = 0;
    virtual int languageIndex() const = 0;
    virtual int languageCount() const = 0;

    // Told after every language change (labels bound to identifiers refresh themselves).
    virtual ListenerId addListener(Listener listener) = 0;
    virtual void removeListener(ListenerId id) = 0;
};

}  // namespace td
