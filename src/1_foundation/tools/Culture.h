#pragma once

#include "1_foundation/tools/SupportedLanguages.h"

#include <string_view>

namespace Velmora::Tools {

// The current culture for number texts. The game sets it from the chosen language, so a French
// player reads "3,00" where an English one reads "3.00". It never looks at the system's locale:
// the same language gives the same texts on every machine. UNKNOWN formats like English.
class Culture {
public:
    static SupportedLanguages Current();
    static void SetCurrent(SupportedLanguages language);

    // The decimal separator of a language, and of the current culture.
    static std::string_view DecimalSeparator(SupportedLanguages language);
    static std::string_view DecimalSeparator();

    // Back to UNKNOWN, for tests.
    static void Reset();
};

}  // namespace Velmora::Tools
