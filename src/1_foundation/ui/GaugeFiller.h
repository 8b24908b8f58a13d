#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"

namespace Velmora::UI {

// A fill gauge, linear or radial, showing a range of 0..1 over a part of its image, with an
// optional percentage text that is rewritten only when the number changes.
class GaugeFiller : public Engine::ComponentOf<GaugeFiller> {
public:
    Engine::ObjectHandle<Engine::UIText> percentText;
    Engine::ObjectHandle<Engine::UIImage> gaugeImage;
    float percentStart = 0.0f;
    float percentEnd = 0.8f;
    float startingImagePercent = 0.0f;
    float endingImagePercent = 1.0f;
    bool isRadial = false;
    bool isFillPercent = false;
    bool withPercentCharacter = false;

    void SetPercent(float p);
    // Shows the range [minimum, maximum]; a minimum above the maximum is reported and still drawn.
    void RefreshPercent(float minimum, float maximum);

    void Read(Engine::FieldReader& fields) override;

private:
    int previousValue = -1;
};

}  // namespace Velmora::UI
