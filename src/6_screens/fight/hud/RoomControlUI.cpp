/*
 * Runs the hull, squadron and weapon rooms of one battleship's control, with at most one of them
 * as the current room. Build creates the widgets, Init binds them to a battleship HUD and
 * registers the control for its team, and only then does Minify act. Show opens a room, registers
 * for the battle pause and places buttons for the other two rooms beside it; Minify undoes this,
 * and its callback lays the rooms out again once the shrinking ends. The state shared by these
 * steps is currentShownManager and isMinifyingOrMinified, and the order in which they change
 * matters. The last part sets the console command hints from the hovered dock or selected card.
 */
#include "6_screens/fight/hud/RoomControlUI.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/BattleshipLifeUI.h"
#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/fight/hud/CriticalUIManager.h"
#include "6_screens/fight/hud/DeployableCandidateUI.h"
#include "6_screens/fight/hud/DockUI.h"
#include "6_screens/fight/hud/HudOrders.h"
#include "6_screens/fight/hud/RoomManagerUI.h"

#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/Raycaster.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/Dock.h"
#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/HexCellUI.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "4_game/gamestate/GameState.h"

#include <array>

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

using PlayerStatus::BattleshipRoom;

namespace {

// One non-owning pointer per side, player in slot 0 and enemy in slot 1. Init fills a slot, and
// OnDestroy empties it so that no pointer to a dead control remains.
std::array<RoomControlUI*, 2>& Registry() {
    static std::array<RoomControlUI*, 2> controls{};
    return controls;
}
// A team that is neither side gives -1, which callers must test before they cast it to an unsigned
// index.
int SlotOf(PlayerStatus::Team _team) {
    return _team == PlayerStatus::Team::player ? 0 : _team == PlayerStatus::Team::enemy ? 1 : -1;
}
// Follows the order in which Build fills the buttons: hull 0, squadrons 1, weapons 2. Other values
// fall back to hull.
std::size_t IndexOf(BattleshipRoom _room) {
    return _room == BattleshipRoom::Squadrons ? 1 : _room == BattleshipRoom::Weapons ? 2 : 0;
}
bool InFight() {
    return Battlefield::Instance() != nullptr;
}

}  // namespace

RoomControlUI::~RoomControlUI() {
    // The button tweens hold raw pointers to the buttons' components, so they must stop with the
    // control.
    buttonSequence.Kill(false);
}

RoomControlUI* RoomControlUI::ForTeam(PlayerStatus::Team _team) {
    const int slot = SlotOf(_team);
    return slot < 0 ? nullptr : Registry()[static_cast<std::size_t>(slot)];
}

