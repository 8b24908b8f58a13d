/*
 * Maps the kind of a dialog choice to a palette colour: Positive and Risky have their own, the
 * other kinds, Lore, Back, Exit and Redoable among them, share the neutral one, and white stands
 * in while no configuration is available.
 */
#include "1_foundation/definitions/DialogChoiceEntryType.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"

namespace Velmora::Dialogs {

Engine::Color DialogChoiceEntryTypeExtensions::GetColor(DialogChoiceEntryType _type) {
    const Velmora::Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return Engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    const ColorsConfiguration& colors = configuration->ColorsConfiguration();
    switch (_type) {
        case DialogChoiceEntryType::Positive:
            return colors.PrimaryColor();
        case DialogChoiceEntryType::Risky:
            return colors.DefaultWarning();
        default:
            return colors.DefaultNeutral();
    }
}

}  // namespace Velmora::Dialogs
