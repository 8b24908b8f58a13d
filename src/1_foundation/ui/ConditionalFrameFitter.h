#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

namespace Velmora::UI {

// Sizes its rectangle's width to a reference frame's height times the frame's aspect ratio,
// capped at 16:9 (on mobile and console, at the screen's safe area instead), so wide screens get
// side margins.
class ConditionalFrameFitter : public Engine::ComponentOf<ConditionalFrameFitter> {
public:
    Engine::ObjectHandle<Engine::GameObject> referenceFrame;
    bool adaptToSafeArea = true;
    float maxApplicableAspect = 1.7777778f;

    // Recomputes at once.
    void SetDirty();
    // The width for a reference of that size.
    float FittedWidth(float referenceWidth, float referenceHeight) const;

    void Read(Engine::FieldReader& fields) override;

protected:
    void OnEnable() override { SetDirty(); }
    void LateUpdate() override { SetDirty(); }
};

}  // namespace Velmora::UI
