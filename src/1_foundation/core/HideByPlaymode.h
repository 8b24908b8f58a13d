#pragma once

#include "1_foundation/core/HideByPlaymodeType.h"

#include "1_foundation/definitions/PlayMode.h"
#include "1_foundation/engine/Component.h"

namespace Velmora::Core {

// Switches its object on or off on its first frame by the configuration's play mode: with
// ActivateIfSameDeactivateIfDifferent the object is active exactly in `playMode`, with
// DeactivateIfSameActivateIfDifferent exactly in the other modes. Layout fields "type" and
// "playMode" take the values' numbers.
class HideByPlaymode : public Engine::ComponentOf<HideByPlaymode> {
public:
    HideByPlaymodeType type = HideByPlaymodeType::DeactivateIfSameActivateIfDifferent;
    PlayMode playMode = PlayMode::Normal;

    void Read(Engine::FieldReader& _fields) override;
    // Makes "HideByPlaymode" available to scene layouts.
    static void Register();

protected:
    void Start() override;
};

}  // namespace Velmora::Core
