/*
 * Drives one battleship's side of the fight HUD, for the player or the enemy, and keeps it in step
 * with that battleship's state. Build makes the widgets once; Init binds them to a state through
 * subscriptions, which Reset drops so that the same HUD can be bound again. Each frame Update
 * advances the state and the countdown texts, then LateUpdate stacks the side bar's column from
 * what is shown at that moment. Dock and hangar events pass through here so that opening one
 * hangar closes the others. Fight-only parts, such as the officers' area preview, are set by
 * InitForFight and dropped by CleanAfterFight.
 */
#include "6_screens/fight/hud/BattleshipStateUI.h"

#include "1_foundation/definitions/OfficerAbilityExtension.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/BattleshipLifeUI.h"
#include "6_screens/fight/hud/CriticalUIManager.h"
#include "6_screens/fight/hud/DeployableCandidateUI.h"
#include "6_screens/fight/hud/DeployableCandidatesPanelUI.h"
#include "6_screens/fight/hud/DockUI.h"
#include "6_screens/fight/hud/DockUIGroup.h"
#include "6_screens/fight/hud/HudOrders.h"
#include "6_screens/fight/hud/IHudCommandCenter.h"
#include "6_screens/fight/hud/IHudInfoPopup.h"
#include "6_screens/fight/hud/InhibitedFightUI.h"
#include "6_screens/fight/hud/ResourcesUI.h"
#include "6_screens/fight/hud/RoomHeaderUI.h"
#include "6_screens/fight/hud/RoomUI.h"

#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/IFightBattleship.h"
#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/HexGabaritUI.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/HexGabarit.h"
#include "1_foundation/definitions/OfficerConfiguration.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/DockTypeExtension.h"
#include "2_rules/profile/ICurrentProfile.h"
#include "4_game/gamestate/GameState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

using PlayerStatus::BattleshipRoom;
using PlayerStatus::Team;

namespace {

// The position in this array is the index into rooms, recoveryHolders, recoveryTexts and
// shownRecovery. Room, CriticalRecoveryShown and CriticalRecoveryText use the enum's own value as
// that index, so this order and the enum's values have to agree.
constexpr std::array<BattleshipRoom, 3> ROOMS{BattleshipRoom::Hull, BattleshipRoom::Squadrons,
                                              BattleshipRoom::Weapons};
// Left edge of the gauge, rooms and docks inside the side bar. The hangars open 96 further right,
// at 112.
constexpr float LEFT = 16.0f;
// Sizes the room headers and also steps the column in LateUpdate, so a change here moves
// everything below the hull room.
constexpr float HEADER_HEIGHT = 24.0f;
// The enemy's critical sign stands in the battlefield's frame this far left of its column, as the
// player's stands beyond the right of theirs.
constexpr float CRITICAL_SIGN_OUTSIDE = 68.0f;

}  // namespace

BattleshipStateUI::~BattleshipStateUI() {
    // The flash's tween callbacks hold this object's pointer, so the sequence must stop before the
    // object goes.
    impactSequence.Kill(false);
}

void BattleshipStateUI::Build() {
    // lifeUI doubles as the mark that the widgets exist, which lets each Init call Build freely
    // without making them twice.
    if (lifeUI != nullptr) return;
    Engine::GameObject& root = gameObject();
    // Starts transparent and inactive. OnHealthChange switches it on for a hit and ResetImpact
    // switches it off again.
    impactImage = &WidgetKit::Image(WidgetKit::Fill(root, "ImpactFlash"),
                                    Palette::WithAlpha(Palette::Colors().DefaultDanger(), 0.0f));
    impactImage->gameObject().SetActive(false);
    // Everything parented to the side bar moves down with the top inset when LateUpdate shifts the
    // bar. What hangs on the root instead has to subtract the inset itself.
    sideBar = &WidgetKit::Rect(root, "LeftBar", {0, 1}, {0, 1}, {SIDE_BAR_WIDTH, 560}, {0, 0}, {0, 1});
    lifeUI = &WidgetKit::Rect(*sideBar, "LifeContainer", {0, 1}, {0, 1}, {400, 24}, {LEFT, -16}, {0, 1})
                  .AddComponent<BattleshipLifeUI>();
    static constexpr const char* names[] = {"HullRoom", "SquadronsRoom", "WeaponsRoom"};
    for (std::size_t i = 0; i < ROOMS.size(); ++i) {
        RoomUI& room =
            WidgetKit::Rect(*sideBar, names[i], {0, 1}, {0, 1}, {168, HEADER_HEIGHT}, {LEFT, 0}, {0, 1})
                .AddComponent<RoomUI>();
        room.Build(ROOMS[i]);
        rooms[i] = &room;
        // Before the room's three critical widgets on their line, moving with them.
        Engine::GameObject& holder =
            WidgetKit::Rect(room.CriticalHolder(), "CriticalRecovery", {0, 1}, {0, 1}, {52, HEADER_HEIGHT},
                            {-RoomUI::SUPPORT_DOCK_SPACING, 0}, {1, 1});
        WidgetKit::Image(holder, Palette::WithAlpha(Palette::Colors().DefaultWarning(), 0.9f));
        // Stays empty until Update writes the first countdown into it.
        recoveryTexts[i] = &WidgetKit::Text(holder, "", 14, Palette::SPACE);
        holder.SetActive(false);
        recoveryHolders[i] = &holder;
    }
    squadronGroup = &WidgetKit::Rect(*sideBar, "SquadronDocks", {0, 1}, {0, 1}, {90, 100}, {LEFT, 0}, {0, 1})
                         .AddComponent<DockUIGroup>();
    weaponGroup = &WidgetKit::Rect(*sideBar, "WeaponDocks", {0, 1}, {0, 1}, {90, 100}, {LEFT, 0}, {0, 1})
                       .AddComponent<DockUIGroup>();
    // Parented to the squadrons room, so it follows that room down the column without being placed
    // by LateUpdate. It needs rooms[1], which the loop above has just filled.
    Engine::GameObject& count = WidgetKit::Rect(rooms[1]->gameObject(), "SquadronLeft", {0, 1}, {0, 1},
                                                {24, HEADER_HEIGHT}, {140, 0}, {0, 1});
    squadronLeftCountText =
        &WidgetKit::Text(count, "", 14, Palette::Hex(0xFFFFFF), Engine::TextAlignment::Center);
    // Hangars are children of the root, not of the side bar, and begin inactive. Their height is 0
    // here and their place comes from LateUpdate.
    const auto hangar = [&](const char* _name, const char* _title) -> DeployableCandidatesPanelUI& {
        auto& panel = WidgetKit::Rect(root, _name, {0, 1}, {0, 1}, {120, 0}, {0, 0}, {0, 1})
                          .AddComponent<DeployableCandidatesPanelUI>();
        panel.Build(_title);
        panel.gameObject().SetActive(false);
        return panel;
    };
    officerHangar = &hangar("OfficerHangar", "OFFICERS");
    squadronHangar = &hangar("SquadronHangar", "SQUADRONS");
    weaponHangar = &hangar("WeaponHangar", "WEAPONS");
    criticalManager = &WidgetKit::Rect(root, "CriticalManager", {0, 1}, {0, 1}, {24, 24},
                                       {SIDE_BAR_WIDTH - 40, -16}, {0, 1})
                           .AddComponent<CriticalUIManager>();
    // Takes the rooms array, so it has to follow the loop that fills it.
    criticalManager->BuildWidgets(rooms);
    resourcesUI = &WidgetKit::Rect(root, "Resources", {1, 1}, {1, 1}, {304, 32}, {-16, -16}, {1, 1})
                       .AddComponent<ResourcesUI>();
    resourcesUI->Build();
    inhibitedFightUI =
        &WidgetKit::Rect(root, "InhibitedFights", {1, 1}, {1, 1}, {32, 32}, {-328, -16}, {1, 1})
             .AddComponent<InhibitedFightUI>();
    inhibitedFightUI->Build();
}

