/*
 * Builds the info panels on the HUD, keeps their fight places under the player's rooms, and
 * carries requests both ways between the panels and the command centre. Build makes the pieces
 * once and stores them as object handles, and later calls fetch each handle and do nothing when
 * its object is gone. Awake registers the component as the panels' host, and OnDestroy and the
 * destructor withdraw it. Host requests go out to the view, the system view or the fight
 * controller, each of which may be absent. The view's own methods at the end forward the other
 * way, into this component.
 */
#include "7_shell/commandcenter/CommandCenterInfoPanels.h"

#include "7_shell/commandcenter/CommandCenterView.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/ui/ClickThroughOverlay.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/fight/flow/FightController.h"
#include "4_game/fight/flow/IRoomControlUI.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/fight/hud/InhibitedFightUI.h"
#include "6_screens/infopanels/AuxiliarySystemsListUI.h"
#include "6_screens/infopanels/MutatorUI.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"

namespace Velmora::CommandCenter {

namespace {

using W = Widgets::WidgetKit;

// A point of the HUD the list hangs from: the list's top-right corner stands at the point moved
// back by the list's docked offset.
Engine::GameObject& ListCorner(Engine::GameObject& _hud, const std::string& _name, Engine::Vector2 _anchor,
                               Engine::Vector2 _corner) {
    // The subtraction cancels the offset the list adds when it docks. On the bridge the point
    // stands at x = -130 - docked.x, so a list docked at docked.x from it ends at -130, the wanted
    // corner. The same sum holds for y, so a changed DOCKED_POSITION leaves the visible corner
    // where it was.
    const Engine::Vector2 docked = InfoPanels::AuxiliarySystemsListUI::DOCKED_POSITION;
    return W::Placed(_hud, _name, _anchor, {1, 1}, {0, 0}, {_corner.x - docked.x, _corner.y - docked.y});
}

}  // namespace

// Withdraws the host here as well as in OnDestroy, so that a component destroyed without that call
// leaves no pointer to itself behind.
CommandCenterInfoPanels::~CommandCenterInfoPanels() {
    InfoPanels::InfoPanelsHost::Unset(this);
}

// Expects to run once per HUD. The list and both badges are given the plain address of
// `_fixedPopup`, so the popup has to stay alive as long as they use it. The order of creation
// matters too: the overlay comes after the list and badges, and the popups come after the overlay.
CommandCenterInfoPanels& CommandCenterInfoPanels::Build(Engine::GameObject& _hud,
                                                        InfoPanels::UnitInfoPopupUI& _fixedPopup) {
    Engine::GameObject& root = W::Fill(_hud, "InfoPanels");
    auto& panels = root.AddComponent<CommandCenterInfoPanels>();

    // Phones show the popup at its anchor; elsewhere it stands beside what is pointed at.
    _fixedPopup.fixedPosition = Tools::PlatformOverride::IsMobile();
    _fixedPopup.fixedAnchor = FIXED_POPUP_ANCHOR;
    panels.fixedPopup = Engine::ObjectHandle<InfoPanels::UnitInfoPopupUI>(_fixedPopup);

    Engine::GameObject& bridgeCorner = ListCorner(root, "AuxiliarySystemsBridge", {1, 1}, LIST_BRIDGE_CORNER);
    Engine::GameObject& fightCorner = ListCorner(root, "AuxiliarySystemsFight", {0, 1}, LIST_FIGHT_CORNER);
    // The list is created under its bridge corner, so it starts in its bridge place. The two
    // corners and the open position are handed over as plain pointers; they are children of the
    // same root as the list.
    InfoPanels::AuxiliarySystemsListUI& auxiliary =
        InfoPanels::AuxiliarySystemsListUI::Create(bridgeCorner, "AuxiliarySystemsListUI", AUXILIARY_SLOTS);
    auxiliary.ccPosition = &bridgeCorner;
    auxiliary.fightPosition = &fightCorner;
    // Only the fight corner is kept in a handle, because it is the one LateUpdate moves.
    panels.fightCorner = Engine::ObjectHandle<Engine::GameObject>(fightCorner);
    auxiliary.ccOpenMobilePosition =
        &W::Placed(root, "AuxiliarySystemsOpen", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 120});
    auxiliary.popupUI = &_fixedPopup;
    panels.list = Engine::ObjectHandle<InfoPanels::AuxiliarySystemsListUI>(auxiliary);

