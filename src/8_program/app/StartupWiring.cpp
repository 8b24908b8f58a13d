/*
 * Gives code lower in the program small callbacks through which it can ask about the
 * configuration, the profile, the run, the dialog in progress and the live scenes. The callbacks
 * capture nothing and look their objects up on every call, so none holds a pointer to a scene or
 * profile that has since gone, and each pointer is tested before it is followed. The music hook
 * differs in that it returns a subscription its caller must keep, and the device options act at
 * once instead of registering anything.
 */
#include "8_program/app/StartupWiring.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/FirstExpeditionInputContextUI.h"
#include "1_foundation/ui/InputImage.h"
#include "1_foundation/ui/MouseFeedback.h"
#include "2_rules/events/DialogController.h"
#include "2_rules/events/DialogModel.h"
#include "2_rules/options/DisplayOptions.h"
#include "2_rules/options/GameOptions.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "5_kit/rootview/FocusHighlightView.h"
#include "6_screens/navigation/view/StarMapScreen.h"
#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/SystemViewBridgeLink.h"
#include "7_shell/commandcenter/tutorial/TutorialController.h"
#include "7_shell/frontend/UnlockablePopup.h"

namespace Velmora::App {

void WireInputToolkit() {
    UI::MouseFeedback::SetLookSource([] {
        UI::MouseFeedback::Look look;
        const Configuration* configuration = GameConfig::Configuration();
        // Without a configuration the look goes back as constructed, with no cursor or colours set
        // here.
        if (configuration == nullptr) return look;
        const std::string& cursor = configuration->CursorsConfiguration().DefaultCursor();
        // An empty name or a sprite that does not load leaves only the cursor unset; the colours
        // below are still filled in.
        if (!cursor.empty()) {
            if (const auto sprite = Engine::Sprite::Load(cursor)) look.defaultCursor = sprite->texture;
        }
        look.neutral = configuration->ColorsConfiguration().DefaultNeutral();
        look.positive = configuration->ColorsConfiguration().DefaultPositive();
        return look;
    });
    UI::InputImage::SetIconsSource([]() -> const UI::InputIconsConfiguration* {
        const Configuration* configuration = GameConfig::Configuration();
        // The pointer leads into the configuration itself, so the receiver borrows it and must not
        // free it.
        return configuration != nullptr ? &configuration->InputIconsConfiguration() : nullptr;
    });
    // A lesson holds the input and veils the screen: no focus frame over it.
    RootView::FocusHighlightView::HideWhile([] { return Tutorial::TutorialController::InProgress(); });
    // Nor the star map's row of hints, which would lie under the veil naming buttons the lesson holds.
    Navigation::StarMapScreen::HideHintsWhile([] { return Tutorial::TutorialController::InProgress(); });
    // The unlock popup over the bridge takes the buttons: the bridge's inputs and hints wait under it.
    CommandCenter::SystemViewBridgeLink::HoldInputsWhile([] { return FrontEnd::UnlockablePopup::IsUp(); });
    UI::FirstExpeditionInputContextUI::SetHasDoneFirstExpeditionQuery([]() -> bool {
        const SaveState* profile = GameState::CurrentSaveState();
        // With no profile the answer is false, the same as for a profile that has yet to finish
        // its first expedition.
        return profile != nullptr && profile->hasDoneFirstExpedition;
    });
}

void WireSurrenderPermission() {
    Fight::Battlefield::SetSurrenderPermissionQuery([]() -> std::optional<bool> {
        // Tested before any dialog is looked for, so "no run" stays distinct from a plain no.
        if (!GameState::HasCurrentRunState()) return std::nullopt;
        const auto* controller = Engine::SceneManager::FindFirstActive<Dialogs::DialogController>();
        const Dialogs::DialogModel* dialog = controller != nullptr ? controller->CurrentDialog() : nullptr;
        // A controller with no current dialog gives null here just as a missing controller does,
        // so both answer true.
        return dialog != nullptr ? dialog->CanSurrender() : true;
    });
}

void WireSoundObjects() {
    Tools::Audio::WwiseEventLinks::SetDefaultObjectSources(
        []() -> Engine::GameObject* {
            Root::RootScene* root = Root::RootScene::Instance();
            return root != nullptr ? &root->gameObject() : nullptr;
        },
        []() -> Engine::GameObject* {
            CommandCenter::CommandCenterController* commandCenter =
                CommandCenter::CommandCenterController::Instance();
            return commandCenter != nullptr ? &commandCenter->gameObject() : nullptr;
        });
}

Engine::Subscription WireFightMusicState() {
    return Fight::BattleshipStateForFight::OnFightMusicLowLifeChanged().Subscribe([](bool _low) {
        // A change that arrives while there is no root is dropped; a root created later learns the
        // state only at the next change.
        if (Root::RootScene* root = Root::RootScene::Instance()) root->fightMusicStuckInLowMode = _low;
    });
}

// The program's main calls this before it loads the root scene, so nothing here can count on a
// scene object.
void ApplyDeviceOptions(bool hasWindow) {
    PlayerStatus::DisplayOptions::FixFrameLimiterIfNeeded();
    if (hasWindow) PlayerStatus::DisplayOptions::FixResolutionIfNeeded();
    PlayerStatus::GameOptions::UpdateSoundEngine();
}

}  // namespace Velmora::App
