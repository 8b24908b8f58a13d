/*
 * Waits, frame by frame, for a current profile, then has the font build the counter's characters
 * below this object and stops updating.
 */
#include "7_shell/commandcenter/cutscenes/HoloVersionNumber.h"

#include "7_shell/commandcenter/cutscenes/HoloVersionNumberFont.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"

namespace Velmora::Cutscenes {

void HoloVersionNumber::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    std::string path;
    if (_fields.Read("font", path)) font = HoloVersionNumberFont::Load(path);
    _fields.Read("counterOffset", counterOffset);
}

void HoloVersionNumber::Update() {
    const SaveState* profile = GameState::CurrentSaveState();
    // Staying enabled here is what makes the next update try again.
    if (profile == nullptr) return;
    if (font == nullptr) {
        Engine::PlatformLog::Assert("The holographic counter \"" + gameObject().Name() + "\" has no font");
    } else {
        // With 4 launches and an offset of 0 the number is 4 + 0 + 1138 = 1142.
        font->BuildVersionText(transform(), profile->LaunchCount() + counterOffset + START_VERSION);
    }
    // Also reached without a font, so that message is not repeated every frame.
    SetEnabled(false);
}

}  // namespace Velmora::Cutscenes
