/*
 * Gives the input UI, the battlefield and the root scene small callbacks that read the game state
 * when they are called, so the wiring can be done before a profile, a run or a configuration
 * exists. Each callback therefore has an answer for missing state. ApplyDeviceOptions stands apart
 * and brings the display and sound in line with the options.
 */
#include "StartupWiring.h"

#include "core/gamestate/GameState.h"
#include "core/root/RootScene.h"
#include "fight/flow/BattleshipStateForFight.h"
#include "core/profile/SaveState.h"
#include "definitions/Configuration.h"
#include "definitions/GameConfig.h"
#include "engine/SceneManager.h"
#include "engine/Sprite.h"
#include "events/DialogController.h"
#include "events/DialogModel.h"
#include "fight/flow/Battlefield.h"
#include "playerstatus/options/DisplayOptions.h"
#include "playerstatus/options/GameOptions.h"
#include "ui/FirstExpeditionInputContextUI.h"
#include "ui/InputImage.h"
#include "ui/MouseFeedback.h"

namespace Velmora::App {

void WireInputToolkit() {
    UI::MouseFeedback::SetLookSource([] {
        UI::MouseFeedback::Look look;
        const Configuration* configuration = GameConfig::Configuration();
        // Without a configuration the look keeps its default values; an empty or unloadable cursor
        // leaves only defaultCursor at its default.
        if (configuration == nullptr) return look;
        const std::string& cursor = configuration->CursorsConfiguration().DefaultCursor();
        if (!cursor.empty()) {
            if (const auto sprite = Engine::Sprite::Load(cursor)) look.defaultCursor = sprite->texture;
        }
        look.neutral = configuration->ColorsConfiguration().DefaultNeutral();
        look.positive = configuration->ColorsConfiguration().DefaultPositive();
        return look;
    });
    UI::InputImage::SetIconsSource([]() -> const UI::InputIconsConfiguration* {
        const Configuration* configuration = GameConfig::Configuration();
        return configuration != nullptr ? &configuration->InputIconsConfiguration() : nullptr;
    });
    UI::FirstExpeditionInputContextUI::SetHasDoneFirstExpeditionQuery([]() -> bool {
        const SaveState* profile = GameState::CurrentSaveState();
        return profile != nullptr && profile->hasDoneFirstExpedition;
    });
}

void WireSurrenderPermission() {
    Fight::Battlefield::SetSurrenderPermissionQuery([]() -> std::optional<bool> {
        // There are three answers: no value without a run, true when no dialog is current, and
        // otherwise what the dialog itself allows.
        if (!GameState::HasCurrentRunState()) return std::nullopt;
        const auto* controller = Engine::SceneManager::FindFirstActive<Dialogs::DialogController>();
        const Dialogs::DialogModel* dialog = controller != nullptr ? controller->CurrentDialog() : nullptr;
        return dialog != nullptr ? dialog->CanSurrender() : true;
    });
}

Engine::Subscription WireFightMusicState() {
    // The caller has to keep the returned subscription; a change that arrives without a root scene
    // is dropped.
    return Fight::BattleshipStateForFight::OnFightMusicLowLifeChanged().Subscribe([](bool _low) {
        if (Root::RootScene* root = Root::RootScene::Instance()) root->fightMusicStuckInLowMode = _low;
    });
}

void ApplyDeviceOptions(bool hasWindow) {
    PlayerStatus::DisplayOptions::FixFrameLimiterIfNeeded();
    // Only the resolution depends on a window; the frame limiter and the sound engine are handled
    // either way.
    if (hasWindow) PlayerStatus::DisplayOptions::FixResolutionIfNeeded();
    PlayerStatus::GameOptions::UpdateSoundEngine();
}

}  // namespace Velmora::App
