/*
 * Runs the hangar panel, which lists a battleship's officers, weapons or squadrons as cards and
 * hands the chosen unit to the dock button it was opened for. Build creates the widgets and comes
 * first, Init sets the battleship and the kind of unit, then Show and Hide open and close the
 * panel. Show rebuilds the slots and their sizes before its transition reads them. A card's main
 * action reaches ChooseCandidate, which warns, cancels or raises OnCandidateSelectedForDock. The
 * flags openingPending and slotsAppearing, with panelAnimation, decide whether rebuilt slots
 * appear at once or wait for the transition.
 */
#include "6_screens/fight/hud/DeployableCandidatesPanelUI.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/DeployableCandidateUI.h"
#include "6_screens/fight/hud/DockUI.h"
#include "6_screens/fight/hud/IHudCommandCenter.h"

#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/Raycaster.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/FightDeployable.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/ListTools.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/UITranslate.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/gamestate/GameState.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

namespace {

// Gives an empty string for a null unit or one that is not a FightDeployable, so callers need no
// check of their own.
std::string DebugNameOf(const std::shared_ptr<AbstractDeployable>& _unit) {
    const auto* fight = dynamic_cast<const FightDeployable*>(_unit.get());
    return fight != nullptr ? fight->DebugName() : std::string();
}

// A weapon as the hangar's order reads it: its debug name and its definition's tier.
struct SortedWeapon {
    // Held by reference, so the wrapper must not outlive the comparison it is made for.
    const DeployableWeapon& weapon;
    std::string DebugName() const { return weapon.DebugName(); }
    // Dereferences the definition without a check; WeaponBefore rules out a null one before it
    // wraps a weapon.
    const BattleshipWeaponDefinition& GetDefinition() const { return *weapon.GetDefinition(); }
};

// Units that are not weapons, or weapons without a definition, are ordered by debug name, since
// the list tool needs a definition on both sides.
bool WeaponBefore(const std::shared_ptr<AbstractDeployable>& _a,
                  const std::shared_ptr<AbstractDeployable>& _b) {
    const auto* a = dynamic_cast<const DeployableWeapon*>(_a.get());
    const auto* b = dynamic_cast<const DeployableWeapon*>(_b.get());
    if (a == nullptr || b == nullptr || a->GetDefinition() == nullptr || b->GetDefinition() == nullptr)
        return DebugNameOf(_a) < DebugNameOf(_b);
    // The tool returns a signed order and a sort predicate needs a strict "before", so a result of
    // 0 gives false. The stable sort then keeps such units in the battleship's own order.
    return Tools::ListTools::SortWeapons(SortedWeapon{*a}, SortedWeapon{*b}) < 0;
}

bool SquadronBefore(const std::shared_ptr<AbstractDeployable>& _a,
                    const std::shared_ptr<AbstractDeployable>& _b) {
    const auto* a = dynamic_cast<const DeployableSquadron*>(_a.get());
    const auto* b = dynamic_cast<const DeployableSquadron*>(_b.get());
    if (a == nullptr || b == nullptr) return DebugNameOf(_a) < DebugNameOf(_b);
    return Tools::ListTools::SortSquadrons(*a, *b) < 0;
}

}  // namespace

