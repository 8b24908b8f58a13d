#pragma once

#include "1_foundation/engine/Color.h"

namespace Velmora::Dialogs {

// The kind of a dialog choice, which decides its colour and how often it may be taken.
enum class DialogChoiceEntryType {
    Neutral = 0,
    Positive = 1,
    Lore = 2,
    Risky = 3,
    Back = 4,
    Exit = 5,
    Redoable = 6,
};

// Colours of the choice kinds, from the palette of the configuration in use.
class DialogChoiceEntryTypeExtensions {
public:
    // The primary colour for Positive, the default warning colour for Risky, the default
    // neutral colour otherwise; white without a configuration.
    static Engine::Color GetColor(DialogChoiceEntryType _type);
};

}  // namespace Velmora::Dialogs