    // Two separate badges rather than one that moves: each has its own corner and is shown and
    // hidden by its own pair of methods, while InitForBattleship gives both the same mutator.
    InfoPanels::MutatorUI& badge =
        InfoPanels::MutatorUI::Create(root, "MutatorUI", BADGE_BRIDGE_CORNER, true);
    InfoPanels::MutatorUI& fightBadge =
        InfoPanels::MutatorUI::Create(root, "MutatorUIFight", BADGE_FIGHT_CORNER, false);
    badge.SetInfoPopup(&_fixedPopup);
    fightBadge.SetInfoPopup(&_fixedPopup);
    panels.mutator = Engine::ObjectHandle<InfoPanels::MutatorUI>(badge);
    panels.mutatorFight = Engine::ObjectHandle<InfoPanels::MutatorUI>(fightBadge);

    // The overlay a tap closes an opened panel with, under the popups.
    Engine::GameObject& overlayObject = W::FillWith(root, "ClickThroughOverlay", {0, 0, 0, 0});
    panels.overlay =
        Engine::ObjectHandle<UI::ClickThroughOverlay>(overlayObject.AddComponent<UI::ClickThroughOverlay>());
    // Stays inactive until a panel needs it, otherwise its full-screen area would lie over the
    // list and badges from the start.
    overlayObject.SetActive(false);

    InfoPanels::UnitInfoPopupUI& movable =
        InfoPanels::UnitInfoPopupUI::Create(root, "UnitInfoPopupUIMovable", false, {0, 0});
    panels.movablePopup = Engine::ObjectHandle<InfoPanels::UnitInfoPopupUI>(movable);
    // Both popups above the panels they describe.
    _fixedPopup.gameObject().SetParent(&root, false);
    return panels;
}

void CommandCenterInfoPanels::Awake() {
    InfoPanels::InfoPanelsHost::Set(this);
}

void CommandCenterInfoPanels::LateUpdate() {
    const CommandCenterView* view = View();
    const Fight::BattleshipStateUI* hud = view != nullptr ? view->PlayerBattleshipStateUI() : nullptr;
    const float shift = hud != nullptr ? hud->CriticalLinesHeight() : 0.0f;
    // Exact comparison is enough, since the stored value is a copy of the last one read. The
    // starting 0 matches the places Build sets, so nothing is written until the height changes.
    if (shift == fightCornerShift) return;
    fightCornerShift = shift;
    const Engine::Vector2 docked = InfoPanels::AuxiliarySystemsListUI::DOCKED_POSITION;
    // The position is worked out from the constant each time, not from the present position, so
    // repeated shifts can't add up. The docked offset is taken off again, as in ListCorner.
    if (Engine::GameObject* corner = fightCorner.Get())
        W::RectOf(*corner).SetAnchoredPosition(
            {LIST_FIGHT_CORNER.x - docked.x, LIST_FIGHT_CORNER.y - shift - docked.y});
    if (InfoPanels::MutatorUI* badge = mutatorFight.Get())
        W::RectOf(badge->gameObject())
            .SetAnchoredPosition({BADGE_FIGHT_CORNER.x, BADGE_FIGHT_CORNER.y - shift});
}

void CommandCenterInfoPanels::OnDestroy() {
    InfoPanels::InfoPanelsHost::Unset(this);
}

CommandCenterView* CommandCenterInfoPanels::View() const {
    return CommandCenterView::Instance();
}

// The list is passed the battleship even when it is null; the badges are reached only with a
// definition that has a mutator, so `_battleship` is known to be set where its mutator is read.
void CommandCenterInfoPanels::InitForBattleship(
    const std::shared_ptr<PlayerStatus::BattleshipState>& _battleship) {
    if (InfoPanels::AuxiliarySystemsListUI* panel = list.Get()) panel->Init(_battleship);
    const Fight::BattleshipDefinition* definition =
        _battleship != nullptr ? _battleship->BattleshipDef() : nullptr;
    if (definition == nullptr || !definition->HasMutator()) return;
    for (InfoPanels::MutatorUI* badge : {mutator.Get(), mutatorFight.Get()})
        if (badge != nullptr) badge->Init(_battleship->Mutator(), _battleship);
}