void BattleshipStateUI::Init(std::shared_ptr<PlayerStatus::BattleshipState> _state,
                             IHudFightView* _fightView) {
    // Widgets first, since the rest of Init uses them unchecked, then Reset, so that a second Init
    // does not leave the earlier state's subscriptions running beside the new ones. With a null
    // state the HUD stays built but bound to nothing, and Update returns at once.
    Build();
    Reset();
    fightView = _fightView;
    state = std::move(_state);
    if (!state) return;
    stateSubscriptions.push_back(state->OnOfficerListChanged.Subscribe(
        [this](PlayerStatus::BattleshipState&) { OnOfficerListChangedCb(); }));
    stateSubscriptions.push_back(state->OnCriticalRecoveryStateChanged.Subscribe(
        [this](BattleshipRoom) { RefreshCriticalRecoveryHolders(); }));
    stateSubscriptions.push_back(state->BattleshipLife()->OnLifeChange.Subscribe(
        [this](PlayerStatus::BattleshipLife&, float _amount) { OnHealthChange(_amount); }));
    // Each group gets the state and the fight view before its docks are added. Docks present now
    // are subscribed one by one below; docks that come later arrive through OnDockAdded.
    weaponGroup->Init(state, fightView, DockType::weapon);
    squadronGroup->Init(state, fightView, DockType::squadron);
    weaponGroup->AddDocks(state->WeaponDocks(), weaponHangar);
    for (const auto& dock : state->WeaponDocks()) SubscribeDock(*dock);
    squadronGroup->AddDocks(state->SquadronDocks(), squadronHangar);
    for (const auto& dock : state->SquadronDocks()) SubscribeDock(*dock);
    // The rooms get this HUD as well as the state, and Reset detaches them again.
    for (RoomUI* room : rooms) room->AttachTo(state, this);
    lifeUI->Init(state, state->Team());
    officerHangar->Init(state, DeployableType::officer);
    weaponHangar->Init(state, DeployableType::weapon);
    squadronHangar->Init(state, DeployableType::squadron);
    for (DeployableCandidatesPanelUI* panel : {officerHangar, weaponHangar, squadronHangar}) {
        hangarSubscriptions.push_back(panel->OnShowingOrShown.Subscribe(
            [this](DeployableCandidatesPanelUI& _panel) { OnCandidatesShowingOrShownCb(_panel); }));
        // The hangar's choice is an order of the player's; an enemy's HUD only shows.
        hangarSubscriptions.push_back(panel->OnCandidateSelectedForDock.Subscribe(
            [this](const std::shared_ptr<AbstractDeployable>& _unit, DockUI& _dockUI) {
                if (state && state->Team() == Team::player)
                    HudOrders::OnDeployableCandidateSelection(_unit, _dockUI);
            }));
    }
    stateSubscriptions.push_back(
        state->OnDockAdded.Subscribe([this](IDock& _dock) { OnDockAddedCb(_dock); }));
    // A player who has not won a fight yet starts with the docks and the hull room hidden. Without
    // a profile, or on the enemy's HUD, they are shown.
    const ICurrentProfile* profile = CurrentProfile::Get();
    if (profile != nullptr && profile->FightWonCount() == 0 && state->Team() == Team::player) {
        SetDockVisibility(false);
    } else {
        SetDockVisibility(true);
    }
    // A state may come with a recovery already running, for which no change event will be raised
    // now, so the holders are set once by hand.
    RefreshCriticalRecoveryHolders();
    // The counters and the inhibited fights are the player's, never shown on the enemy's HUD.
    if (state->Team() == Team::player) inhibitedFightUI->AttachTo(state);
    // Adds to popupSubscriptions, which the Reset above has emptied. Calling it twice without a
    // Reset would handle each hover twice.
    SubscribeInfoPopup();
    // Combat is the starting mode; a host that wants the command center look calls
    // SwitchToCommandCenterMode after Init.
    SwitchToCombatMode();
}