void RoomControlUI::Build() {
    // The container also serves as the mark that the widgets exist, so Init can call Build again
    // without doubling them.
    if (container != nullptr) return;
    Engine::GameObject& root = gameObject();
    container = &root.AddComponent<UI::UIGroupManager>();
    container->fadeDuration = 0.3f;
    // Created before the rooms, so that it draws behind them.
    overlay = &WidgetKit::Fill(root, "Overlay");
    WidgetKit::Image(*overlay, Palette::WithAlpha(Palette::SPACE, 0.45f), true);
    overlay->SetActive(false);
    // An anchor of zero size: the rooms and buttons hang from it, so RefreshPosition can move them
    // all by moving this one object.
    roomAnchor = &WidgetKit::Rect(root, "Rooms", {0, 1}, {0, 1}, {0, 0}, {20, -32}, {0, 1});

    static constexpr std::array<const char*, 3> buttonNames{"HullButton", "SquadronButton", "WeaponButton"};
    static constexpr std::array<const char*, 3> buttonLabels{"HULL", "SQUADRONS", "WEAPONS"};
    // The buttons are added before the rooms and take child indices 0 to 2, the rooms 3 to 5.
    // Opening a room relies on this when it moves the chosen one to index 3 + 2 = 5.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        RoomButton& button = buttons[i];
        // Starts with no width and an alpha of 0.1, the same state to which HideButtons animates
        // it.
        button.object =
            &WidgetKit::Rect(*roomAnchor, buttonNames[i], {0, 1}, {0, 1}, {0, BUTTON_HEIGHT}, {0, 0}, {0, 1});
        button.canvasGroup = &button.object->AddComponent<Engine::CanvasGroup>();
        button.canvasGroup->alpha = 0.1f;
        button.dark = &WidgetKit::Image(*button.object, Palette::PANEL, true);
        Engine::GameObject& stripe =
            WidgetKit::Rect(*button.object, "Stripe", {0, 0}, {0, 1}, {4, 0}, {2, 0});
        button.light = &WidgetKit::Image(stripe, Palette::ACCENT);
        WidgetKit::Text(WidgetKit::Fill(*button.object, "Label"), buttonLabels[i], 14, Palette::TEXT);
        button.object->SetActive(false);
    }

    // The three rooms: hull on top, then squadrons, then weapons. The hull gauge sits in the hull room.
    const auto manager = [&](const char* _name) -> RoomManagerUI& {
        return WidgetKit::Rect(*roomAnchor, _name, {0, 1}, {0, 1}, {156, 60}, {0, 0}, {0, 1})
            .AddComponent<RoomManagerUI>();
    };
    hullManagerUI = &manager("HullRoom");
    squadronManagerUI = &manager("SquadronsRoom");
    weaponManagerUI = &manager("WeaponsRoom");
    Engine::GameObject& life = WidgetKit::Rect(root, "HullGauge", {0, 1}, {0, 1}, {300, 32}, {0, 0}, {0, 1});
    lifeCanvasGroup = &life.AddComponent<Engine::CanvasGroup>();
    battleshipLifeUI = &life.AddComponent<BattleshipLifeUI>();
    hullManagerUI->Build(BattleshipRoom::Hull, battleshipLifeUI);
    squadronManagerUI->Build(BattleshipRoom::Squadrons);
    weaponManagerUI->Build(BattleshipRoom::Weapons);
    // The rooms' own critical widgets show the criticals here: no desktop critical manager.

    // The pad's command hints along the bottom edge.
    static constexpr std::array<const char*, static_cast<std::size_t>(Hint::count)> hintLabels{
        "A DEPLOY", "Y UNDEPLOY", "Y CANCEL", "A OPEN", "A SELECT", "X INFO", "X DETAILS"};
    Engine::GameObject& strip =
        WidgetKit::Rect(root, "CommandHints", {0, 0}, {1, 0}, {0, 24}, {0, 16}, {0.5f, 0});
    // A hint is found later by its enum value, so the labels must keep the order of the
    // enumerators. The hints are 92 wide and 96 apart: number 2 starts at 8 + 192 = 200 and ends 4
    // before number 3.
    for (std::size_t i = 0; i < hints.size(); ++i) {
        Engine::GameObject& hint = WidgetKit::Rect(strip, hintLabels[i], {0, 0}, {0, 1}, {92, 0},
                                                   {8 + 96 * static_cast<float>(i), 0}, {0, 0.5f});
        WidgetKit::Text(hint, hintLabels[i], 14, Palette::SECONDARY);
        hints[i] = &hint.AddComponent<Engine::CanvasGroup>();
        hint.SetActive(false);
    }
}

void RoomControlUI::Init(BattleshipStateUI& _hud) {
    Build();
    // Matches the managers, which are minified below; a pause change arriving before a room is
    // opened therefore does nothing.
    isMinifyingOrMinified = true;
    pauseSubscription.Reset();
    // Without a battlefield view there is no pause event to follow, and the control still works.
    if (BattlefieldUI* hub = BattlefieldUI::Instance()) {
        pauseSubscription =
            hub->OnPauseStatusChanged.Subscribe([this](bool _paused) { OnPauseStatusChangedCb(_paused); });
    }
    // Must be set before Team is called, which reads the team through it.
    battleshipStateUI = &_hud;
    const PlayerStatus::Team team = Team();
    // A repeated Init may bring another team. The old slot is emptied only if it still points
    // here, so a control that has since taken it stays registered.
    if (const int slot = SlotOf(registeredTeam);
        slot >= 0 && Registry()[static_cast<std::size_t>(slot)] == this)
        Registry()[static_cast<std::size_t>(slot)] = nullptr;
    registeredTeam = team;
    if (const int slot = SlotOf(team); slot >= 0) Registry()[static_cast<std::size_t>(slot)] = this;

    if (squadronManagerUI != nullptr) squadronManagerUI->Init(_hud, *this, BattleshipRoom::Squadrons);
    if (weaponManagerUI != nullptr) weaponManagerUI->Init(_hud, *this, BattleshipRoom::Weapons);
    if (hullManagerUI != nullptr) hullManagerUI->Init(_hud, *this, BattleshipRoom::Hull);
    for (RoomManagerUI* manager : {squadronManagerUI, weaponManagerUI, hullManagerUI}) {
        if (manager != nullptr) manager->Minify(true, ApparitionState::minified);
    }
    // The desktop HUD stays on, invisible: on these builds the control shows the battleship.
    Engine::CanvasGroup* hudGroup = _hud.gameObject().GetComponent<Engine::CanvasGroup>();
    if (hudGroup == nullptr) hudGroup = &_hud.gameObject().AddComponent<Engine::CanvasGroup>();
    hudGroup->alpha = 0.0f;
    // An alpha of zero only hides the group; it must also stop taking raycasts and input, or the
    // unseen HUD could catch clicks.
    hudGroup->blocksRaycasts = false;
    hudGroup->interactable = false;
    if (battleshipLifeUI != nullptr && _hud.BattleshipState())
        battleshipLifeUI->Init(_hud.BattleshipState(), team);
    // The layout is settled first because RefreshPosition reads the rooms' heights.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(WidgetKit::RectOf(gameObject()));
    RefreshPosition();
    container->Show(-1.0f);
    // Until this is set, Minify returns at once and Start leaves the positions alone.
    initialized = true;
    overlay->SetActive(false);
    RefreshOtherButtons();
}

