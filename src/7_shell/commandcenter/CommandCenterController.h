#pragma once

#include "1_foundation/core/SceneName.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/tools/WwiseEventLinkNames.h"
#include "1_foundation/ui/CinemaMode.h"
#include "5_kit/rendering/MaterialSwitcher.h"
#include "7_shell/commandcenter/CommandCenterModeSwitch.h"
#include "7_shell/commandcenter/CommandCenterView.h"
#include "7_shell/commandcenter/CutsceneMode.h"
#include "7_shell/commandcenter/ExpeditionMode.h"
#include "7_shell/commandcenter/FightMode.h"
#include "7_shell/commandcenter/StarMapMode.h"
#include "7_shell/commandcenter/SurrenderPanel.h"
#include "7_shell/commandcenter/SystemViewMode.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Dialogs {
class DialogController;
class DialogChoiceController;
class DialogDefinition;
class DialogScreen;
}  // namespace Velmora::Dialogs

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Fight {
class BattleshipStateUI;
}

namespace Velmora::Outcomes {
class OutcomeResult;
class OutcomeResultUI;
}  // namespace Velmora::Outcomes

namespace Velmora::UI {
class CinemaMode;
}

namespace Velmora::CommandCenter {

class CommandCenterView;

// The in-run hub: the one scene the root flow loads for the whole of a run. Its modes (the star
// map, the system view, the fight, the expedition and the cutscenes) are small objects it owns, each
// the host of its own screen (StarMapMode, SystemViewMode, FightMode, ExpeditionMode, CutsceneMode),
// and every change of mode goes through its one mode switch (Modes()). The hub keeps what the modes
// share: the scene's parts, the glass, the player's HUD in step with the screen and the dialog, the
// star-map button and its locks, the outcome panel, and the event dialogs told on the bridge (their
// outcomes, the fight an outcome generates, the bookmark to resume at after a fight, the music
// moods). Reached through Instance().
class CommandCenterController : public Engine::ComponentOf<CommandCenterController> {
public:
    using Callback = std::function<void()>;

    CommandCenterController() = default;
    // A copy has no subscriptions and no state.
    CommandCenterController(const CommandCenterController& _other) : ComponentOf(_other) {}
    ~CommandCenterController() override;

    static CommandCenterController* Instance();
    static bool IsCommandCenterDisplayed();

    CommandCenterView* View() const { return commandCenterView.Get(); }
    Dialogs::DialogChoiceController* DialogController() const;
    Outcomes::OutcomeResultUI* OutcomeResultUI() const;
    UI::CinemaMode* CinemaModeController() const { return cinemaModeController.Get(); }
    SurrenderPanel* SurrenderPanelUI() const { return surrenderPanelUI.Get(); }

    // The scene's parts, set by whoever lays the scene out.
    Engine::ObjectHandle<CommandCenterView> commandCenterView;
    Engine::ObjectHandle<Dialogs::DialogScreen> dialogScreen;
    Engine::ObjectHandle<UI::CinemaMode> cinemaModeController;
    Engine::ObjectHandle<Engine::GameObject> blockingOverlay;
    Engine::ObjectHandle<SurrenderPanel> surrenderPanelUI;
    // The holographic props that take their boss look while a boss dialog runs (every material
    // switcher of the loaded scenes when none is set at start).
    std::vector<Engine::ObjectHandle<Rendering::MaterialSwitcher>> holoMaterialSwitchers;

    // --- Modes: the one switch, and each mode's object (the host of its screen)
    CommandCenterModeSwitch& Modes() { return modeSwitch; }
    StarMapMode& GetStarMapMode() { return starMapMode; }
    SystemViewMode& GetSystemViewMode() { return systemViewMode; }
    FightMode& GetFightMode() { return fightMode; }
    ExpeditionMode& GetExpeditionMode() { return expeditionMode; }
    CutsceneMode& GetCutsceneMode() { return cutsceneMode; }
    bool FinishInitDone() const { return finishInitDone; }
    bool InputBlocked() const { return modeSwitch.InputBlocked(); }

    // --- HUD and star-map button
    // How far the player's status panel stands lower on the star map, under the map's turn
    // counter at the top left.
    static constexpr float STAR_MAP_HUD_INSET = 64.0f;
    void RefreshPlayerBattleshipStateUIAndResources();
    // Keeps the star-map button inactive while `_lock` holds it.
    void LockStarMap(const void* _lock);
    void UnlockStarMap(const void* _lock);
    void RefreshToggleStarMap();
    bool IsToggleStarMapButtonActive() const;
    // The player's battleship HUD in each mode: following the run's battleship, in its
    // command-centre or combat layout, with or without its docks, shown or hidden.
    Fight::BattleshipStateUI* PlayerHud() const;
    void InitPlayerBattleshipStateUI();
    void PlayerHudToCommandCenterMode();
    void PlayerHudToCombatMode();
    void PlayerHudDockVisibility(bool _visible);
    void RefreshPlayerBattleshipStateUI(bool _shown);

