#pragma once

#include "1_foundation/ui/PredefinedColor.h"

#include "1_foundation/engine/Component.h"

namespace Velmora::UI {

// Keeps the UI graphic of its object at a predefined colour, every frame after the others' work.
class PredefinedColorGraphicAdapter : public Engine::ComponentOf<PredefinedColorGraphicAdapter> {
public:
    PredefinedColor color;

    void Read(Engine::FieldReader& fields) override;

protected:
    void LateUpdate() override;
};

}  // namespace Velmora::UI