// Without a HUD or a battleship state the answer is none, for which SlotOf gives -1, so such a
// control is not registered.
PlayerStatus::Team RoomControlUI::Team() const {
    return battleshipStateUI != nullptr && battleshipStateUI->BattleshipState()
               ? battleshipStateUI->BattleshipState()->Team()
               : PlayerStatus::Team::none;
}

// Needs Build first, and any value other than squadrons or weapons gives the hull manager.
RoomManagerUI& RoomControlUI::Manager(BattleshipRoom _room) const {
    return _room == BattleshipRoom::Squadrons ? *squadronManagerUI
           : _room == BattleshipRoom::Weapons ? *weaponManagerUI
                                              : *hullManagerUI;
}

// --- Showing and minifying --------------------------------------------------------------------

void RoomControlUI::Show(BattleshipRoom _room, bool _instantHideOtherRoom) {
    // Only one side stays open: the opposite control closes and gives up its pause before this one
    // registers its own.
    const PlayerStatus::Team team = Team();
    if (team == PlayerStatus::Team::enemy || team == PlayerStatus::Team::player) {
        RoomControlUI* other = ForTeam(PlayerStatus::TeamExtensions::GetOppositeTeam(team));
        if (other != nullptr && other != this) other->Minify(true);
    }
    // Outside a fight there is no battlefield to pause and no player controller to deselect.
    if (InFight()) {
        HudOrders::DeselectSelectable();
        Battlefield::RegisterForPause(this);
    }
    // No callback is passed here, so the rooms are not laid out again while another one is
    // opening.
    if (currentShownManager != nullptr)
        currentShownManager->Minify(_instantHideOtherRoom, ApparitionState::minified);
    overlay->SetActive(true);
    // The bool selects the overload that shows the container; an int would select the one that
    // opens a room.
    Show(false);
    RoomManagerUI* chosen = _room == BattleshipRoom::Hull        ? hullManagerUI
                            : _room == BattleshipRoom::Squadrons ? squadronManagerUI
                            : _room == BattleshipRoom::Weapons   ? weaponManagerUI
                                                                 : nullptr;
    if (chosen == nullptr) {
        RefreshOtherButtons();
        Showbuttons();
        return;
    }
    for (RoomManagerUI* manager : {hullManagerUI, squadronManagerUI, weaponManagerUI}) {
        if (manager != nullptr && manager != chosen) manager->HideAlpha(true, _instantHideOtherRoom);
    }
    // Last of the three rooms (after the three buttons), so it draws above the others.
    chosen->gameObject().SetSiblingIndex(buttons.size() + 2);
    chosen->ShowAlpha(true);
    chosen->Show(_room);
    // Set before the two calls below, which both read it: one places the buttons around this room,
    // the other turns off the room's own button.
    currentShownManager = chosen;
    isMinifyingOrMinified = false;
    RefreshOtherButtons();
    Showbuttons();
}

void RoomControlUI::Show(int _room) {
    HideButtons();
    Show(static_cast<BattleshipRoom>(_room), true);
}

void RoomControlUI::Show(bool _instant) {
    if (_instant)
        container->InstantShow();
    else
        container->Show(-1.0f);
    // The desktop HUD is made invisible again on each showing, in case its alpha was changed in
    // the meantime.
    if (battleshipStateUI != nullptr) {
        if (auto* hudGroup = battleshipStateUI->gameObject().GetComponent<Engine::CanvasGroup>())
            hudGroup->alpha = 0.0f;
    }
}

