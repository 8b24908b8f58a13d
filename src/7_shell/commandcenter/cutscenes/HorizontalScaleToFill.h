#pragma once

#include "1_foundation/engine/Component.h"

namespace Velmora::Cutscenes {

// Widens its object on screens wider than `minimumApplicableAspectRatio` (16:9), by as much as
// the screen is wider, so a backdrop drawn for 16:9 still fills the screen.
//
// Layout field: "minimumApplicableAspectRatio" (1.7777778).
class HorizontalScaleToFill : public Engine::ComponentOf<HorizontalScaleToFill> {
public:
    float minimumApplicableAspectRatio = 1.7777778f;

    // The factor the local x scale is multiplied by on a screen of that size (1 when none).
    float WideningFor(int _width, int _height) const;

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Start() override;
};

}  // namespace Velmora::Cutscenes
