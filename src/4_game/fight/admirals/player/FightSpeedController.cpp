/*
 * Turns button presses into calls on the static Battlefield functions and reads the battlefield's
 * state back to colour the button images. No speed is stored here: a press leaves the images
 * alone, and they follow at the next refresh. Each press moves the UI selection first, even when
 * the speed change is then refused.
 */
#include "4_game/fight/admirals/player/FightSpeedController.h"

#include "4_game/fight/admirals/player/IBattlefieldInputUI.h"
#include "4_game/fight/flow/Battlefield.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/ui/Colorifier.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/UIGroupManager.h"

namespace Velmora::Fight {

// Without a registered fight view the answer is no, so a press then leaves the speed as it is.
bool FightSpeedController::SpeedMayChange() {
    const IBattlefieldInputUI* view = IBattlefieldInputUI::Instance();
    return view != nullptr && view->CanChangeSpeed();
}

UI::UIGroupManager* FightSpeedController::Group() const {
    return gameObject().GetComponent<UI::UIGroupManager>();
}

void FightSpeedController::LoseFocus() {
    UI::EventSystemTools::SetCurrentSelectedObject(&gameObject());
}

void FightSpeedController::BUTTON_play() {
    LoseFocus();
    if (SpeedMayChange()) Battlefield::SetNormalSpeed();
}

void FightSpeedController::BUTTON_pause() {
    LoseFocus();
    if (SpeedMayChange()) Battlefield::Pause(false);
}

void FightSpeedController::BUTTON_fastForward() {
    LoseFocus();
    if (SpeedMayChange()) Battlefield::FastForward();
}

void FightSpeedController::BUTTON_toggle() {
    LoseFocus();
    if (!SpeedMayChange()) return;
    if (Battlefield::IsPaused()) {
        Battlefield::SetNormalSpeed();
    } else {
        Battlefield::Pause(false);
    }
}

void FightSpeedController::Show() {
    if (UI::UIGroupManager* group = Group()) group->Show(-1.0f);
}

void FightSpeedController::Hide() {
    if (UI::UIGroupManager* group = Group()) group->Hide(0.0f);
}

void FightSpeedController::RefreshImages() {
    const Configuration* configuration = GameConfig::Configuration();
    // A named local, so that the reference below stays valid to the end of the method when there
    // is no configuration.
    const ColorsConfiguration fallback;
    const ColorsConfiguration& colors =
        configuration != nullptr ? configuration->ColorsConfiguration() : fallback;
    // All three go back to the resting colour first, so the previously highlighted one need not be
    // remembered.
    for (const auto& image : {pauseImage, playImage, fastForwardImage}) {
        if (UI::Colorifier* colorifier = image.Get()) colorifier->SetColor(colors.PlayerDarkDefault());
    }
    // Stays empty when none of the three states holds, and then nothing is highlighted.
    Engine::ObjectHandle<UI::Colorifier> current;
    if (Battlefield::IsPaused()) {
        current = pauseImage;
    } else if (Battlefield::IsPlayingNormalSpeed()) {
        current = playImage;
    } else if (Battlefield::IsFastForward()) {
        current = fastForwardImage;
    }
    if (UI::Colorifier* colorifier = current.Get()) colorifier->SetColor(colors.PrimaryColor());
}

}  // namespace Velmora::Fight