void RoomControlUI::Hide(bool _instant) {
    if (_instant)
        container->InstantHide(false, false);
    else
        container->Hide(0.0f);
}

void RoomControlUI::Minify(bool _unregisterPause) {
    // Show may reach the opposite control before its Init, when its overlay and managers may not
    // exist yet.
    if (!initialized) return;
    // The selection is dropped only on the way from open to closed, so repeated calls leave a
    // later selection alone.
    if (!isMinifyingOrMinified) {
        // A cell of the battlefield keeps the pad's selection: the player is aiming.
        Engine::GameObject* selected = UI::EventSystemTools::GetCurrentSelectedObject();
        const bool cellSelected = selected != nullptr && selected->GetComponent<HexCellUI>() != nullptr;
        if (!cellSelected) UI::EventSystemTools::SetCurrentSelectedObject(nullptr);
    }
    // Set before the pause is released below, so that a pause callback arriving from it does not
    // enter Minify a second time.
    isMinifyingOrMinified = true;
    overlay->SetActive(false);
    for (RoomManagerUI* manager : {squadronManagerUI, weaponManagerUI, hullManagerUI}) {
        if (manager == nullptr) continue;
        // Only the open room shrinks and reports back; the others just become visible again. With
        // no room open, OnManagerMinified is not called.
        if (manager == currentShownManager) {
            manager->Minify(false, ApparitionState::minified,
                            [this](ApparitionState) { OnManagerMinified(); });
        } else {
            manager->ShowAlpha(true);
        }
    }
    // Must come before currentShownManager is cleared. SetButtonsActive reads that pointer, and
    // with null it would switch the buttons off at once, leaving their fade unseen.
    HideButtons();
    currentShownManager = nullptr;
    if (_unregisterPause && InFight()) Battlefield::UnregisterForPause(this);
    if (InFight()) {
        // OnPointerEnter sets this block; closing lifts it without waiting for the pointer to
        // leave.
        if (Raycaster* raycaster = Raycaster::Instance()) raycaster->SetBlockingUI(false);
    }
}

// Runs when the open room has finished shrinking. The positions are set at once and again at the
// end of the frame, when layout changes of this frame are in.
void RoomControlUI::OnManagerMinified() {
    RefreshOtherButtons();
    RefreshPosition();
    // A pending refresh is replaced, so quick successive closings leave a single one waiting.
    delayedRefresh.Stop();
    // The routine is started only while the object is active in the hierarchy; otherwise the
    // immediate refresh above has to do.
    if (gameObject().ActiveInHierarchy()) delayedRefresh = StartRoutine(DelayedRefreshPosition());
}

Engine::Routine RoomControlUI::DelayedRefreshPosition() {
    co_await Engine::WaitForEndOfFrame{};
    RefreshPosition();
}

void RoomControlUI::OpenSquadronHangar() {
    if (squadronManagerUI != nullptr) squadronManagerUI->OpenHangar();
}

void RoomControlUI::InitForFight(std::shared_ptr<BattleshipStateForFight> _fightState) {
    // The control keeps a share of the fight state for colouring its buttons. The managers are
    // handed the pointer even if it is null, the critical manager only a real one.
    battleshipStateForFight = std::move(_fightState);
    if (criticalUIManager != nullptr && battleshipStateForFight)
        criticalUIManager->Init(battleshipStateForFight);
    for (RoomManagerUI* manager : {squadronManagerUI, weaponManagerUI, hullManagerUI}) {
        if (manager != nullptr) manager->InitForFight(battleshipStateForFight);
    }
}

void RoomControlUI::CleanAfterFight() {
    // Once this is released, RefreshOtherButtons falls back to plain team colours.
    battleshipStateForFight.reset();
    for (RoomManagerUI* manager : {squadronManagerUI, weaponManagerUI, hullManagerUI}) {
        if (manager != nullptr) manager->CleanAfterFight();
    }
    if (criticalUIManager != nullptr) criticalUIManager->CleanAfterFight();
}