    // --- The glass: cleared or darkened at once, or with a callback once done (at once when the
    // glass is broken or the view is missing).
    void LightenCommandCenter();
    void DarkenCommandCenter();
    void LightenCommandCenter(Callback _onDone);
    void DarkenCommandCenter(Callback _onDone);

    // --- The outcome panel: `_acknowledged` runs once the panel's outcome is acknowledged (a later
    // outcome replaces what an earlier one waits for).
    void AwaitOutcomeAcknowledged(Outcomes::OutcomeResultUI& _panel, Callback _acknowledged);

    // --- Dialog hooks
    void OnFightGeneratedCb(const std::string& _fightData);
    void OnDialogOutcomeGeneratedCb(const Outcomes::OutcomeResult& _outcome);
    void DisplayDialogOutcome(const Outcomes::OutcomeResult& _outcome);
    void OnDialogOutcomeAcknowledgedCb(const Outcomes::OutcomeResult& _outcome);
    bool FightWasGenerated() const { return fightWasGenerated; }
    void OnDialogStartedOrResumedCb(const std::function<void()>& _dialogStarterCallback);
    // What a dialog's tags do before it starts or resumes (`_willEnd`: it resumes on its closing
    // line); `_starter` begins it, unless the dialog leaves for a cutscene.
    void StartDialogWithSpecials(const Dialogs::DialogDefinition& _dialog, const std::string& _dialogId,
                                 bool _willEnd, const std::function<void()>& _starter);
    // A dialog ended (the dialog controller's event): the music, the pod's look, the glass and
    // the letterbox go back to the bridge's.
    void OnDialogEndedCb();
    void OnDialogStarted();

    // --- Music moods of the bridge
    // What the moods below choose from, as plain facts, so the choice can be read as a table.
    struct MusicFacts {
        bool boss = false;
        bool fightWasGenerated = false;
        bool finalSector = false;
        bool story = false;
        bool hostileSystem = false;
        std::string musicTag;  // the value of the dialog's first "music" tag, empty without one
    };
    static Tools::Audio::WwiseEventLinkNames MusicMoodAtStart(const MusicFacts& _facts);
    static Tools::Audio::WwiseEventLinkNames StoryMusicFromTag(const std::string& _value);
    static Tools::Audio::WwiseEventLinkNames MusicFromAlertLevel(bool _hostileSystem);
    Tools::Audio::WwiseEventLinkNames SelectAppropriateMusicMoodAtStart(
        const Dialogs::DialogDefinition& _dialog);
    Tools::Audio::WwiseEventLinkNames SelectAppropriateMusicMoodAtEnd(
        const Dialogs::DialogDefinition& _dialog);
    Tools::Audio::WwiseEventLinkNames GetStoryMusicFromTag(const Dialogs::DialogDefinition& _dialog) const;
    Tools::Audio::WwiseEventLinkNames GetMusicFromAlertLevel();
    void ResetEventsSpecificsMusic();
    bool ShouldResetMusicAtMove() const { return shouldResetMusicAtMove; }
    // The end of a move between points resets the music when a reset was asked for.
    void TryResetMusicAtMove();
    // The next move between points keeps the expedition's music once, then restores the normal one.
    void SetDirectFromExpedition() {
        directFromExpedition = true;
        shouldResetMusicAtMove = true;
    }

    static void Register();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Initialize();
    void FinishInit();
    void InitDialogController();
    // The end of a jump's exit resets the music when a reset was asked for.
    void JoinStellarSystem();
    Engine::Routine DelayedLoading();
    // The hub's hosts registered in their slots, and taken out again (only those still its own).
    void RegisterHosts();
    void UnregisterHosts();
    void OnCurrentPoiChangedCb();
    void OnSectorChangedCb();
    MusicFacts MusicFactsOf(const Dialogs::DialogDefinition& _dialog) const;
    void PlayMusic(Tools::Audio::WwiseEventLinkNames _link);
    static void FadeFromBlack();

    CommandCenterModeSwitch modeSwitch{*this};
    StarMapMode starMapMode{*this};
    SystemViewMode systemViewMode{*this};
    FightMode fightMode{*this};
    ExpeditionMode expeditionMode{*this};
    CutsceneMode cutsceneMode{*this};
    std::vector<const void*> starmapButtonLocks;
    std::vector<Engine::Subscription> subscriptions;
    Engine::Subscription outcomeAcknowledged;
    std::weak_ptr<void> followedRun;
    bool finishInitDone = false;
    bool fightWasGenerated = false;
    bool shouldResetMusicAtMove = false;
    bool directFromExpedition = false;
};

}  // namespace Velmora::CommandCenter