// Must run before a list is filled, because UpdateFromDock puts its slots under slotHolder without
// a null check.
void DeployableCandidatesPanelUI::Build(std::string _title) {
    // slotHolder doubles as the mark that the widgets exist, so a second call changes nothing, not
    // even the title.
    if (slotHolder != nullptr) return;
    Engine::GameObject& root = gameObject();
    WidgetKit::Image(WidgetKit::Fill(root, "Border"), Palette::BORDER);
    // The panel takes the pointer over its whole frame, not only over its cards.
    WidgetKit::Image(WidgetKit::Fill(root, "Fill", 1.0f), Palette::PANEL, true);
    titleText = &WidgetKit::Text(WidgetKit::Rect(root, "Title", {0, 1}, {1, 1}, {-2 * MARGIN, 20}, {0, -13}),
                                 _title, 14, Palette::SECONDARY, Engine::TextAlignment::Left);
    titleText->EditSettings().wrap = false;
    // Pinned to the panel's top left corner, so the slots keep their places while the transitions
    // change the panel's size.
    slotHolder = &WidgetKit::Rect(root, "Slots", {0, 1}, {0, 1}, {0, 0}, {MARGIN, -TITLE_HEIGHT + 4}, {0, 1});
    // Stretched along the bottom edge: its width is an addition to the panel's width, which
    // ShowWarning relies on.
    warning = &WidgetKit::Rect(root, "Warning", {0, 0}, {1, 0}, {0, 22}, {0, -14});
    WidgetKit::Image(*warning, Palette::WithAlpha(Palette::Colors().DefaultDanger(), 0.9f));
    warningText = &WidgetKit::Text(*warning, "", 14, Palette::TEXT);
    warningText->EditSettings().wrap = false;
    warningTranslate = &warning->AddComponent<Tools::Internationalization::UITranslate>();
    warningTranslate->UpdateKey(WARNING_KEY);
    warning->SetActive(false);
}

void DeployableCandidatesPanelUI::Init(std::shared_ptr<PlayerStatus::BattleshipState> _battleship,
                                       DeployableType _deployableType) {
    battleship = std::move(_battleship);
    deployableType = _deployableType;
    // Hide returns early on a panel that is not shown, so the flag is forced on to make the next
    // call really close it. The zero duration closes at once and without the sound, but
    // OnHiddingOrHidden is still raised.
    shownOrShowing = true;
    Hide(0.0f);
    if (warning != nullptr) warning->SetActive(false);
}

// The order matters: dockUI must be set before UpdateFromDock, which takes the room from it, and
// UpdateFromDock must run before ShowTransition, which animates to the sizes computed there.
void DeployableCandidatesPanelUI::Show(DockUI& _fromDockUI) {
    Clear();
    shownOrShowing = true;
    dockUI = &_fromDockUI;
    if (Dock* dock = _fromDockUI.GetDock()) {
        // Closes the panel as soon as its dock can no longer take a unit. The handler captures the
        // panel, so Hide and OnDestroy both drop the subscription.
        deployabilitySubscription = dock->OnDeployabilityChange.Subscribe([this](Dock& _dock) {
            if (!_dock.CanDeploy()) Hide(0.5f);
        });
    }
    openingPending = true;  // the slots wait for the transition
    UpdateFromDock();
    gameObject().SetActive(true);
    ShowTransition(SHOW_DURATION);
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::Dock_Hangar_Open,
                                                    &gameObject());
    OnShowingOrShown.Raise(*this);
    Reposition();
}

bool DeployableCandidatesPanelUI::PlacedBesideSupportDock() const {
    const Dock* dock = dockUI != nullptr ? dockUI->GetDock() : nullptr;
    if (dock == nullptr) return false;
    const DockType type = dock->GetDockType();
    return type == DockType::supportSquadron || type == DockType::supportWeapon ||
           type == DockType::supportHull;
}

// Applies to support docks; for other docks the panel keeps the position it has.
void DeployableCandidatesPanelUI::Reposition() {
    if (!PlacedBesideSupportDock()) return;
    // The squadrons and weapons rooms' support docks hold the panel from their widget's corner, the
    // hull room's from the corner of its row of support docks.
    const bool hull = dockUI->GetDock()->GetDockType() == DockType::supportHull;
    Engine::GameObject* from = dockUI->gameObject().Parent();
    // The hull case climbs one level further. If there is no such ancestor, the panel is left
    // where it is.
    if (hull && from != nullptr) from = from->Parent();
    if (from == nullptr) return;
    std::array<Engine::Vector3, 4> corners;
    WidgetKit::RectOf(*from).GetWorldCorners(corners);
    Engine::RectTransform& rect = WidgetKit::RectOf(gameObject());
    rect.SetPosition(corners[2]);
    const Engine::Vector2 offset = hull ? HULL_SUPPORT_DOCK_OFFSET : SUPPORT_DOCK_OFFSET;
    // The position was set afresh from the corner just above, so the offset does not add up over
    // repeated calls.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + offset);
}

