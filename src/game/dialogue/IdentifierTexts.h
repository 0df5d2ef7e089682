#pragma once
// What the dialogue boxes need of the localization service: a text by identifier name.
#include <string>
#include <string_view>

namespace td {

class IdentifierTexts {
public:
    virtual ~IdentifierTexts() = default;
    virtual std::string textOfName(std::string_view name) = 0;
};

}  // namespace td
