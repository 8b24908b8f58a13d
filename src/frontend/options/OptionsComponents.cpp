/*
 * Registers the options components by passing the call on to GameOptionsMenu.
 */
#include "frontend/options/OptionsComponents.h"

#include "frontend/options/GameOptionsMenu.h"

namespace Velmora::Frontend {

void OptionsComponents::Register() {
    GameOptionsMenu::Register();
}

}  // namespace Velmora::Frontend