// The request is remembered even when there is no Raycaster, so that OnDisable and OnDestroy know
// whether a block is left to release.
void DeployableCandidatesPanelUI::BlocksRaycasts(bool _block) {
    blockingPicker = _block;
    if (Raycaster* picker = Raycaster::Instance()) picker->SetBlockingUI(_block);
}

void DeployableCandidatesPanelUI::OnPointerEnter(Engine::PointerEventData&) {
    SetCommandCenterPanelsHidden(true);
    BlocksRaycasts(true);
}

void DeployableCandidatesPanelUI::OnPointerExit(Engine::PointerEventData&) {
    SetCommandCenterPanelsHidden(false);
    BlocksRaycasts(false);
}

// A panel switched off under the pointer may get no exit event; without this the picker would stay
// blocked after the panel is gone.
void DeployableCandidatesPanelUI::OnDisable() {
    if (blockingPicker) BlocksRaycasts(false);
}

// Does nothing on a panel already closed or closing. With a duration, the object stays active and
// its slots stay in place until the transition has ended, though the event is raised at once.
void DeployableCandidatesPanelUI::Hide(float _duration) {
    if (!shownOrShowing) return;
    shownOrShowing = false;
    deployabilitySubscription.Reset();
    if (_duration != 0.0f)
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::Dock_Hangar_Close,
                                                        &gameObject());
    // Has to come before dockUI is cleared: the call reads the dock's type from it and would
    // otherwise leave the core-system panels hidden.
    SetCommandCenterPanelsHidden(false);
    dockUI = nullptr;
    HideTransition(_duration);
    OnHiddingOrHidden.Raise();
}

Engine::Vector2 DeployableCandidatesPanelUI::CurrentSize() const {
    return WidgetKit::RectOf(gameObject()).SizeDelta();
}

// The full height of the open panel is 8 more than sizes.open holds, so code that needs the open
// size should call this and not read the field.
Engine::Vector2 DeployableCandidatesPanelUI::OpenSize() const {
    return {sizes.open.x, sizes.open.y + 8.0f};
}

void DeployableCandidatesPanelUI::SetSize(Engine::Vector2 _size) {
    WidgetKit::RectOf(gameObject()).SetSizeDelta(_size);
}

// For a duration D, the height grows at the closed width until D/4, then the width grows and the
// title fades in until 3D/4. With D = 0.4 these steps end at 0.1 and 0.3.
void DeployableCandidatesPanelUI::ShowTransition(float _duration) {
    // Stops a closing transition that is still running; its last step would otherwise deactivate
    // the panel that has just been reopened.
    panelAnimation.Kill(false);
    slotsAppearing = false;
    openingPending = false;
    SetSize(sizes.closed);
    if (titleText != nullptr) titleText->color.a = 0.0f;
    const auto size = [this] { return WidgetKit::RectOf(gameObject()).SizeDelta(); };
    const auto setSize = [this](Engine::Vector2 _size) { SetSize(_size); };
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.Insert(
        0.0f,
        Engine::Tweens::To(size, setSize, Engine::Vector2{sizes.closed.x, OpenSize().y}, _duration * 0.25f)
            .OnComplete([this, _duration] {
                // The slots appear one after the other.
                slotsAppearing = true;
                // The slots share half the duration. With _duration 0.4 and 5 slots, d is 0.2, the
                // delays run 0, 0.02 up to 0.08, and each slot takes 0.1, so the last one ends at
                // 0.18. The slots are read when this step starts, so ones rebuilt during the first
                // step are shown too.
                const float d = _duration * 0.5f;
                const float count = static_cast<float>(slots.size());
                for (std::size_t k = 0; k < slots.size(); ++k) {
                    if (auto* group = slots[k]->GetComponent<UI::UIGroupManager>())
                        group->Show(static_cast<float>(k) * (d - d * 0.5f) / count, d * 0.5f);
                }
            }));
    if (titleText != nullptr) {
        Engine::UIText* title = titleText;
        sequence.Insert(_duration * 0.25f, Engine::Tweens::To([title] { return title->color.a; },
                                                              [title](float _a) { title->color.a = _a; },
                                                              1.0f, _duration * 0.5f));
    }
    sequence.Insert(_duration * 0.25f, Engine::Tweens::To(size, setSize, OpenSize(), _duration * 0.5f));
    sequence.SetUpdate(true);
    // The open size is read again at the end, because Layout leaves the panel's size alone during
    // a transition and the slots may have been rebuilt meanwhile.
    sequence.OnComplete([this] {
        SetCommandCenterPanelsHidden(true);
        SetSize(OpenSize());
    });
    panelAnimation = sequence;
}