// Unbinds the HUD from its state but keeps the widgets for the next Init. It may run before Build,
// for instance when the object is destroyed unused, hence the null checks on rooms and
// inhibitedFightUI.
void BattleshipStateUI::Reset() {
    hangarSubscriptions.clear();
    dockSubscriptions.clear();
    stateSubscriptions.clear();
    for (RoomUI* room : rooms) {
        if (room != nullptr) room->Detach();
    }
    state.reset();
    // The sequence is stopped before the image is cleared; a tween still running would write its
    // alpha again on a later frame.
    impactSequence.Kill(false);
    ResetImpact();
    popupSubscriptions.clear();
    officerHoverSubscriptions.clear();
    if (inhibitedFightUI != nullptr) {
        inhibitedFightUI->Detach();
        inhibitedFightUI->Hide(true);
    }
}

// Follows a dock's state for as long as dockSubscriptions holds the entry. Docks that are not of
// the Dock class have no such state to follow and are passed over.
void BattleshipStateUI::SubscribeDock(IDock& _dock) {
    auto* dock = dynamic_cast<Dock*>(&_dock);
    if (dock == nullptr) return;
    dockSubscriptions.push_back(dock->OnStateChanged().Subscribe(
        [this, dock](Core::ModelState<DockState>&, DockState, DockState _current) {
            OnDockStateChangedCb(*dock, _current);
        }));
}

// Gives a dock that appears after Init the same treatment as those present at Init: a button in
// its group, then a state subscription. Types other than weapon and squadron have no group and are
// ignored. shared_from_this needs the dock to be owned by a shared_ptr already.
void BattleshipStateUI::OnDockAddedCb(IDock& _dock) {
    auto* dock = dynamic_cast<Dock*>(&_dock);
    if (dock == nullptr) return;
    DockUIGroup* group = GroupOf(dock->GetDockType());
    if (group == nullptr) return;
    group->AddDock(dock->shared_from_this(), HangarOf(dock->GetDockType()));
    // The container's height feeds LateUpdate, so the weapons room moves down once a new squadron
    // dock takes more space.
    group->ResizeDockContainer();
    SubscribeDock(_dock);
}

// Null for types without a hangar of their own here. It knows the same two types as GroupOf, so a
// dock with a group also has a hangar.
DeployableCandidatesPanelUI* BattleshipStateUI::HangarOf(DockType _type) const {
    if (_type == DockType::weapon) return weaponHangar;
    if (_type == DockType::squadron) return squadronHangar;
    return nullptr;
}

DockUIGroup* BattleshipStateUI::GroupOf(DockType _type) const {
    if (_type == DockType::weapon) return weaponGroup;
    if (_type == DockType::squadron) return squadronGroup;
    return nullptr;
}

// When a dock is emptied while its hangar is open, the hangar moves on to the first available
// dock, so that the next choice has a place to go. It does so through a left click on that dock's
// button, the same path as the player's.
void BattleshipStateUI::OnDockStateChangedCb(Dock& _dock, DockState _current) {
    if (_current != DockState::undeployed) return;
    DeployableCandidatesPanelUI* hangar = HangarOf(_dock.GetDockType());
    DockUIGroup* group = GroupOf(_dock.GetDockType());
    if (hangar == nullptr || group == nullptr || !hangar->ShownOrShowing() || !group->HasDock()) return;
    // If the hangar is attached to that dock already, nothing is clicked.
    if (DockUI* first = group->GetFirstAvailableDock();
        first != nullptr && first != hangar->AttachedDockUI()) {
        first->ClickLeft();
    }
}

// Keeps one hangar open at a time. Docks and rooms still looking at candidates are closed first,
// then the other two hangars are hidden; the dock the opening panel is attached to is spared.
void BattleshipStateUI::OnCandidatesShowingOrShownCb(DeployableCandidatesPanelUI& _panel) {
    for (DockUIGroup* group : {weaponGroup, squadronGroup}) {
        for (DockUI* dockUI : group->DockUIs()) {
            if (dockUI != _panel.AttachedDockUI() && dockUI->IsLookingAtCandidate())
                dockUI->ForceCloseCandidatesPanelUI();
        }
    }
    // A room's own dock can be the one that opened the officers' hangar, so it is passed on to be
    // kept. For weapons and squadrons null is passed, and no room dock is spared.
    const DockUI* keep = &_panel == officerHangar ? _panel.AttachedDockUI() : nullptr;
    for (RoomUI* room : rooms) room->ForceCloseCandidatesPanelUI(keep);
    for (DeployableCandidatesPanelUI* other : {officerHangar, weaponHangar, squadronHangar}) {
        if (other != &_panel) other->Hide(0.5f);
    }
}

void BattleshipStateUI::OnOfficerListChangedCb() {
    // The list is rebuilt just when the officers' hangar is open on an officer dock. A closed
    // hangar is left as it is.
    DockUI* dockUI = officerHangar->AttachedDockUI();
    if (officerHangar->ShownOrShowing() && dockUI != nullptr && dockUI->GetDock() != nullptr &&
        dockUI->GetDock()->GetDeployableType() == DeployableType::officer) {
        officerHangar->UpdateFromDock();
    }
}

// Opens or closes the hangar of a room. The hull has none, so the call does nothing for it, and
// the squadron group picked for it below is not used.
void BattleshipStateUI::ToggleHangar(BattleshipRoom _room) {
    DeployableCandidatesPanelUI* hangar = _room == BattleshipRoom::Weapons     ? weaponHangar
                                          : _room == BattleshipRoom::Squadrons ? squadronHangar
                                                                               : nullptr;
    DockUIGroup* group = _room == BattleshipRoom::Weapons ? weaponGroup : squadronGroup;
    if (hangar == nullptr) return;
    if (!hangar->ShownOrShowing()) {
        // Opening needs a dock to attach to, so a group without docks keeps its hangar shut.
        // Closing, in the other branch, passes the dock the hangar is attached to already.
        if (!group->HasDock()) return;
        hangar->Toggle(group->GetFirstAvailableDock());
    } else {
        hangar->Toggle(hangar->AttachedDockUI());
    }
}