// The group is looked up on the list's object at each call. Null means the list is gone or has no
// group, and callers then do nothing.
UI::UIGroupManager* CommandCenterInfoPanels::AuxSystemsGroup() const {
    InfoPanels::AuxiliarySystemsListUI* panel = list.Get();
    return panel != nullptr ? panel->gameObject().GetComponent<UI::UIGroupManager>() : nullptr;
}

// The check on the group's state keeps a repeated call from starting the show again. A group that
// is still on its way out counts as hidden, so it can be called back midway.
void CommandCenterInfoPanels::ShowAuxiliarySystems(float _delay) {
    if (UI::UIGroupManager* group = AuxSystemsGroup(); group != nullptr && group->IsHiddenOrHidding())
        group->Show(_delay);
}

void CommandCenterInfoPanels::HideAuxiliarySystems() {
    if (UI::UIGroupManager* group = AuxSystemsGroup(); group != nullptr && !group->IsHiddenOrHidding())
        group->Hide(0.0f);
}

// A badge without a mutator has nothing to present and stays as it is. One without a container
// can't report its state, so it is shown regardless.
void CommandCenterInfoPanels::ShowMutator(float _delay) {
    InfoPanels::MutatorUI* badge = mutator.Get();
    if (badge == nullptr || badge->Mutator() == nullptr) return;
    if (badge->container == nullptr || badge->container->IsHiddenOrHidding()) badge->Show(_delay);
}

// Unlike showing, hiding needs a container: without one there is no state to tell that the badge
// is visible.
void CommandCenterInfoPanels::HideMutator() {
    InfoPanels::MutatorUI* badge = mutator.Get();
    if (badge != nullptr && badge->container != nullptr && !badge->container->IsHiddenOrHidding())
        badge->Hide();
}

// The core system of a fight is the fight's mutator badge, under the same conditions as
// ShowMutator on the bridge's badge.
void CommandCenterInfoPanels::ShowCoreSystemFight(float _delay) {
    InfoPanels::MutatorUI* badge = mutatorFight.Get();
    if (badge == nullptr || badge->Mutator() == nullptr) return;
    if (badge->container == nullptr || badge->container->IsHiddenOrHidding()) badge->Show(_delay);
}

void CommandCenterInfoPanels::HideCoreSystemFight() {
    InfoPanels::MutatorUI* badge = mutatorFight.Get();
    if (badge != nullptr && badge->container != nullptr && !badge->container->IsHiddenOrHidding())
        badge->Hide();
}

// A time of 0 hides at once, while the negative value leaves the popup to its own fade.
void CommandCenterInfoPanels::HideCurrentPopups(bool _instant) {
    for (InfoPanels::UnitInfoPopupUI* popup : {fixedPopup.Get(), movablePopup.Get()})
        if (popup != nullptr) popup->Hide(_instant ? 0.0f : -1.0f);
}

void CommandCenterInfoPanels::SetInCCmode() {
    if (InfoPanels::AuxiliarySystemsListUI* panel = list.Get()) panel->SetInCCmode();
}

void CommandCenterInfoPanels::SetInFightMode() {
    if (InfoPanels::AuxiliarySystemsListUI* panel = list.Get()) panel->SetInFightMode();
}

// --- What the info panels ask of the command centre

bool CommandCenterInfoPanels::IsShopShown() const {
    // Answers false while there is no command centre, even if a system view exists.
    const Exploration::SystemViewController* systemView = Exploration::SystemViewController::Instance();
    return View() != nullptr && systemView != nullptr && systemView->ShopIsShown();
}

void CommandCenterInfoPanels::RefreshAnomalyIndicator(bool _show) {
    if (CommandCenterView* view = View()) view->RefreshAnomalyIndicator(_show);
}

