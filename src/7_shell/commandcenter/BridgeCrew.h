#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "2_rules/events/OfficerFigureHost.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Dialogs {
class IllustratedDialogView;
}

namespace Velmora::PlayerStatus {
class BattleshipState;
class OfficerState;
}  // namespace Velmora::PlayerStatus

namespace Velmora::CommandCenter {

class AllCharactersController;
class CharacterBehaviour;
class CommandCenterOfficerVizPrefab;

// The crew on the command centre's bridge: it stands the officers' figures (AllCharactersController)
// on the bridge, their speech bubbles on a canvas of their own over the HUD and Dididod beside
// them; it shows the officer's card while a figure is hovered (tapped on touch devices), takes
// figures off the bridge at black while their officers are away, stops the figures' gimmicks
// while the system view plays an event, and is the dialogs' door to the hero's figure and to the
// officer effects. Reached through Instance(); scene layout type "BridgeCrew".
class BridgeCrew : public Engine::ComponentOf<BridgeCrew>, public Dialogs::IOfficerFigureHost {
public:
    static constexpr std::string_view OFFICER_VIZ_PREFAB_KEY = "CommandCenterOfficerViz";
    static constexpr std::string_view DIDIDOD_PREFAB_KEY = "officer-figure-dididod";
    // The dialog screen's view of the narrator's lines.
    static constexpr std::string_view NARRATOR_KEY = "NARRATOR";
    // One unit of the roster's line, in reference pixels.
    static constexpr float UNIT_SCALE = 400.0f;

    BridgeCrew() = default;
    // A copy builds its own crew.
    BridgeCrew(const BridgeCrew& _other) : ComponentOf(_other) {}
    ~BridgeCrew() override;

    static BridgeCrew* Instance();

    AllCharactersController* Characters() const;
    CharacterBehaviour* Dididod() const;
    void ShowDididod();
    void HideDididod();

    // --- The officer's card on hover (tap on touch devices and consoles).
    void ActivateOfficerHoverPanel();
    void DeactivateOfficerHoverPanel();
    void RefreshOfficerHoverActivation();
    bool OfficerHoverPanelActive() const { return hoverPanel.Active(); }

    // --- IOfficerFigureHost
    Dialogs::DialogView* SelectHeroForDialog(bool& _heroIsAway) override;
    const Fight::OfficerDefinition* HeroDefinition() const override;
    bool PlayOfficerEffect(std::string_view _effect, std::function<void()> _done) override;
    void ForceOfficerReturn() override;
    void SelectOfficerFromCondition(const Dialogs::DialogChoiceCondition& _condition) override;

    // Records the officer as the hero of the dialog and points the dialog at its figure.
    CommandCenterOfficerVizPrefab* SelectOfficerForDialog(
        const std::shared_ptr<PlayerStatus::OfficerState>& _officer);

    static void Register();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void OnOfficerHoveredCb(CommandCenterOfficerVizPrefab* _figure);
    void RefreshFiguresPresence();
    void TryLinkBattleship();
    // Tells the narrator's view whether the crew's first place has its figure (not on a broken
    // bridge, nor with that officer away); narration's box itself stands centred with no pointer.
    void RefreshNarratorAnchor();
    // The crew's reflections in the glass, one a figure, where the figure stands and only while
    // it stands there.
    void RefreshReflections();

    Engine::ObjectHandle<AllCharactersController> characters;
    Engine::ObjectHandle<CharacterBehaviour> dididod;
    Engine::ObjectHandle<Engine::GameObject> bubbleHolder;
    std::vector<Engine::ObjectHandle<Engine::GameObject>> reflections;
    Engine::ObjectHandle<Dialogs::IllustratedDialogView> narratorView;
    Engine::Subscription hoverPanel;
    Engine::Subscription awayChanged;
    Engine::Subscription effectDone;
    bool built = false;
    std::weak_ptr<PlayerStatus::BattleshipState> linkedBattleship;
};

}  // namespace Velmora::CommandCenter