void BattleshipStateUI::InitForFight(std::shared_ptr<BattleshipStateForFight> _fightState) {
    InitForFight(nullptr, std::move(_fightState));
}

void BattleshipStateUI::InitForFight(HexGabaritUI* _officerGabarit,
                                     std::shared_ptr<BattleshipStateForFight> _fightState) {
    // Runs before officerGabarit changes, so that the overlay of the earlier fight is the one
    // hidden and its officers' hovers are dropped. In the other order the old overlay could stay
    // on screen.
    StopOfficerPreview();
    officerGabarit = _officerGabarit;
    // Without an overlay no hover is followed, but the critical signs are still set up at the end.
    if (_officerGabarit != nullptr && _fightState) {
        if (const auto* officers = _fightState->BattleshipState().DeployableOfficers()) {
            for (const auto& officer : *officers) {
                auto* deployable = dynamic_cast<DeployableOfficer*>(officer.get());
                if (deployable == nullptr) continue;
                officerHoverSubscriptions.push_back(
                    deployable->OnHoveredChanged.Subscribe([this](FightDeployable& _hovered) {
                        if (auto* hovered = dynamic_cast<DeployableOfficer*>(&_hovered))
                            OnOfficerHoveredChangedDuringFightCb(*hovered);
                    }));
            }
        }
    }
    // _fightState is moved from here, so anything that reads it has to come before.
    criticalManager->Init(std::move(_fightState));
}

HexGabaritUI* BattleshipStateUI::OfficerGabarit() const {
    return officerGabarit.Get();
}

void BattleshipStateUI::StopOfficerPreview() {
    // Hovers are dropped first, so none of them can show the overlay again once it is hidden.
    officerHoverSubscriptions.clear();
    if (HexGabaritUI* overlay = officerGabarit.Get()) overlay->Hide(true, true, true);
}

// Hovering shows the officer's area and leaving hides it. A hover that arrives after the
// battlefield is gone is reported and dropped, since the preview reads the battlefield's grid and
// cells.
void BattleshipStateUI::OnOfficerHoveredChangedDuringFightCb(DeployableOfficer& _officer) {
    if (!Battlefield::HasInstance()) {
        Engine::PlatformLog::Assert("BAttlefield has been destroyed before hover has been remove");
        return;
    }
    HexGabaritUI* overlay = officerGabarit.Get();
    if (overlay == nullptr) return;
    if (!_officer.Hovered()) {
        overlay->Hide(true, false, true);
        return;
    }
    ShowOfficerAbility(_officer, *overlay);
}

// Chooses an area, a centre cell and a cell look from the officer's ability, then draws them on
// the overlay. Each case that cannot give an area hides the overlay, so the area of the officer
// hovered before does not linger.
void BattleshipStateUI::ShowOfficerAbility(DeployableOfficer& _officer, HexGabaritUI& _overlay) {
    using InfoPanels::OfficerAbilityType;
    const auto hide = [&_overlay] { _overlay.Hide(true, false, true); };
    // Only a seated officer whose ability works for the room its dock serves, and who is ready.
    const Dock* dock = _officer.LinkedFightDock();
    const OfficerAction* action = _officer.GetOfficerAction();
    const OfficerAbilityType ability = _officer.EffectiveOfficerAbilityType();
    // The null tests come first because the room test reads the dock's type.
    if (dock == nullptr || action == nullptr || !action->IsReady() || !state ||
        !InfoPanels::OfficerAbilityExtension::IsBoostingRoom(
            ability, DockTypeExtension::GetSupportedRoom(dock->GetDockType()))) {
        hide();
        return;
    }
    // Dereferenced unchecked: the caller has made sure that a battlefield exists.
    Battlefield& battlefield = *Battlefield::Instance();
    HexGrid& grid = battlefield.Grid();
    const Team team = state->Team();
    const OfficerConfiguration& officers = FightTuning::Officers();
    HexGabarit gabarit;
    const HexCell* center = nullptr;
    HexGabaritCellState cellState = HexGabaritCellState::None;
    HexGabaritCellUI::TextGetter cellText;
    switch (ability) {
        case OfficerAbilityType::proximityDefense: {
            gabarit = Battlefield::GetBattleshipNeighbourGabarit(team);
            center = battlefield.GetDeployCell(team);
            cellState = HexGabaritCellState::PersistantBSWeapon;
            // The text is made once and kept by value in the lambda, because the overlay can ask
            // for it after this method has returned. All the cells show the same figure.
            cellText = [dps = Tools::FloatExtensions::ERoundStr(officers.ProximityDefenseDPS(), 1)](
                           const HexGabaritItem&) { return dps; };
            break;
        }
        case OfficerAbilityType::squadronHealer: {
            // The officer's own team decides the ship and the deploy cell here, while the other
            // two cases use the team of this HUD's state.
            const Team officerTeam = _officer.DeployableTeam();
            const auto* battleship =
                dynamic_cast<const IFightBattleship*>(battlefield.GetBattleship(officerTeam));
            // A ship that gives no deployment size counts as radius 0, and the clamp below keeps
            // larger values within the range the neighbour areas cover.
            const int radius = battleship != nullptr ? battleship->GetDeploymentGabaritSize() : 0;
            // Squadrons are healed around the deploy cell, never on a battleship.
            gabarit = HexGabarit::GetNeighbourGabaritForRange(
                          std::clamp(radius, 0, HexGabarit::MAX_NEIGHBOUR_RANGE))
                          .CloneWithFilter([grid = &grid](Coords _coords) {
                              const HexCell* cell = grid->GetCellAt(_coords);
                              return cell == nullptr || !cell->HasBattleshipPart(Team::all);
                          });
            center = battlefield.GetDeployCell(officerTeam);
            cellState = HexGabaritCellState::Heal;
            break;
        }
        case OfficerAbilityType::weaponDestroyer: {
            gabarit = HexGabarit::GetNeighbourGabaritForRange(std::clamp(
                officers.WeaponDestroyerDistanceFromEnemiWeaponSystem(), 0, HexGabarit::MAX_NEIGHBOUR_RANGE));
            const auto* enemy =
                dynamic_cast<const BattleshipStateForFight*>(battlefield.GetEnemyBattleship(team));
            // An enemy without a weapon part leaves the centre null, and the check after the
            // switch then hides the overlay.
            if (enemy != nullptr && enemy->WeaponBattleshipPart() != nullptr)
                center = enemy->WeaponBattleshipPart()->MainCell();
            cellState = HexGabaritCellState::None;
            break;
        }
        default:
            hide();
            return;
    }
    // The common way out for all the abilities: an empty area or a missing centre, such as a
    // destroyed or absent target, shows nothing.
    if (gabarit.Empty() || center == nullptr) {
        hide();
        return;
    }
    // The area is given to the overlay before it is shown and centred. gabarit and cellText are
    // moved from here and must not be read afterwards.
    _overlay.Init(grid, std::move(gabarit), cellState, false, std::move(cellText), {}, true);
    _overlay.Show();
    _overlay.CenterOnCoords(center->Coords(), false);
}

