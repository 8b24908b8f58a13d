/*
 * Shows or hides an object according to the play mode. Read takes the rule and the mode from the
 * layout, and Start applies them once, so a later change to either field has no effect by itself.
 */
#include "1_foundation/core/HideByPlaymode.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"

namespace Velmora::Core {

void HideByPlaymode::Read(Engine::FieldReader& _fields) {
    // Starts from the current value, so a field the layout does not give keeps its default.
    int value = static_cast<int>(type);
    if (_fields.Read("type", value)) type = static_cast<HideByPlaymodeType>(value);
    value = static_cast<int>(playMode);
    if (_fields.Read("playMode", value)) playMode = static_cast<PlayMode>(value);
}

void HideByPlaymode::Register() {
    Engine::ComponentRegistry::Register<HideByPlaymode>("HideByPlaymode");
}

void HideByPlaymode::Start() {
    const Configuration* configuration = GameConfig::Configuration();
    const PlayMode current = configuration != nullptr ? configuration->PlayMode() : PlayMode::Normal;
    // A `type` number outside the two cases leaves the object's active state untouched.
    switch (type) {
        case HideByPlaymodeType::ActivateIfSameDeactivateIfDifferent:
            gameObject().SetActive(current == playMode);
            break;
        case HideByPlaymodeType::DeactivateIfSameActivateIfDifferent:
            gameObject().SetActive(current != playMode);
            break;
    }
}

}  // namespace Velmora::Core