void RoomControlUI::SetDockVisibility(bool _visible) {
    Engine::CanvasGroup& group = container->CanvasGroup();
    if (_visible) {
        for (RoomManagerUI* manager : {hullManagerUI, squadronManagerUI, weaponManagerUI}) {
            if (manager != nullptr) manager->ShowAlpha(true);
        }
        group.blocksRaycasts = true;
        group.interactable = true;
        return;
    }
    // Input stops at once, while the rooms may still be fading.
    group.blocksRaycasts = false;
    group.interactable = false;
    if (hullManagerUI != nullptr) hullManagerUI->HideAlpha(false, false);
    if (squadronManagerUI != nullptr) squadronManagerUI->HideAlpha(true, false);
    if (weaponManagerUI != nullptr) weaponManagerUI->HideAlpha(true, false);
    // currentShownManager and isMinifyingOrMinified are left as they are, so the Minify that
    // follows the end of the pause still runs in full.
    if (currentShownManager != nullptr) currentShownManager->Minify(false, ApparitionState::minified);
    HideButtons();
}

// --- Positions and buttons --------------------------------------------------------------------

void RoomControlUI::RefreshPosition() {
    // All three are required, which is why the loop at the end can call them without a test.
    if (hullManagerUI == nullptr || squadronManagerUI == nullptr || weaponManagerUI == nullptr) return;
    const float hh = hullManagerUI->Height();
    const float hs = squadronManagerUI->Height();
    const float hw = weaponManagerUI->Height();
    WidgetKit::RectOf(hullManagerUI->gameObject()).SetAnchoredPosition({0, 0});
    // The hull is placed by its top, the squadrons by their middle and the weapons by their
    // bottom, with gaps of 4. With all heights at 60, the squadrons get -30 - 60 - 4 = -94 and
    // span -64 to -124; the weapons get -188 and span -128 to -188.
    WidgetKit::RectOf(squadronManagerUI->gameObject()).SetAnchoredPosition({0, -0.5f * hs - hh - 4});
    WidgetKit::RectOf(weaponManagerUI->gameObject()).SetAnchoredPosition({0, -hh - hs - hw - 8});
    Engine::Vector2 anchor{20, -32};
    // In a fight the whole stack moves close to the corner, with the horizontal offset mirrored
    // for the enemy; outside one it keeps the place Build gave it.
    if (GameState::IsInFight())
        anchor = Team() == PlayerStatus::Team::enemy ? Engine::Vector2{-4, -6} : Engine::Vector2{4, -6};
    WidgetKit::RectOf(*roomAnchor).SetAnchoredPosition(anchor);
    if (battleshipLifeUI != nullptr) battleshipLifeUI->RefreshHullPartsLife();
    for (RoomManagerUI* manager : {hullManagerUI, squadronManagerUI, weaponManagerUI})
        manager->RefreshHeatBarAndCriticsVisibility();
}

Engine::Vector2 RoomControlUI::RoomAnchorPosition() const {
    return WidgetKit::RectOf(*roomAnchor).AnchoredPosition();
}

RoomControlUI::RoomButton& RoomControlUI::Button(BattleshipRoom _room) {
    return buttons[IndexOf(_room)];
}
const RoomControlUI::RoomButton& RoomControlUI::Button(BattleshipRoom _room) const {
    return buttons[IndexOf(_room)];
}

void RoomControlUI::RefreshButtonsPosition() {
    if (currentShownManager == nullptr || hullManagerUI == nullptr || squadronManagerUI == nullptr ||
        weaponManagerUI == nullptr)
        return;
    // Reads the open room's present position and size, so a change to either needs another call to
    // bring the buttons along.
    Engine::RectTransform& shown = WidgetKit::RectOf(currentShownManager->gameObject());
    const float y = shown.AnchoredPosition().y;
    const float h = shown.SizeDelta().y;
    const float hullHeight = WidgetKit::RectOf(*Button(BattleshipRoom::Hull).object).SizeDelta().y;
    const float squadronHeight = WidgetKit::RectOf(*Button(BattleshipRoom::Squadrons).object).SizeDelta().y;
    const auto place = [this](BattleshipRoom _room, float _y) {
        WidgetKit::RectOf(*Button(_room).object).SetAnchoredPosition({0, _y});
    };
    if (currentShownManager == squadronManagerUI) {
        // A button is placed by its top edge, hence its own height is added when it goes above.
        // For a room at -94 with height 60 and buttons 20 high, hull gets -94 + 30 + 20 + 6 = -38
        // and ends 6 above the room; weapons gets -130, 6 below it.
        place(BattleshipRoom::Hull, y + 0.5f * h + hullHeight + 6);
        place(BattleshipRoom::Weapons, y - 0.5f * h - 6);
    } else if (currentShownManager == hullManagerUI) {
        // The hull room hangs from its top: at 0 with height 60, squadrons gets -66 and, with
        // buttons 20 high, weapons gets -66 - 20 - 6 = -92.
        place(BattleshipRoom::Squadrons, y - h - 6);
        place(BattleshipRoom::Weapons, y - h - 6 - squadronHeight - 6);
    } else {
        // The weapon room is measured from its bottom: at -188 with height 60 and buttons 20 high,
        // squadrons gets -102 and hull, stacked above it, -76.
        const float squadronY = y + h + squadronHeight + 6;
        place(BattleshipRoom::Squadrons, squadronY);
        place(BattleshipRoom::Hull, squadronY + hullHeight + 6);
    }
}