// Replaces the view given at Init, so that docks already in place work with the battlefield of the
// coming fight.
void BattleshipStateUI::PrepareDockForFight(IHudFightView* _fightView) {
    fightView = _fightView;
    weaponGroup->PrepareDocksForFight(_fightView);
    squadronGroup->PrepareDocksForFight(_fightView);
}

// Ends what belongs to one fight and leaves the state bound, so the HUD can go on to the command
// center or to another fight.
void BattleshipStateUI::CleanAfterFight() {
    StopOfficerPreview();
    squadronGroup->CleanAfterFight();
    weaponGroup->CleanAfterFight();
    criticalManager->CleanAfterFight();
}

// Closes the hangars, hides the heat bars and shows the player's counters. The cell size is the
// same as in combat; it is the flag beside it that tells the groups which mode they are in.
void BattleshipStateUI::SwitchToCommandCenterMode() {
    for (DeployableCandidatesPanelUI* hangar : {weaponHangar, squadronHangar, officerHangar})
        hangar->Hide(0.0f);
    squadronGroup->SetCellSize({DockUI::CELL_WIDTH, DockUI::CELL_HEIGHT}, true);
    squadronGroup->ResizeDockContainer();
    weaponGroup->SetCellSize({DockUI::CELL_WIDTH, DockUI::CELL_HEIGHT}, true);
    weaponGroup->ResizeDockContainer();
    for (RoomUI* room : rooms) room->Header().HideHeatBar();
    lifeUI->RefreshHullPartsLife();
    RefreshCommandCenterWidgets(true);
    // The officers' hovers end here. Going back to combat does not restore them; that takes
    // another InitForFight.
    StopOfficerPreview();
}

// The counterpart of the command center mode. It leaves open hangars alone and does not touch the
// officers' preview.
void BattleshipStateUI::SwitchToCombatMode() {
    squadronGroup->SetCellSize({DockUI::CELL_WIDTH, DockUI::CELL_HEIGHT}, false);
    squadronGroup->ResizeDockContainer();
    weaponGroup->SetCellSize({DockUI::CELL_WIDTH, DockUI::CELL_HEIGHT}, false);
    weaponGroup->ResizeDockContainer();
    for (RoomUI* room : rooms) room->Header().ShowHeatBar();
    lifeUI->RefreshHullPartsLife();
    RefreshCommandCenterWidgets(false);
}

// Hangars are closed first in both directions, so none stays open beside docks that have just
// vanished. The squadrons and weapons rooms keep their own active state; of the rooms, the hull's
// alone is switched.
void BattleshipStateUI::SetDockVisibility(bool _visible) {
    for (DeployableCandidatesPanelUI* hangar : {officerHangar, squadronHangar, weaponHangar})
        hangar->Hide(0.0f);
    weaponGroup->gameObject().SetActive(_visible);
    squadronGroup->gameObject().SetActive(_visible);
    rooms[0]->gameObject().SetActive(_visible);
    isHidden = !_visible;
}

RoomUI& BattleshipStateUI::Room(BattleshipRoom _room) const {
    // Values past the last index are clamped to 2, the weapons room. The pointer is dereferenced
    // unchecked, so Build must have run.
    return *rooms[std::min<std::size_t>(static_cast<std::size_t>(_room), 2)];
}

void BattleshipStateUI::RefreshCriticalRecoveryHolders() {
    // A countdown belongs to a fight under way: once it has ended nothing counts it down any more.
    const bool fighting = Battlefield::Instance() != nullptr;
    // Sets visibility alone; the texts are Update's work.
    for (std::size_t i = 0; i < ROOMS.size(); ++i) {
        recoveryHolders[i]->SetActive(fighting && state &&
                                      state->GetRoomCriticalRecoveryTimeLeft(ROOMS[i]) > 0.0f);
    }
}

bool BattleshipStateUI::CriticalRecoveryShown(BattleshipRoom _room) const {
    return recoveryHolders[static_cast<std::size_t>(_room)]->ActiveSelf();
}

const std::string& BattleshipStateUI::CriticalRecoveryText(BattleshipRoom _room) const {
    // Nothing clears this text when a countdown ends, so it keeps the last figure shown.
    // CriticalRecoveryShown tells whether it is on screen.
    return recoveryTexts[static_cast<std::size_t>(_room)]->Text();
}

const std::string& BattleshipStateUI::SquadronLeftCountText() const {
    return squadronLeftCountText->Text();
}

float BattleshipStateUI::ImpactIntensity(float _amount) {
    // Small hits still give a visible flash: a loss of 6 would give 0.2 and is raised to 0.4,
    // while a loss of 45 gives 1.5.
    return std::max(0.4f, std::abs(_amount) / 30.0f);
}

