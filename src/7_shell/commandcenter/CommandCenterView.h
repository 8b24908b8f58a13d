#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "5_kit/rendering/FadingImageEffects.h"
#include "6_screens/exploration/view/AnomalyIndicator.h"
#include "7_shell/commandcenter/CommandCenterFadeEffect.h"
#include "7_shell/commandcenter/ForgeScreenLayout.h"
#include "7_shell/commandcenter/ShopScreensLayout.h"
#include "7_shell/commandcenter/SystemMapView.h"
#include "7_shell/commandcenter/ToggleStarMap.h"

#include <functional>
#include <memory>
#include <vector>

namespace Velmora::Engine {
class CanvasGroup;
class GameObject;
class Graphic;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Exploration {
class AnomalyIndicator;
class SystemViewController;
class SystemPOIVis;
}  // namespace Velmora::Exploration

namespace Velmora::UI {
class UIGroupManager;
}

namespace Velmora::Fight {
class BattleshipStateUI;
class InhibitedFightUI;
class ResourcesUI;
}  // namespace Velmora::Fight

namespace Velmora::InfoPanels {
class AuxiliarySystemsListUI;
class UpgradeUI;
class MutatorUI;
class UnitInfoPopupUI;
}  // namespace Velmora::InfoPanels

namespace Velmora::PlayerStatus {
class BattleshipState;
class OfficerState;
}  // namespace Velmora::PlayerStatus

namespace Velmora::CommandCenter {

class CommandCenterInfoPanels;
class CommandConsoleHintStrip;
class ToggleStarMap;

// The bridge glass's tint: the current one, or the one it is going to.
enum class GlassState {
    darkeningOrDarkened = 0,
    tintingOrTinted = 1,
    clearingOrCleared = 2,
    broken = 3,
    none = 4
};

// The command centre's look: the bridge with its glass over space (clear for the system view,
// dark behind the star map, tinted for a boss), the top HUD with the star-map button and the
// resources, the anomaly indicator and the system view's panels. It builds these in the game's
// vector style when it wakes and hands the system view and the indicator their parts. Reached
// through Instance().
class CommandCenterView : public Engine::ComponentOf<CommandCenterView> {
public:
    using Callback = std::function<void()>;
    static constexpr float GLASS_TINT_DURATION = 0.3f;
    // The system view's controls at the bottom right (the upgrade button, the system map's button,
    // a point's actions card) stand on this line over the screen's bottom edge, so tall.
    static constexpr float BOTTOM_CONTROLS_Y = 70.0f;
    static constexpr float BOTTOM_CONTROLS_HEIGHT = 44.0f;
    // How wide a point's actions card is.
    static constexpr float POI_ACTIONS_WIDTH = 380.0f;

    // The tint of the crew's reflections in the glass while the glass is clear: a pale blue, half
    // transparent, so that the reflections stay faint.
    Engine::Color ambianceColor{0.62f, 0.74f, 0.92f, 0.36f};

    Engine::Event<> OnGlassDarkened;
    Engine::Event<> OnGlassTinted;
    Engine::Event<> OnGlassLigtened;

    CommandCenterView() = default;
    // A copy has none of the built parts.
    CommandCenterView(const CommandCenterView& _other);
    ~CommandCenterView() override;

    static CommandCenterView* Instance();

    GlassState State() const { return glassState; }
    void LightenCommandCenter(Callback _callback);
    void DarkenCommandCenter(Callback _callback);
    void TintCommandCenter(Callback _callback);
    void BrokeCommandCenter();

    // Shows the bridge (its space backdrop and the star-map button), or hides it for the fight.
    void Show(bool _instant);
    void Hide();
    // The bridge's backdrop drawn under the star map or not.
    void SetBridgeVisible(bool _visible);
    // The hologram over the pod on the consoles: on while the system view, the star map or the
    // expedition stands, off while one of them hides and in the fight.
    void SetHolopodCameraState(bool _activated);
    bool HolopodCameraState() const { return holopodCameraOn; }
    // The bridge lights on or off.
    void TurnLightsOn();
    void TurnLightsOff();
    static void ChangeLightSettings(bool _on);

    void RefreshAnomalyIndicator(bool _show);
    void ShowResources();
    void HideResources(float _delay);
    void UpdateRefuellingInfo();
    bool TryShowRefuellingElements();
    void HideRefuellingElements();
    void OnTransitingBetweenPOI();

    // --- The unit info popup over the hub's screens, and the core system: the inhibited-fight
    // panel of the player's battleship HUD.
    InfoPanels::UnitInfoPopupUI* UnitInfoPopupUI() const;
    Fight::InhibitedFightUI* InhibitedFightUI() const;
    void SetInhibitedFightUI(Fight::InhibitedFightUI* _panel);
    void ShowCoreSystem(float _delay);
    void HideCoreSystem();