// The list opened or closed: the system view shows its upgrade button again or hides it.
void CommandCenterInfoPanels::RefreshUpgradeButton() {
    // Without a command centre the system view's button is left alone, the same condition
    // IsShopShown uses.
    if (View() == nullptr) return;
    if (Exploration::SystemViewController* systemView = Exploration::SystemViewController::Instance())
        systemView->RefreshUpgradeButton();
}

void CommandCenterInfoPanels::HideCoreSystem() {
    if (CommandCenterView* view = View()) view->HideCoreSystem();
}

void CommandCenterInfoPanels::ShowCoreSystem(float _delay) {
    if (CommandCenterView* view = View()) view->ShowCoreSystem(_delay);
}

// Asks for a hide that is not instant, and does nothing when the view has no such panel.
void CommandCenterInfoPanels::HideInhibitedFight() {
    CommandCenterView* view = View();
    if (Fight::InhibitedFightUI* panel = view != nullptr ? view->InhibitedFightUI() : nullptr)
        panel->Hide(false);
}

void CommandCenterInfoPanels::ShowInhibitedFightIfPossible(float _delay) {
    CommandCenterView* view = View();
    if (Fight::InhibitedFightUI* panel = view != nullptr ? view->InhibitedFightUI() : nullptr)
        panel->ShowIfPossible(_delay);
}

void CommandCenterInfoPanels::MinifyRoomControlUI() {
    Fight::FightController* fight = Fight::FightController::Instance();
    if (fight == nullptr) return;
    // Both sides' room controls are shrunk; either may be missing, for instance when only one ship
    // has a panel.
    for (Fight::IRoomControlUI* panel : {fight->playerRoomControlUI, fight->enemyRoomControlUI})
        if (panel != nullptr) panel->Minify();
}

}  // namespace Velmora::CommandCenter

// --- The view's side of its info panels

namespace Velmora::CommandCenter {

// Null before the panels are built and after they are destroyed. Every forwarding method below
// goes through here and turns that into a null result or no action.
CommandCenterInfoPanels* CommandCenterView::BridgeInfoPanels() const {
    return infoPanels.Get();
}

InfoPanels::UnitInfoPopupUI* CommandCenterView::UnitInfoPopupUIMovable() const {
    const CommandCenterInfoPanels* panels = BridgeInfoPanels();
    return panels != nullptr ? panels->UnitInfoPopupMovable() : nullptr;
}

InfoPanels::AuxiliarySystemsListUI* CommandCenterView::AuxiliarySystemsListUI() const {
    const CommandCenterInfoPanels* panels = BridgeInfoPanels();
    return panels != nullptr ? panels->AuxiliarySystemsList() : nullptr;
}

InfoPanels::MutatorUI* CommandCenterView::MutatorUI() const {
    const CommandCenterInfoPanels* panels = BridgeInfoPanels();
    return panels != nullptr ? panels->Mutator() : nullptr;
}

InfoPanels::MutatorUI* CommandCenterView::MutatorUIFight() const {
    const CommandCenterInfoPanels* panels = BridgeInfoPanels();
    return panels != nullptr ? panels->MutatorFight() : nullptr;
}

void CommandCenterView::ShowAuxiliarySystems(float _delay) {
    if (CommandCenterInfoPanels* panels = BridgeInfoPanels()) panels->ShowAuxiliarySystems(_delay);
}

void CommandCenterView::HideAuxiliarySystems() {
    if (CommandCenterInfoPanels* panels = BridgeInfoPanels()) panels->HideAuxiliarySystems();
}

// The fight's badge is driven from the view into the panels, whereas HideCoreSystem and
// ShowCoreSystem run from the panels to the view. Keep the directions apart, or the calls could
// chase each other.
void CommandCenterView::ShowCoreSystemFight(float _delay) {
    if (CommandCenterInfoPanels* panels = BridgeInfoPanels()) panels->ShowCoreSystemFight(_delay);
}

void CommandCenterView::HideCoreSystemFight() {
    if (CommandCenterInfoPanels* panels = BridgeInfoPanels()) panels->HideCoreSystemFight();
}

// The view has no instant variant: its popups leave with their own fade.
void CommandCenterView::HideCurrentPopups() {
    if (CommandCenterInfoPanels* panels = BridgeInfoPanels()) panels->HideCurrentPopups(false);
}

}  // namespace Velmora::CommandCenter