// Flashes the screen for a loss of the player's hull in a fight; heals, zero changes and the
// enemy's losses are ignored. The flash rises in 0.15 seconds, holds for half the intensity in
// seconds and fades in 1.5. A loss of 45 has intensity 1.5, so it peaks at an alpha of 1 * 0.4 *
// 1.5 = 0.6 and holds for 0.75 seconds.
void BattleshipStateUI::OnHealthChange(float _amount) {
    if (_amount >= 0.0f || !state || state->Team() != Team::player || !GameState::IsInFight() ||
        impactImage == nullptr)
        return;
    impactIntensity = ImpactIntensity(_amount);
    impactImage->gameObject().SetActive(true);
    impactImage->color.a = 0.0f;
    // A second hit replaces the running flash, so two sequences do not write the same alpha.
    impactSequence.Kill(false);
    const auto apply = [this](float _percent) {
        impactPercent = _percent;
        impactImage->color.a = impactPercent * 0.4f * impactIntensity;
    };
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    // The rise begins from the current impactPercent, not from 0, so a hit during a flash carries
    // on from the level already reached.
    sequence.Append(Engine::Tweens::To([this] { return impactPercent; }, apply, 1.0f, 0.15f));
    sequence.AppendInterval(impactIntensity * 0.5f);
    sequence.Append(Engine::Tweens::To([] { return 1.0f; }, apply, 0.0f, 1.5f));
    sequence.OnComplete([this] { ResetImpact(); });
    impactSequence = sequence;
}

void BattleshipStateUI::ResetImpact() {
    // Set back even when there is no image, so that the next flash rises from 0.
    impactPercent = 0.0f;
    if (impactImage == nullptr) return;
    impactImage->color.a = 0.0f;
    impactImage->gameObject().SetActive(false);
}

float BattleshipStateUI::ImpactAlpha() const {
    return impactImage != nullptr ? impactImage->color.a : 0.0f;
}
bool BattleshipStateUI::ImpactActive() const {
    return impactImage != nullptr && impactImage->gameObject().ActiveSelf();
}

void BattleshipStateUI::Update() {
    if (!state) return;
    // The state moves with the fight's time: nothing while the time scale is 0.
    const float step = Engine::Time::TimeScale() == 0.0f ? 0.0f : Engine::Time::DeltaTime();
    // The HUD is what advances the state here. While paused it is still called, with a step of 0.
    state->Update(step);
    // Checked again because callbacks raised by the update may reach Reset, which empties the
    // pointer.
    if (!state) return;
    const int count = state->GetSquadronsThatCanDeployCount();
    // The label is set again just when the number changes, which spares a new string and text each
    // frame.
    if (count != shownSquadronCount) {
        shownSquadronCount = count;
        squadronLeftCountText->SetText(std::to_string(count));
    }
    // With no battlefield the countdowns stand still, so signs left over from the fight are hidden
    // here, and the rest of the method is skipped.
    if (Battlefield::Instance() == nullptr) {
        for (Engine::GameObject* holder : recoveryHolders) {
            if (holder->ActiveSelf()) holder->SetActive(false);
        }
        return;
    }
    for (std::size_t i = 0; i < ROOMS.size(); ++i) {
        const float left = state->GetRoomCriticalRecoveryTimeLeft(ROOMS[i]);
        // A countdown that has run out is not hidden here: that comes with the state's recovery
        // event, through RefreshCriticalRecoveryHolders.
        if (left <= 0.0f) continue;
        char buffer[16];
        // Longer text is cut to the buffer's 15 characters plus the terminator, so the comparison
        // and the copy below work on a bounded string.
        std::snprintf(buffer, sizeof buffer, "%s", Tools::FloatExtensions::EFixedStr(left, 1).c_str());
        // The countdown's text is made again only when the tenth of a second it shows changes.
        if (std::strcmp(buffer, shownRecovery[i].data()) == 0) continue;
        std::strcpy(shownRecovery[i].data(), buffer);
        recoveryTexts[i]->SetText(
            Tools::Internationalization::i18n::t("velx.global.units.seconds.short", {"DURATION", buffer}));
    }
}

float BattleshipStateUI::CriticalsLine(std::size_t _room) const {
    // The critical widgets and the countdown share one line, so a room with both takes the height
    // once.
    const bool shown = rooms[_room]->HasCritical() || recoveryHolders[_room]->ActiveSelf();
    return shown ? RoomUI::CRITICALS_LINE_HEIGHT : 0.0f;
}

float BattleshipStateUI::CriticalLinesHeight() const {
    float height = 0.0f;
    // Gives 0 before Build, while the rooms are still null.
    for (std::size_t i = 0; i < ROOMS.size(); ++i) height += rooms[i] != nullptr ? CriticalsLine(i) : 0.0f;
    return height;
}

void BattleshipStateUI::LateUpdate() {
    // Nothing is placed before Build. One pointer is enough to test, as Build makes all the
    // widgets in a single call.
    if (squadronGroup == nullptr) return;
    // The side bar keeps below the top inset, with the critical sign on the hull boxes' line: past
    // the player's boxes, left of the enemy's column.
    WidgetKit::RectOf(*sideBar).SetAnchoredPosition({0, -topInset});
    const bool enemy = state && state->Team() == Team::enemy;
    // The sign hangs on the root, so the inset that the side bar already carries has to be taken
    // off here too.
    WidgetKit::RectOf(criticalManager->gameObject())
        .SetAnchoredPosition({enemy ? -CRITICAL_SIGN_OUTSIDE : SIDE_BAR_WIDTH - 40, -16 - topInset});
    // The side bar's column: the hull room, the squadrons room and its docks, the weapons room
    // and its docks; each hangar opens beside its docks. A room opens the line of its criticals
    // under its header while it shows any.
    float y = -52.0f;
    // y falls as the column goes down. With no criticals and a squadron container 100 high, the
    // hull room stands at -52, the squadrons room at -98, its docks at -126, the weapons room at
    // -234 and the weapon docks at -262. A critical line opened in one room pushes down all that
    // follows it.
    WidgetKit::RectOf(rooms[0]->gameObject()).SetAnchoredPosition({LEFT, y});
    // The rooms' support docks stand taller than their headers.
    y -= HEADER_HEIGHT + 22.0f + CriticalsLine(0);
    WidgetKit::RectOf(rooms[1]->gameObject()).SetAnchoredPosition({LEFT, y});
    y -= HEADER_HEIGHT + 4.0f + CriticalsLine(1);
    WidgetKit::RectOf(squadronGroup->gameObject()).SetAnchoredPosition({LEFT, y});
    // Level with its docks on screen: the docks get the inset from the side bar, the hangar from
    // this subtraction.
    WidgetKit::RectOf(squadronHangar->gameObject()).SetAnchoredPosition({LEFT + 96.0f, y - topInset});
    // A panel that is placed beside a support dock keeps that place; otherwise this would pull it
    // back to the squadron docks each frame.
    if (!officerHangar->PlacedBesideSupportDock())
        WidgetKit::RectOf(officerHangar->gameObject()).SetAnchoredPosition({LEFT + 96.0f, y - topInset});
    y -= squadronGroup->ContainerHeight() + 8.0f;
    WidgetKit::RectOf(rooms[2]->gameObject()).SetAnchoredPosition({LEFT, y});
    y -= HEADER_HEIGHT + 4.0f + CriticalsLine(2);
    WidgetKit::RectOf(weaponGroup->gameObject()).SetAnchoredPosition({LEFT, y});
    WidgetKit::RectOf(weaponHangar->gameObject()).SetAnchoredPosition({LEFT + 96.0f, y - topInset});
}