// The slots go during the first half of the duration, the width and title during the second, and
// the height in a further quarter. Hide(0.5) therefore ends these steps at 0.25, 0.5 and 0.625,
// longer than the duration given.
void DeployableCandidatesPanelUI::HideTransition(float _duration) {
    panelAnimation.Kill(false);
    slotsAppearing = false;
    const float h = _duration * 0.5f;
    const float count = static_cast<float>(slots.size());
    // The slots go from the last to the first.
    for (std::size_t k = 0; k < slots.size(); ++k) {
        auto* group = slots[slots.size() - 1 - k]->GetComponent<UI::UIGroupManager>();
        if (group == nullptr) continue;
        if (_duration == 0.0f) {
            group->InstantHide(false, false);
        } else {
            group->Hide(static_cast<float>(k) * (h - h * 0.5f) / count, h * 0.5f);
        }
    }
    // The end state is set directly, with no sequence left to finish later.
    if (_duration == 0.0f) {
        SetSize(sizes.closed);
        gameObject().SetActive(false);
        return;
    }
    const auto size = [this] { return WidgetKit::RectOf(gameObject()).SizeDelta(); };
    const auto setSize = [this](Engine::Vector2 _size) { SetSize(_size); };
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.Insert(h, Engine::Tweens::To(size, setSize, Engine::Vector2{sizes.closed.x, OpenSize().y}, h));
    if (titleText != nullptr) {
        Engine::UIText* title = titleText;
        sequence.Insert(h, Engine::Tweens::To([title] { return title->color.a; },
                                              [title](float _a) { title->color.a = _a; }, 0.0f, h));
    }
    sequence.Insert(_duration, Engine::Tweens::To(size, setSize, sizes.closed, _duration * 0.25f));
    sequence.SetUpdate(true);
    // The object is switched off only here, so that the closing steps can be seen.
    sequence.OnComplete([this] {
        SetSize(sizes.closed);
        gameObject().SetActive(false);
    });
    panelAnimation = sequence;
}

// Keeps no count of its callers: the last call decides. Without a dock it does nothing.
void DeployableCandidatesPanelUI::SetCommandCenterPanelsHidden(bool _hidden) {
    // Outside a fight, a weapon hangar covers the command centre's core-system panels.
    IHudCommandCenter* commandCenter = IHudCommandCenter::Get();
    if (commandCenter == nullptr || GameState::IsInFight() || !Tools::PlatformOverride::IsStandalone())
        return;
    Dock* dock = dockUI != nullptr ? dockUI->GetDock() : nullptr;
    if (dock == nullptr ||
        (dock->GetDockType() != DockType::weapon && dock->GetDockType() != DockType::supportWeapon))
        return;
    if (_hidden) {
        commandCenter->HideCoreSystemPanels();
    } else {
        commandCenter->ShowCoreSystemPanels(0.0f);
    }
}

// A dock that can deploy gets an ordinary left click, so its button decides what happens.
// Otherwise an open panel closes, and a closed one opens for viewing. A null button can still
// close the panel but not open it.
void DeployableCandidatesPanelUI::Toggle(DockUI* _refDockUI) {
    if (_refDockUI != nullptr && _refDockUI->GetDock() != nullptr && _refDockUI->GetDock()->CanDeploy()) {
        _refDockUI->ClickLeft();
    } else if (shownOrShowing) {
        Hide(0.5f);
    } else if (_refDockUI != nullptr) {
        Show(*_refDockUI);
    }
}

