/*
 * Maps a controller element to its sprite reference through one switch, which calls the matching
 * accessor of the configuration and returns the address of what it yields. The pointer carries no
 * ownership, and null is a normal answer.
 */
#include "1_foundation/ui/InputIconsConfiguration.h"

namespace Velmora::UI {

// There is no default label, so a compiler that checks switches over enumerations can point out an
// enumerator added without a case. LStickPress, for example, returns the address of the reference
// from LStickPressSprite without testing whether it is valid; callers do that themselves, as
// InputImage::SetImage does.
const Engine::AssetReference* InputIconsConfiguration::GetIconForControType(ControlType type) const {
    switch (type) {
        case ControlType::Validate:
            return &ValidateSprite();
        case ControlType::Cancel:
            return &CancelSprite();
        case ControlType::Action1:
            return &Action1Sprite();
        case ControlType::Action2:
            return &Action2Sprite();
        case ControlType::Select:
            return &SelectSprite();
        case ControlType::Start:
            return &StartSprite();
        case ControlType::DPadDown:
            return &DPadDownSprite();
        case ControlType::DPadLeft:
            return &DPadLeftSprite();
        case ControlType::DPadRight:
            return &DPadRightSprite();
        case ControlType::DPadUp:
            return &DPadUpSprite();
        case ControlType::LStick:
            return &LStickSprite();
        case ControlType::RStick:
            return &RStickSprite();
        case ControlType::RStickPress:
            return &RStickPressSprite();
        case ControlType::LStickPress:
            return &LStickPressSprite();
        case ControlType::LStickHorizontal:
            return &LStickHorizontalSprite();
        case ControlType::RStickHorizontal:
            return &RStickHorizontalSprite();
        case ControlType::LStickVertical:
            return &LStickVerticalSprite();
        case ControlType::RStickVertical:
            return &RStickVerticalSprite();
        case ControlType::LeftShoulder1:
            return &LeftShoulder1Sprite();
        case ControlType::RightShoulder1:
            return &RightShoulder1Sprite();
        case ControlType::LeftShoulder2:
            return &LeftShoulder2Sprite();
        case ControlType::RightShoulder2:
            return &RightShoulder2Sprite();
        case ControlType::DPad:
            return &DPadSprite();
        // None has a case of its own to keep the list complete; it shares the null below with
        // numbers cast in from outside the enumeration.
        case ControlType::None:
            break;
    }
    return nullptr;
}

}  // namespace Velmora::UI