void RoomControlUI::RefreshOtherButtons() {
    const PlayerStatus::Team team = Team();
    // Team colours are written first for all the buttons, so a room whose criticals are gone loses
    // its warning colours before the check below marks the rest.
    for (RoomButton& button : buttons) {
        button.dark->color = PlayerStatus::TeamExtensions::GetTeamDarkBackgroundColor(team);
        button.light->color = PlayerStatus::TeamExtensions::GetTeamColor(team);
    }
    if (battleshipStateForFight) {
        const ColorsConfiguration& colors = Palette::Colors();
        for (BattleshipRoom room :
             {BattleshipRoom::Hull, BattleshipRoom::Squadrons, BattleshipRoom::Weapons}) {
            if (battleshipStateForFight->GetCriticalEffectCount(std::nullopt, room) == 0) continue;
            Button(room).dark->color = colors.BackgroundCriticalDark();
            Button(room).light->color = colors.DefaultNegative();
        }
    }
    RefreshButtonsPosition();
}

void RoomControlUI::SetButtonsActive() {
    // Listed in the same order as the buttons, since the loop pairs them by index. Without an open
    // room all three buttons go inactive.
    const std::array<RoomManagerUI*, 3> owners{hullManagerUI, squadronManagerUI, weaponManagerUI};
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i].object->SetActive(currentShownManager != nullptr && owners[i] != currentShownManager);
}

void RoomControlUI::AnimateButtons(float _alpha, float _width) {
    // Stops the earlier animation, so that a show and a hide never pull the same button in two
    // directions.
    buttonSequence.Kill(false);
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    // Runs on unscaled time, so the buttons still move while the battle is paused.
    sequence.SetUpdate(true);
    // One button's height serves for all, as Build gives them the same one; only the width really
    // changes.
    const float height = WidgetKit::RectOf(*Button(BattleshipRoom::Squadrons).object).SizeDelta().y;
    for (RoomButton& button : buttons) {
        Engine::CanvasGroup* group = button.canvasGroup;
        Engine::RectTransform* rect = &WidgetKit::RectOf(*button.object);
        // Both tweens start together: the fade ends after 0.1 seconds and the width after 0.2.
        sequence.Insert(0.0f, Engine::Tweens::To([group] { return group->alpha; },
                                                 [group](float _a) { group->alpha = _a; }, _alpha, 0.1f));
        sequence.Insert(0.0f, Engine::Tweens::To([rect] { return rect->SizeDelta(); },
                                                 [rect](Engine::Vector2 _size) { rect->SetSizeDelta(_size); },
                                                 Engine::Vector2{_width, height}, 0.2f));
    }
    buttonSequence = sequence;
}

void RoomControlUI::Showbuttons() {
    // Activation comes first, so the buttons are already on when they start to widen.
    SetButtonsActive();
    AnimateButtons(0.5f, BUTTON_WIDTH);
}

void RoomControlUI::HideButtons() {
    SetButtonsActive();
    AnimateButtons(0.1f, 0.0f);
}

bool RoomControlUI::ButtonActive(BattleshipRoom _room) const {
    return Button(_room).object->ActiveSelf();
}
float RoomControlUI::ButtonAlpha(BattleshipRoom _room) const {
    return Button(_room).canvasGroup->alpha;
}
Engine::Vector2 RoomControlUI::ButtonPosition(BattleshipRoom _room) const {
    return WidgetKit::RectOf(*Button(_room).object).AnchoredPosition();
}
float RoomControlUI::ButtonWidth(BattleshipRoom _room) const {
    return WidgetKit::RectOf(*Button(_room).object).SizeDelta().x;
}
Engine::Color RoomControlUI::ButtonDefaultColor(BattleshipRoom _room) const {
    return Button(_room).light->color;
}
Engine::Color RoomControlUI::ButtonDarkColor(BattleshipRoom _room) const {
    return Button(_room).dark->color;
}

