#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/ui/ControlType.h"

#include <functional>

namespace Velmora::UI {

struct InputIconsConfiguration;

// Shows the icon of one controller element on an image, set once when it starts.
class InputImage : public Engine::ComponentOf<InputImage> {
public:
    InputImage() = default;
    InputImage(const InputImage& other)
        : ComponentOf(other), controlImage(other.controlImage), controlType(other.controlType) {}

    Engine::ObjectHandle<Engine::UIImage> controlImage;
    ControlType controlType = ControlType::None;

    // Where the icons come from (the configuration root, wired at start-up); without one, or for
    // `None`, the image is left as it is.
    static void SetIconsSource(std::function<const InputIconsConfiguration*()> source);

    void SetImage();
    // "controlType" (the element's value); the image is wired by the screen.
    void Read(Engine::FieldReader& fields) override;

protected:
    void Start() override;
};

}  // namespace Velmora::UI
