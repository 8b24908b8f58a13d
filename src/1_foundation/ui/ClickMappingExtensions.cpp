/*
 * Decides by exact comparison whether a button state sets off a given mapping, and reports a
 * mapping it does not know.
 */
#include "1_foundation/ui/ClickMapping.h"

#include "1_foundation/engine/PlatformLog.h"

#include <string>

namespace Velmora::UI {

bool ClickMappingExtensions::CanReact(ClickMapping mapping, InputButtonState state) {
    switch (mapping) {
        case ClickMapping::Down:
            return state == InputButtonState::DownAtThisFrame;
        case ClickMapping::Up:
            return state == InputButtonState::UpAtThisFrame;
        case ClickMapping::MirrorClick:
            return state == InputButtonState::DownAtThisFrame || state == InputButtonState::UpAtThisFrame;
        case ClickMapping::Hold:
            return state == InputButtonState::Down;
    }
    // Each named mapping returns above, so only a value outside the enumeration gets here, such as
    // an integer cast to it.
    Engine::PlatformLog::Assert("clickMapping not implemented in CanReact: " +
                                std::to_string(static_cast<int>(mapping)));
    return false;
}

}  // namespace Velmora::UI