float RoomControlUI::GetRoomHeight(BattleshipRoom _room) const {
    // Checked here because Manager would answer an unknown room with the hull, while this method
    // has to give 0.
    if (_room == BattleshipRoom::Hull || _room == BattleshipRoom::Squadrons ||
        _room == BattleshipRoom::Weapons)
        return Manager(_room).Height();
    return 0.0f;
}

bool RoomControlUI::OverlayActive() const {
    return overlay != nullptr && overlay->ActiveSelf();
}

bool RoomControlUI::CheckIfAlreadyDeployedInOtherRoom(const DeployableOfficer& _officer) const {
    const std::optional<DockType>& type = _officer.CurrentDockType();
    if (!type.has_value()) return false;
    // With no room open the officer's dock is compared with supportSquadron, so an officer in such
    // a dock counts as not deployed elsewhere. An officer in no dock has already returned false.
    const DockType shownType =
        currentShownManager != nullptr ? currentShownManager->SupportDockType() : DockType::supportSquadron;
    return *type != shownType;
}

// --- Pause and pointer ------------------------------------------------------------------------

void RoomControlUI::OnPauseStatusChangedCb(bool) {
    // The event's own value is ignored and the battlefield is asked instead, so the room stays
    // open as long as the battlefield still reports a pause.
    if (!Battlefield::IsPaused() && !isMinifyingOrMinified) Minify(true);
}

void RoomControlUI::OnPointerEnter(Engine::PointerEventData&) {
    if (!InFight()) return;
    // Paired with OnPointerExit; both do nothing without a battlefield or a raycaster.
    if (Raycaster* raycaster = Raycaster::Instance()) raycaster->SetBlockingUI(true);
}

void RoomControlUI::OnPointerExit(Engine::PointerEventData&) {
    if (!InFight()) return;
    if (Raycaster* raycaster = Raycaster::Instance()) raycaster->SetBlockingUI(false);
}

// --- Console command hints --------------------------------------------------------------------

void RoomControlUI::SetHint(Hint _hint, bool _active, float _alpha) {
    // Needs Build, which fills the array; the enum value is used as the index without a check.
    Engine::CanvasGroup* group = hints[static_cast<std::size_t>(_hint)];
    group->gameObject().SetActive(_active);
    group->alpha = _alpha;
}

bool RoomControlUI::HintActive(Hint _hint) const {
    return hints[static_cast<std::size_t>(_hint)]->gameObject().ActiveSelf();
}

float RoomControlUI::HintAlpha(Hint _hint) const {
    return hints[static_cast<std::size_t>(_hint)]->alpha;
}

void RoomControlUI::OnDockUIHoveredCb(DockUI& _dockUI) {
    if (!Tools::PlatformOverride::IsConsole()) return;
    Dock* dock = _dockUI.GetDock();
    if (dock == nullptr) return;
    const DockState s = dock->State();
    const bool h = _dockUI.Hovered();
    // A hint that applies but cannot be used now stays visible at DIM_HINT; one that does not
    // apply is switched off through the active flag.
    const auto level = [](bool _full) { return _full ? 1.0f : DIM_HINT; };
    SetHint(Hint::info, false);
    if (Team() == PlayerStatus::Team::player) {
        SetHint(Hint::open, false);
        SetHint(Hint::deploy, false);
        // These three are first set from the hover alone, which clears them when the pointer
        // leaves; the block below then refines them by the dock's state.
        SetHint(Hint::undeploy, h);
        SetHint(Hint::cancelUndeploy, h);
        SetHint(Hint::select, h);
        if (h) {
            // The state picks the command: undeploying offers the cancel, deployed or deploying
            // the undeploy, and undeployed the open. Each is bright only if the dock allows it.
            SetHint(Hint::cancelUndeploy, s == DockState::undeploying, level(dock->CanDeploy()));
            SetHint(Hint::undeploy, s == DockState::deployed || s == DockState::deploying,
                    level(dock->CanUnDeploy()));
            SetHint(Hint::open, s == DockState::undeployed, level(dock->CanDeploy()));
            const bool officer = dynamic_cast<const DeployableOfficer*>(dock->CurrentDeployable()) != nullptr;
            // Officers never get this hint. A squadron being undeployed has it bright even when
            // the dock cannot act, provided it can deploy again.
            SetHint(Hint::select, s != DockState::undeployed && !officer,
                    level(dock->CanAct() || (s == DockState::undeploying && dock->CanDeploy())));
        }
    } else {
        // Docks of the other side offer no commands; only the information hints below can still
        // apply.
        for (Hint hint : {Hint::cancelUndeploy, Hint::open, Hint::undeploy, Hint::select, Hint::deploy})
            SetHint(hint, false);
    }
    AbstractDeployable* unit = dock->CurrentDeployable();
    if (unit == nullptr || dock->GetDeployableType() == DeployableType::weapon) return;
    if (dynamic_cast<const DeployableOfficer*>(unit) != nullptr) {
        SetHint(Hint::info, false);
        SetHint(Hint::infoToggle, true, 1.0f);
    } else if (const auto* squadron = dynamic_cast<const DeployableSquadron*>(unit)) {
        const SquadronDefinition* definition = squadron->GetDefinition();
        // A squadron without abilities, or without a definition, keeps its hint but dimmed.
        SetHint(Hint::info, true, level(definition != nullptr && !definition->Abilities().empty()));
        SetHint(Hint::infoToggle, false);
    }
}

