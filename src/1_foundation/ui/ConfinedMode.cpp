/*
 * Holds one process-wide flag that is off until Set turns it on.
 */
#include "1_foundation/ui/ConfinedMode.h"

namespace Velmora::UI {

namespace {
bool& Flag() {
    static bool on = false;
    return on;
}
}  // namespace

bool ConfinedMode::IsOn() {
    return Flag();
}

void ConfinedMode::Set(bool on) {
    Flag() = on;
}

}  // namespace Velmora::UI