    // --- The player's battleship HUD over every screen of the hub, the fight's included: the hull,
    // rooms, docks and hangars, with its resource counters in the resources group and its
    // inhibited-fight panel as the core system's.
    Fight::BattleshipStateUI* PlayerBattleshipStateUI() const;
    Fight::ResourcesUI* ResourcesUI() const;
    UI::UIGroupManager* PlayerBattleshipStateGroup() const { return playerHudGroup.Get(); }
    void ShowPlayerBattleshipStateUI();
    void HidePlayerBattleshipStateUI();
    // --- The bridge's info panels: the movable popup, the auxiliary systems list and the mutator
    // badges (CommandCenterInfoPanels.cpp).
    CommandCenterInfoPanels* BridgeInfoPanels() const;
    // The system view's map, map button and refuel panel.
    const SystemMapParts& SystemMap() const { return systemMap; }
    InfoPanels::UnitInfoPopupUI* UnitInfoPopupUIMovable() const;
    InfoPanels::AuxiliarySystemsListUI* AuxiliarySystemsListUI() const;
    InfoPanels::MutatorUI* MutatorUI() const;
    InfoPanels::MutatorUI* MutatorUIFight() const;
    void ShowAuxiliarySystems(float _delay);
    void HideAuxiliarySystems();
    void ShowCoreSystemFight(float _delay);
    void HideCoreSystemFight();
    // Hides both unit info popups with their own fade.
    void HideCurrentPopups();

    // --- The command console's pad hints (CommandConsoleHintStrip): cycling the auxiliary systems
    // on the bridge and in the fight's heads-up display, cycling the officers, cycling a unit
    // card's abilities and exploring its status.
    CommandConsoleHintStrip* ConsoleHints() const;
    Engine::CanvasGroup* ShowCommandConsoleCycleAux() const;
    Engine::CanvasGroup* ShowCommandConsoleCycleAuxHud() const;
    Engine::CanvasGroup* ShowCommandConsoleCycleOfficer() const;
    Engine::CanvasGroup* ShowCommandConsoleCycleInfo() const;
    Engine::CanvasGroup* ShowCommandConsoleExploreStatus() const;

    // --- Refuelling hints: the star map's refuel panel, the glowing star-map button and the
    // blinking message of the system view, while the player has no fuel.
    bool RefuelBlockedByPropagation() const { return refuelBlockedByPropagation; }
    void SetRefuelBlockedByPropagation(bool _blocked);
    bool RefuellingElementCanBeDisplayed() const { return refuellingElementCanBeDisplayed; }
    bool RefuelMessageShown() const;

    // --- The resources panel beside the enemy's surrender offer, and back on the bridge.
    static constexpr float SURRENDER_RESOURCES_HIDE_DURATION = 0.15f;
    void ShowResourceForSurrender();
    void HideResourceFromSurrender();

    // --- Officers away: an officer leaves the bridge or comes back behind an ellipsis of the
    // fade (1.5 s to black, 1.5 s held, 1.5 s back). The events carry the officer then on top of
    // the away stack, or none.
    static constexpr float OFFICER_AWAY_FADE = 1.5f;
    Engine::Event<PlayerStatus::OfficerState*> OnOfficerGone;
    Engine::Event<PlayerStatus::OfficerState*> OnOfficerReturned;
    // None sends the first officer of the roster, unless already away.
    void SendOfficerInMission(const std::shared_ptr<PlayerStatus::OfficerState>& _officer);
    void RetrieveOfficerFromMission(bool _forceReturn);
    void RetrieveAllOfficersFromMission(bool _forceReturn);
    PlayerStatus::OfficerState* OfficerAway() const;
    std::size_t OfficersAwayCount() const { return officersAway.size(); }
    bool IsOfficerAway(const PlayerStatus::OfficerState* _officer) const;
    // Raised at black, once the away stack has changed: the bridge crew shows who stands there.
    Engine::Event<> OnOfficersAwayChangedAtBlack;
    // The bridge's object (the crew stands on it), or none before the view is built.
    Engine::GameObject* BridgeObject() const { return bridge.Get(); }
    // Where the crew's reflections stand: over the glass, under the bridge's frame and the crew.
    Engine::GameObject* CrewReflectionsObject() const { return crewReflections.Get(); }

    ToggleStarMap* StarMapToggle() const { return toggle.Get(); }
    Exploration::AnomalyIndicator* Anomaly() const { return anomaly.Get(); }
    UI::UIGroupManager* AnomalyIndicatorUIGroup() const { return anomalyGroup.Get(); }
    UI::UIGroupManager* ResourcesGroup() const { return resourcesGroup.Get(); }
    Engine::GameObject* BlockingOverlay() const { return blockingOverlay.Get(); }
    Engine::Color GlassColor() const;
    // The full-screen fade over every screen of the hub, which the dialogs' fade triggers drive too.
    Rendering::FadingImageEffects* FadingImageEffect() const { return fadingImageEffects.Get(); }