// Subscriptions go first, so that no card being torn down can call back into the panel. The cards
// are children of the slots and go with them; the slots are deactivated first to take them out of
// view.
void DeployableCandidatesPanelUI::Clear() {
    cardSubscriptions.clear();
    for (Engine::GameObject* slot : slots) {
        slot->SetActive(false);
        Engine::EngineObject::Destroy(*slot);
    }
    slots.clear();
    cards.clear();
}

// Rebuilds the slots from the battleship's current units, padded with empty places up to the
// hangar's capacity. Without a battleship the panel is left empty and the previous sizes stay.
void DeployableCandidatesPanelUI::UpdateFromDock() {
    Clear();
    if (!battleship) return;
    scratch.clear();
    const Fight::BattleshipDefinition* definition = battleship->BattleshipDef();
    switch (deployableType) {
        case DeployableType::officer:
            if (const auto* list = battleship->DeployableOfficers())
                scratch.assign(list->begin(), list->end());
            minHangarPlaces = battleship->MaxOfficerHangarCapacity();
            // Becomes the starting number of rows in Layout: officers start with a single row,
            // while weapons and squadrons take their maximum dock count.
            dockGroupMaxGroup = 1;
            break;
        case DeployableType::weapon:
            if (const auto* list = battleship->DeployableWeapons())
                scratch.assign(list->begin(), list->end());
            minHangarPlaces = battleship->MaxWeaponsHangarCapacity();
            dockGroupMaxGroup = definition != nullptr ? definition->MaxWeaponDockCount() : 4;
            std::stable_sort(scratch.begin(), scratch.end(), WeaponBefore);
            break;
        // Any kind other than officer and weapon is listed as squadrons.
        default:
            if (const auto* list = battleship->DeployableSquadrons())
                scratch.assign(list->begin(), list->end());
            minHangarPlaces = battleship->MaxSquadronsHangarCapacity();
            dockGroupMaxGroup = definition != nullptr ? definition->MaxSquadronDockCount() : 4;
            std::stable_sort(scratch.begin(), scratch.end(), SquadronBefore);
            break;
    }
    dockGroupMaxGroup = std::max(1, dockGroupMaxGroup);
    const int unitCount = static_cast<int>(scratch.size());
    // A stub battleship shows no empty places: 3 units with a capacity of 8 give 3 slots, where
    // another ship would get 8.
    if (definition != nullptr && definition->IsStub()) minHangarPlaces = std::min(minHangarPlaces, unitCount);
    const int slotCount = std::max(unitCount, minHangarPlaces);
    std::optional<PlayerStatus::BattleshipRoom> room;
    if (dockUI != nullptr && dockUI->GetDock() != nullptr) {
        const DockType type = dockUI->GetDock()->GetDockType();
        // Dock types not named here fall to the squadrons room. Without a dock the room stays
        // unset and is passed on that way.
        room = type == DockType::weapon || type == DockType::supportWeapon
                   ? PlayerStatus::BattleshipRoom::Weapons
               : type == DockType::supportHull ? PlayerStatus::BattleshipRoom::Hull
                                               : PlayerStatus::BattleshipRoom::Squadrons;
    }
    for (int i = 0; i < slotCount; ++i) {
        Engine::GameObject& slot = WidgetKit::Rect(*slotHolder, "Slot" + std::to_string(i), {0, 1}, {0, 1},
                                                   {CELL_WIDTH, CELL_HEIGHT}, {}, {0, 1});
        WidgetKit::Image(WidgetKit::Fill(slot, "Place"), Palette::WithAlpha(Palette::BORDER, 0.45f));
        auto& group = slot.AddComponent<UI::UIGroupManager>();
        group.blocksRaycasts = true;
        // Slots wait for the show transition; a panel already open rebuilds them in view.
        if (shownOrShowing && !openingPending && (!panelAnimation.IsActive() || slotsAppearing)) {
            // Reached when no later step will reveal the slot: the panel is at rest, or its
            // transition has already gone through the slots.
            group.InstantShow();
        } else {
            group.InstantHide(false, false);
        }
        slots.push_back(&slot);
        // Cards fill the first slots in order, so a card and its slot have the same index, and the
        // places after them stay bare.
        if (i >= unitCount) continue;
        Engine::GameObject& cardObject = WidgetKit::Fill(slot, "DockCandidate: " + DebugNameOf(scratch[i]));
        auto& card = cardObject.AddComponent<DeployableCandidateUI>();
        card.Build();
        // No dock button is passed, which makes this a list card whose main action chooses its
        // unit.
        card.Init(scratch[i], nullptr, room);
        cards.push_back(&card);
        cardSubscriptions.push_back(card.OnCandidateMainAction.Subscribe(
            [this](DeployableCandidateUI& _card) { ChooseCandidate(_card); }));
        cardSubscriptions.push_back(card.OnHighlightedStateChanged.Subscribe(
            [this](DeployableCandidateUI& _card) { OnCandidateHoveredChanged.Raise(_card); }));
        cardSubscriptions.push_back(
            card.OnCandidateShouldBeRemoved.Subscribe([this](DeployableCandidateUI& _card) {
                const auto it = std::find(cards.begin(), cards.end(), &_card);
                // The entry is nulled, not erased, so the other cards keep their indices; code
                // that walks the cards must expect null. The slot remains as an empty place until
                // the next Clear.
                if (it != cards.end()) *it = nullptr;
                _card.gameObject().SetActive(false);
            }));
    }
    // Drops the list's shared ownership, so that it does not keep units alive between rebuilds.
    scratch.clear();
    Layout();
}

