#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/UIImage.h"

namespace Velmora::UI {

// Exposes the image a faction's logo is drawn in.
class FactionLogoWidget : public Engine::ComponentOf<FactionLogoWidget> {
public:
    Engine::ObjectHandle<Engine::UIImage> logoImage;
    Engine::UIImage* LogoImage() const { return logoImage.Get(); }
};

}  // namespace Velmora::UI
