/*
 * Forwards the options screen's registration to the screen class's own Register.
 */
#include "7_shell/frontend/options/OptionsComponents.h"

#include "7_shell/frontend/options/GameOptionsMenu.h"

namespace Velmora::Frontend {

void OptionsComponents::Register() {
    GameOptionsMenu::Register();
}

}  // namespace Velmora::Frontend
