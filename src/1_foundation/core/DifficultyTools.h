#pragma once

#include "1_foundation/definitions/Difficulty.h"

#include <string>
#include <string_view>

namespace Velmora::Core {

// Texts of a run's difficulty.
class DifficultyTools {
public:
    // "-" for None; otherwise the translation of "velx.difficulty." + the lower-case name, in upper case.
    static std::string EToRank(Difficulty _difficulty);
    // "None", "Easy", "Normal", "Hard"; empty for any other value.
    static std::string_view Name(Difficulty _difficulty);
};

}  // namespace Velmora::Core
