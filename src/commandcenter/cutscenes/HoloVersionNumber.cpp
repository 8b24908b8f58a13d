/*
 * Fills a holographic counter from the profile's launch count and then switches itself off. Read
 * loads the font, and Update waits for a profile before it builds the number.
 */
#include "commandcenter/cutscenes/HoloVersionNumber.h"

#include "commandcenter/cutscenes/HoloVersionNumberFont.h"

#include "core/gamestate/GameState.h"
#include "core/profile/SaveState.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/PlatformLog.h"

namespace Velmora::Cutscenes {

void HoloVersionNumber::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    std::string path;
    if (_fields.Read("font", path)) font = HoloVersionNumberFont::Load(path);
    _fields.Read("counterOffset", counterOffset);
}

void HoloVersionNumber::Update() {
    const SaveState* profile = GameState::CurrentSaveState();
    // Leaving before SetEnabled(false) keeps the component on, so it tries again at the next
    // update.
    if (profile == nullptr) return;
    if (font == nullptr) {
        Engine::PlatformLog::Assert("The holographic counter \"" + gameObject().Name() + "\" has no font");
    } else {
        // With 3 launches and a counterOffset of 5, the number built is START_VERSION + 8.
        font->BuildVersionText(transform(), profile->LaunchCount() + counterOffset + START_VERSION);
    }
    // Reached with or without a font, so a missing one is reported once and not at every update.
    SetEnabled(false);
}

}  // namespace Velmora::Cutscenes