    // Hands the system view its panels.
    void LinkSystemView(Exploration::SystemViewController& _systemView);
    // The point's action card, the shop screen and the drop panel.
    const ShopScreensLayout& ShopScreens() const { return shopScreens; }
    const ForgeScreenLayout& ForgeScreen() const { return forgeScreen; }

    // --- The battleship upgrade screen and the system view's button that opens it
    // (CommandCenterUpgradeView.cpp). The screen follows the player battleship's upgrades from the
    // view's start (or from its first opening, when the run came later).
    InfoPanels::UpgradeUI* UpgradeUI() const;
    // Toggles the screen; `_onClosed` runs once when it next closes.
    void ToggleUpgradeView(Callback _onClosed = {});
    void HideUpgradeView();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Build();
    void BuildFade(Engine::GameObject& _root);
    void BuildPlayerBattleshipStateUI(Engine::GameObject& _root, Engine::GameObject& _resources);
    void TintGlass(GlassState _target, Engine::Color _color, Callback _callback, Engine::Event<>& _event);
    void FollowRefuelling();
    void SetRefuelMessage(bool _shown);
    void PlayOfficerEllipsis(Callback _atBlack, Callback _onEnd);
    void ClearDialogViewsDuringEllipsis();
    void BuildUpgradeView(Engine::GameObject& _hud, Engine::GameObject& _systemUI);
    void AttachUpgradeViewToPlayer();

    GlassState glassState = GlassState::none;
    Engine::SequenceHandle screenOpacityChangeSequence;
    std::vector<Callback> pendingCallbacks;
    Engine::ObjectHandle<Engine::GameObject> bridge;
    Engine::ObjectHandle<Engine::Graphic> glass;
    Engine::ObjectHandle<Engine::GameObject> brokenCC;
    Engine::ObjectHandle<Engine::GameObject> crewReflections;
    Engine::ObjectHandle<Engine::GameObject> holoPodDisplay;
    bool holopodCameraOn = true;
    Engine::ObjectHandle<UI::UIGroupManager> starMapButtonGroup;
    Engine::ObjectHandle<ToggleStarMap> toggle;
    Engine::ObjectHandle<Exploration::AnomalyIndicator> anomaly;
    Engine::ObjectHandle<UI::UIGroupManager> anomalyGroup;
    Engine::ObjectHandle<UI::UIGroupManager> resourcesGroup;
    Engine::ObjectHandle<Engine::UIText> resourcesText;
    Engine::ObjectHandle<UI::UIGroupManager> refuelHint;
    Engine::ObjectHandle<UI::UIGroupManager> systemUI;
    Engine::ObjectHandle<Exploration::SystemPOIVis> nameCard;
    Engine::ObjectHandle<Engine::GameObject> blockingOverlay;
    Engine::ObjectHandle<Rendering::FadingImageEffects> fadingImageEffects;
    std::unique_ptr<CommandCenterFadeEffect> dialogFadeEffect;
    Engine::ObjectHandle<InfoPanels::UnitInfoPopupUI> unitInfoPopup;
    Engine::ObjectHandle<Fight::InhibitedFightUI> inhibitedFightUI;
    Engine::ObjectHandle<Fight::BattleshipStateUI> playerBattleshipStateUI;
    Engine::ObjectHandle<UI::UIGroupManager> playerHudGroup;
    Engine::ObjectHandle<CommandCenterInfoPanels> infoPanels;
    Engine::ObjectHandle<CommandConsoleHintStrip> consoleHints;
    SystemMapParts systemMap;
    ShopScreensLayout shopScreens;
    Engine::ObjectHandle<InfoPanels::UpgradeUI> upgradeUI;
    Engine::ObjectHandle<UI::UIGroupManager> upgradeButtonGroup;
    std::weak_ptr<PlayerStatus::BattleshipState> upgradeShip;
    Engine::Subscription upgradeButtonClicked;
    ForgeScreenLayout forgeScreen;
    std::vector<std::shared_ptr<PlayerStatus::OfficerState>> officersAway;
    Engine::Subscription mainSceneChanged;
    Engine::Subscription fuelChanged;
    Engine::TweenHandle refuelMessageBlink;
    Engine::Vector2 resourcesBridgePosition;
    bool refuelBlockedByPropagation = false;
    bool refuellingElementCanBeDisplayed = false;
    bool built = false;
};

}  // namespace Velmora::CommandCenter