// Starts from the wanted rows and adds more until the columns fit. The division rounds up: 10
// places in 4 rows need 3 columns, and 20 places need 20 columns in 1 row, 10 in 2 and 7 in 3.
DeployableCandidatesPanelUI::Sizes DeployableCandidatesPanelUI::ComputePanelSizes(int _slotCount,
                                                                                  int _minHangarPlaces,
                                                                                  int _rows,
                                                                                  float _initialWidth) {
    Sizes result;
    result.rows = std::max(1, _rows);
    const int places = std::max(_slotCount, _minHangarPlaces);
    const auto columnsFor = [places](int _r) { return std::max(1, (places + _r - 1) / _r); };
    result.columns = columnsFor(result.rows);
    while (result.columns > MAX_COLUMNS) result.columns = columnsFor(++result.rows);
    const float c = static_cast<float>(result.columns);
    const float r = static_cast<float>(result.rows);
    // There is one gap fewer than there are cells, so 3 columns have 2 gaps. The row gap of 4 is
    // repeated in Layout and must stay the same in both.
    result.open = {CELL_WIDTH * c + SPACING * (c - 1.0f) + 2.0f * MARGIN,
                   CELL_HEIGHT * r + 4.0f * (r - 1.0f) + TITLE_HEIGHT};
    result.closed = {_initialWidth, 0.0f};
    return result;
}

void DeployableCandidatesPanelUI::Layout() {
    sizes = ComputePanelSizes(static_cast<int>(slots.size()), minHangarPlaces, dockGroupMaxGroup);
    // Slots fill each column top to bottom, then the next column.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // With 4 rows, slot 5 lands in column 1, row 1. ComputePanelSizes keeps rows at 1 or more,
        // so the division is valid.
        const int column = static_cast<int>(i) / sizes.rows;
        const int row = static_cast<int>(i) % sizes.rows;
        WidgetKit::RectOf(*slots[i]).SetAnchoredPosition({static_cast<float>(column) * (CELL_WIDTH + SPACING),
                                                          -static_cast<float>(row) * (CELL_HEIGHT + 4.0f)});
    }
    // Resizes only an open panel at rest; during a transition a new size would fight with the
    // tween.
    if (shownOrShowing && !openingPending && !panelAnimation.IsActive()) SetSize(OpenSize());
}