void RoomControlUI::OnCandidateUISelectedCb(DeployableCandidateUI& _card) {
    if (!Tools::PlatformOverride::IsConsole()) return;
    const auto level = [](bool _full) { return _full ? 1.0f : DIM_HINT; };
    const bool selected = _card.Selected();
    const auto* fight = dynamic_cast<const FightDeployable*>(_card.DeployCandidate());
    // True only for a unit that already sits in a dock and whose card allows the secondary action;
    // it decides which of the two commands below is bright.
    const bool willUndeploy =
        fight != nullptr && fight->LinkedFightDock() != nullptr && _card.CanCallSecondaryAction();
    SetHint(Hint::open, false);
    SetHint(Hint::cancelUndeploy, false);
    SetHint(Hint::undeploy, selected, level(willUndeploy));
    // Deploy and undeploy are never both bright at this point: a docked unit that can be taken
    // back has undeploy at full and deploy dimmed.
    SetHint(Hint::deploy, selected, level(_card.CanCallMainAction() && !willUndeploy));
    SetHint(Hint::info, selected);
    // The settings above are common defaults; each case then overrides those that differ for its
    // type.
    switch (_card.GetDeployableType()) {
        case DeployableType::weapon:
            SetHint(Hint::info, false);
            return;
        case DeployableType::officer: {
            SetHint(Hint::info, false);
            SetHint(Hint::infoToggle, true, 1.0f);
            const auto* officer = dynamic_cast<const DeployableOfficer*>(_card.DeployCandidate());
            const bool switchRoom = officer != nullptr && CheckIfAlreadyDeployedInOtherRoom(*officer);
            // An officer docked in another room can be moved straight here, so deploy is bright
            // although undeploy is too. In the room already shown, the same officer has only
            // undeploy bright.
            SetHint(Hint::deploy, selected, level(switchRoom || !willUndeploy));
            return;
        }
        default: {
            // If the unit is not a squadron the cast gives null, no definition is found and the
            // hint stays dimmed.
            const auto* squadron = dynamic_cast<const DeployableSquadron*>(_card.DeployCandidate());
            const SquadronDefinition* definition = squadron != nullptr ? squadron->GetDefinition() : nullptr;
            SetHint(Hint::info, true, level(definition != nullptr && !definition->Abilities().empty()));
            SetHint(Hint::infoToggle, false);
            return;
        }
    }
}

// --- Lifetime ---------------------------------------------------------------------------------

void RoomControlUI::Start() {
    // Before Init the widgets may not exist, and Init sets the positions itself.
    if (initialized) RefreshPosition();
}

void RoomControlUI::OnDestroy() {
    buttonSequence.Kill(false);
    pauseSubscription.Reset();
    // Uses the team stored at registration, since the HUD may by now report another or be gone.
    // The slot is left alone if a different control has taken it.
    if (const int slot = SlotOf(registeredTeam);
        slot >= 0 && Registry()[static_cast<std::size_t>(slot)] == this)
        Registry()[static_cast<std::size_t>(slot)] = nullptr;
    // Releases the pause this control may still hold, so the battle is not kept waiting by a
    // destroyed object.
    if (InFight()) Battlefield::UnregisterForPause(this);
}

}  // namespace Velmora::Fight