// Shows the counters and the inhibited fights on the player's HUD in command center mode, and
// hides both otherwise. If the host shows these widgets itself, their visibility is left to it and
// just the player's figures are brought up to date.
void BattleshipStateUI::RefreshCommandCenterWidgets(bool _commandCenter) {
    const bool player = state && state->Team() == Team::player;
    if (commandCenterWidgetsShownByHost) {
        if (player) resourcesUI->RefreshDisplay();
        return;
    }
    resourcesUI->gameObject().SetActive(_commandCenter && player);
    if (_commandCenter && player) {
        resourcesUI->RefreshDisplay();
        inhibitedFightUI->ShowIfPossible(0.0f);
    } else {
        inhibitedFightUI->Hide(true);
    }
}

// Ties the unit popup to the hovers of dock buttons and hangar cards. These subscriptions have
// their own list, which Reset clears with the others.
void BattleshipStateUI::SubscribeInfoPopup() {
    for (DockUIGroup* group : {weaponGroup, squadronGroup}) {
        popupSubscriptions.push_back(group->OnDockHoveredChanged.Subscribe(
            [this](DockUI& _dockUI) { OnDockHoveredChangedCb(_dockUI); }));
        popupSubscriptions.push_back(group->OnDockDeployableChanged.Subscribe(
            [this](Dock&, AbstractDeployable* _previous, AbstractDeployable* _current) {
                OnDockDeployableChanged(_previous, _current);
            }));
    }
    for (DeployableCandidatesPanelUI* panel : {officerHangar, weaponHangar, squadronHangar}) {
        popupSubscriptions.push_back(panel->OnCandidateHoveredChanged.Subscribe(
            [this](DeployableCandidateUI& _card) { OnCandidateHoveredChangedCb(_card); }));
        // Choosing a card closes the popup, which would otherwise describe a unit that has just
        // left the list. This runs for both teams, unlike the order sent from Init.
        popupSubscriptions.push_back(panel->OnCandidateSelectedForDock.Subscribe(
            [](const std::shared_ptr<AbstractDeployable>&, DockUI&) {
                if (IHudCommandCenter* commandCenter = IHudCommandCenter::Get()) {
                    if (IHudInfoPopup* popup = commandCenter->UnitInfoPopup()) popup->Hide();
                }
            }));
    }
}

namespace {

IHudInfoPopup* InfoPopup() {
    // The popup belongs to the command center, so it is looked up at each use and can be null.
    IHudCommandCenter* commandCenter = IHudCommandCenter::Get();
    return commandCenter != nullptr ? commandCenter->UnitInfoPopup() : nullptr;
}

// A squadron out on the battlefield where the player can see it speaks for itself.
bool SeenOnBattlefield(const AbstractDeployable* _deployable) {
    // A null pointer, or a unit that is not a squadron, gives a null cast and so the answer false.
    const auto* squadron = dynamic_cast<const DeployableSquadron*>(_deployable);
    return squadron != nullptr && squadron->HasSquadronDeployed() && squadron->Unit() &&
           squadron->Unit()->IsVisible();
}

}  // namespace

void BattleshipStateUI::OnDockHoveredChangedCb(DockUI& _dockUI) {
    IHudInfoPopup* popup = InfoPopup();
    if (popup == nullptr) return;
    Dock* dock = _dockUI.GetDock();
    // The shared handle keeps the unit alive while the popup is being set up. An empty dock gives
    // an empty handle, which hides the popup below.
    const std::shared_ptr<AbstractDeployable> deployable =
        dock != nullptr ? dock->CurrentDeployableHandle() : std::shared_ptr<AbstractDeployable>();
    // Leaves before the hide as well, so hovering such a squadron's dock does not change what the
    // popup shows.
    if (SeenOnBattlefield(deployable.get())) return;
    if (!_dockUI.Hovered() || !deployable) {
        popup->Hide();
        return;
    }
    // Squadrons anchor to the squadrons room and weapons to the weapons room; other units pass no
    // anchor.
    Engine::GameObject* anchor = nullptr;
    if (dynamic_cast<const DeployableSquadron*>(deployable.get()) != nullptr)
        anchor = &rooms[1]->gameObject();
    if (dynamic_cast<const DeployableWeapon*>(deployable.get()) != nullptr) anchor = &rooms[2]->gameObject();
    popup->ShowDeployable(deployable, WidgetKit::RectOf(_dockUI.gameObject()), anchor);
}