void DeployableCandidatesPanelUI::ShowWarning() {
    if (warning == nullptr) return;
    // Read as it shows, and as wide as the text when that runs longer than a narrow panel.
    warningTranslate->Refresh();
    // Measured after the refresh, since the width depends on the translated text.
    const float needed =
        Engine::TextEngine::LineWidth(warningText->Text(), warningText->Settings()) + 2.0f * MARGIN;
    // Only the excess over the panel is set: a text needing 300 on a panel 220 wide adds 80, and
    // on one 400 wide it adds 0.
    WidgetKit::RectOf(*warning).SetSizeDelta({std::max(0.0f, needed - OpenSize().x), 22.0f});
    warning->SetActive(true);
    // Another refusal while the warning is up restarts its 1.5 seconds. Unscaled time lets it run
    // out even when game time is stopped.
    warningUntil = Engine::Time::UnscaledTime() + 1.5;
}

bool DeployableCandidatesPanelUI::WarningShown() const {
    return warning != nullptr && warning->ActiveSelf();
}

// Refuses with the warning, cancels when the unit is already linked to this dock, or moves the
// unit here, taking it off its former dock first.
void DeployableCandidatesPanelUI::ChooseCandidate(DeployableCandidateUI& _card) {
    if (OnCandidateSelectedForDock.HandlerCount() == 0) {
        Engine::PlatformLog::Write(Engine::LogType::Warning, "Selected a candidate without listeners");
        return;
    }
    // A copy of the handle, so the unit stays alive while the calls below change docks and perhaps
    // the cards.
    const std::shared_ptr<AbstractDeployable> unit = _card.DeployCandidateHandle();
    if (!unit) return;
    Dock* dock = dockUI != nullptr ? dockUI->GetDock() : nullptr;
    const auto* fight = dynamic_cast<const FightDeployable*>(unit.get());
    Dock* unitDock = fight != nullptr ? fight->LinkedFightDock() : nullptr;
    const bool moving = dock != nullptr && unitDock != dock;
    const bool officer = dynamic_cast<const DeployableOfficer*>(unit.get()) != nullptr;
    if (dock == nullptr || !dock->CanDeploy() || !unit->CanDeploy()) {
        // An officer passes even when the dock or the unit cannot deploy, provided there is a
        // button. Past this check dockUI is therefore not null, which the code below depends on.
        if (!officer || dockUI == nullptr) {
            ShowWarning();
            return;
        }
    }
    if (moving && unitDock != nullptr) {
        _card.SetUnHighlighted();
        // Started and finalized in one go, so the unit has left its old dock before listeners are
        // told of the new one.
        unitDock->StartUndeploying();
        unitDock->FinalizeUndeploying();
    }
    // Kept in a local because Hide clears dockUI, and the calls below may lead to Hide through the
    // dock's deployability event.
    DockUI* button = dockUI;
    button->RefreshShowingCandidateVisibility(false);
    if (moving) {
        OnCandidateSelectedForDock.Raise(unit, *button);
    } else {
        button->SendEvent("cancelCandidatesChoiceToDeployed");
    }
    // Harmless if the panel has already been hidden on the way, as Hide then returns at once.
    Hide(0.5f);
}

void DeployableCandidatesPanelUI::Update() {
    // A negative time means that no warning is running, so the warning is switched off once per
    // showing.
    if (warningUntil >= 0.0 && Engine::Time::UnscaledTime() >= warningUntil) {
        warningUntil = -1.0;
        if (warning != nullptr) warning->SetActive(false);
    }
}

void DeployableCandidatesPanelUI::OnDestroy() {
    if (blockingPicker) BlocksRaycasts(false);
    // The tween callbacks capture this panel and would run on a destroyed object if the sequence
    // went on.
    panelAnimation.Kill(false);
    cardSubscriptions.clear();
    deployabilitySubscription.Reset();
}

}  // namespace Velmora::Fight
