/*
 * Loads the icon for an InputImage: Start calls SetImage, which asks a process-wide source for the
 * configuration, picks the reference for controlType and loads its path. SetIconsSource has to run
 * before Start, as nothing here repeats the attempt later.
 */
#include "1_foundation/ui/InputImage.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/ui/InputIconsConfiguration.h"

#include <string>

namespace Velmora::UI {

namespace {

std::function<const InputIconsConfiguration*()>& Source() {
    static std::function<const InputIconsConfiguration*()> source;
    return source;
}

}  // namespace

void InputImage::SetIconsSource(std::function<const InputIconsConfiguration*()> source) {
    Source() = std::move(source);
}

void InputImage::Read(Engine::FieldReader& fields) {
    int type = 0;
    if (fields.Read("controlType", type)) {
        // A number outside 0 to DPad is reported and leaves controlType as it was.
        if (type >= 0 && type <= static_cast<int>(ControlType::DPad))
            controlType = static_cast<ControlType>(type);
        else
            fields.Report("controlType " + std::to_string(type) + " is not a controller element");
    }
}

void InputImage::Start() {
    SetImage();
}

void InputImage::SetImage() {
    // Calling an empty std::function throws, so an unset source is ruled out before Source()()
    // below.
    if (controlType == ControlType::None || !Source()) return;
    Engine::UIImage* image = controlImage.Get();
    const InputIconsConfiguration* icons = Source()();
    if (image == nullptr || icons == nullptr) return;
    const Engine::AssetReference* icon = icons->GetIconForControType(controlType);
    if (icon != nullptr && icon->IsValid()) image->LoadSprite(icon->ResourcePath());
}

}  // namespace Velmora::UI