// Hides the popup when the unit it shows leaves its dock and nothing takes its place. If another
// unit replaces it in the same change, the popup is left alone.
void BattleshipStateUI::OnDockDeployableChanged(AbstractDeployable* _previous, AbstractDeployable* _current) {
    IHudInfoPopup* popup = InfoPopup();
    if (popup != nullptr && _previous != nullptr && popup->ShownDeployable() == _previous &&
        _current == nullptr)
        popup->Hide();
}

void BattleshipStateUI::OnCandidateHoveredChangedCb(DeployableCandidateUI& _card) {
    IHudInfoPopup* popup = InfoPopup();
    const std::shared_ptr<AbstractDeployable>& unit = _card.DeployCandidateHandle();
    // Cards of units already in a dock are ignored, both on entering and on leaving, since their
    // dock's button has a popup of its own.
    if (popup == nullptr || !unit || unit->LinkedDock() != nullptr || SeenOnBattlefield(unit.get())) return;
    if (_card.Highlighted()) {
        popup->ShowDeployable(unit, WidgetKit::RectOf(_card.gameObject()), nullptr);
    } else {
        popup->Hide();
    }
}

void BattleshipStateUI::OnDestroy() {
    // The state is told first because Reset lets go of it.
    if (state) state->CleanUponRemoval();
    Reset();
}

// --- The fight scene's and the player's fight controller's view of the HUD

void BattleshipStateUI::Show() {
    if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
}

// Wraps a battlefield UI for the docks and keeps the wrapper while the same hub is asked for
// again. The HUD owns the result: a call with another hub destroys the earlier view, so pointers
// to it must be replaced, as Init and PrepareDockForFight do. Null, or a UI of another class,
// gives null.
IHudFightView* BattleshipStateUI::HubViewFor(IBattlefieldUI* _battlefieldUI) {
    auto* hub = dynamic_cast<BattlefieldUI*>(_battlefieldUI);
    if (hub == nullptr) return nullptr;
    if (hubView == nullptr || hubView->Hub() != hub) hubView = std::make_unique<BattlefieldHudView>(*hub);
    return hubView.get();
}

void BattleshipStateUI::PrepareDockForFight(IBattlefieldUI* _battlefieldUI) {
    PrepareDockForFight(HubViewFor(_battlefieldUI));
}

void BattleshipStateUI::Init(PlayerStatus::BattleshipState& _state, IBattlefieldUI* _battlefieldUI) {
    // shared_from_this needs a state that is already owned by a shared_ptr; one made on the stack
    // would not do.
    Init(_state.shared_from_this(), HubViewFor(_battlefieldUI));
}

void BattleshipStateUI::InitForFight(Engine::GameObject* _officersAreaOverlay,
                                     BattleshipStateForFight& _battleship) {
    HexGabaritUI* overlay =
        _officersAreaOverlay != nullptr ? _officersAreaOverlay->GetComponent<HexGabaritUI>() : nullptr;
    // An overlay object without the component is reported, but the fight is still set up, with no
    // officer previews. Having no overlay object at all is accepted silently.
    if (_officersAreaOverlay != nullptr && overlay == nullptr)
        Engine::PlatformLog::Assert(
            "The officers' area overlay has no area template: officers are not previewed");
    InitForFight(overlay, _battleship.shared_from_this());
}

// Keeps one input view per dock button of the two groups. It runs at each query rather than on
// dock events, and does no more than compare the lists while the buttons are the same and in the
// same order.
void BattleshipStateUI::RefreshDockInputs() const {
    const auto same = [](const std::vector<DockUI*>& _buttons, const std::vector<IDockUI*>& _inputs) {
        if (_buttons.size() != _inputs.size()) return false;
        for (std::size_t i = 0; i < _buttons.size(); ++i) {
            // The cast holds because the input lists are filled by viewOf alone, with DockUIInput
            // objects.
            if (&static_cast<const DockUIInput*>(_inputs[i])->Button() != _buttons[i]) return false;
        }
        return true;
    };
    static const std::vector<DockUI*> none;
    const std::vector<DockUI*>& squadrons = squadronGroup != nullptr ? squadronGroup->DockUIs() : none;
    const std::vector<DockUI*>& weapons = weaponGroup != nullptr ? weaponGroup->DockUIs() : none;
    if (same(squadrons, squadronDockInputs) && same(weapons, weaponDockInputs)) return;
    // The buttons changed: each keeps its view, new buttons get one, gone buttons lose theirs.
    std::vector<std::unique_ptr<DockUIInput>> kept;
    const auto viewOf = [&](DockUI* _button) -> IDockUI* {
        for (auto& input : dockInputs) {
            // Views already moved to kept leave a null behind in dockInputs, so each entry is
            // tested before it is read.
            if (input != nullptr && &input->Button() == _button) {
                kept.push_back(std::move(input));
                return kept.back().get();
            }
        }
        kept.push_back(std::make_unique<DockUIInput>(*_button));
        return kept.back().get();
    };
    squadronDockInputs.clear();
    weaponDockInputs.clear();
    for (DockUI* button : squadrons) squadronDockInputs.push_back(viewOf(button));
    for (DockUI* button : weapons) weaponDockInputs.push_back(viewOf(button));
    // With buttons A and C before and A and B now, A's view has moved to kept, B's is new, and C's
    // is destroyed by this assignment. It comes last because viewOf still searches the old list.
    dockInputs = std::move(kept);
}

std::span<IDockUI* const> BattleshipStateUI::SquadronDockUIs() const {
    // The span looks into the member vector, so it is good until a later query finds the buttons
    // changed. Callers should ask again rather than store it.
    RefreshDockInputs();
    return squadronDockInputs;
}

std::span<IDockUI* const> BattleshipStateUI::WeaponDockUIs() const {
    RefreshDockInputs();
    return weaponDockInputs;
}

// Covers the buttons of the squadron and weapon groups. A button from elsewhere, such as a room's
// support dock, gives null.
IDockUI* BattleshipStateUI::InputOf(const DockUI& _dockUI) const {
    RefreshDockInputs();
    for (const auto& input : dockInputs) {
        if (&input->Button() == &_dockUI) return input.get();
    }
    return nullptr;
}

}  // namespace Velmora::Fight
