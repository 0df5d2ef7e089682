#pragma once
// The one place where the dialogue boxes ask for the text of an identifier name in the current
// language, so the boxes do not depend on how the texts are stored.
#include <string>
#include <string_view>

namespace td {

class Engine;

// The text of the identifier named `name` (letter case ignored) in the current language; ""
// when no identifier has that name or no text service runs (the service logs the miss).
std::string textOfIdentifierName(Engine& engine, std::string_view name);

}  // namespace td
