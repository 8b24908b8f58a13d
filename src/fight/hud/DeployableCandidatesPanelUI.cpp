/*
 * Shows the units that can be put into a dock, as cards in a grid of hangar slots, and handles the
 * player's choice. Build and Init come first; Show then ties the panel to a dock button, fills the
 * slots and lays them out. Clicking a card leads to ChooseCandidate, which refuses with a warning,
 * moves the unit or cancels, and then hides the panel. The flag shownOrShowing keeps showing and
 * hiding in step with their events, while dockUI is set just between Show and Hide.
 */
#include "fight/hud/DeployableCandidatesPanelUI.h"

#include "fight/hud/DeployableCandidateUI.h"
#include "fight/hud/DockUI.h"
#include "fight/hud/HudColors.h"
#include "fight/hud/HudDraw.h"

#include "fight/flow/DeployableOfficer.h"
#include "fight/flow/DeployableSquadron.h"
#include "fight/flow/DeployableWeapon.h"
#include "fight/flow/Dock.h"
#include "fight/flow/FightDeployable.h"

#include "definitions/BattleshipDefinition.h"
#include "definitions/ColorsConfiguration.h"
#include "engine/EngineObject.h"
#include "engine/GameObject.h"
#include "engine/PlatformLog.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "playerstatus/BattleshipState.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Fight {

namespace {

// A unit that is no fight deployable, or a null one, has an empty name and therefore sorts first.
std::string DebugNameOf(const std::shared_ptr<AbstractDeployable>& _unit) {
    const auto* fight = dynamic_cast<const FightDeployable*>(_unit.get());
    return fight != nullptr ? fight->DebugName() : std::string();
}

// Squadron ordering compares just the end of the name: "Wing-012" gives "012", and a text of three
// characters or fewer is returned whole.
std::string LastThree(const std::string& _text) {
    return _text.size() > 3 ? _text.substr(_text.size() - 3) : _text;
}

}  // namespace

void DeployableCandidatesPanelUI::Build(std::string _title) {
    // The slot holder doubles as the mark that the panel is built, so a second call adds nothing.
    if (slotHolder != nullptr) return;
    Engine::GameObject& root = gameObject();
    HudDraw::Image(HudDraw::Fill(root, "Border"), HudColors::Border());
    HudDraw::Image(HudDraw::Fill(root, "Fill", 1.0f), HudColors::Panel());
    auto& title = HudDraw::Text(HudDraw::Rect(root, "Title", {0, 1}, {1, 1}, {-2 * MARGIN, 20}, {0, -13}),
                                _title, 14, HudColors::SecondaryText(), Engine::TextAlignment::Left);
    title.EditSettings().wrap = false;
    slotHolder = &HudDraw::Rect(root, "Slots", {0, 1}, {0, 1}, {0, 0}, {MARGIN, -TITLE_HEIGHT + 4}, {0, 1});
    warning = &HudDraw::Rect(root, "Warning", {0, 0}, {1, 0}, {0, 22}, {0, -14});
    HudDraw::Image(*warning, HudColors::WithAlpha(HudColors::Colors().DefaultDanger(), 0.9f));
    HudDraw::Text(*warning, "Cannot deploy here", 14, HudColors::Text());
    warning->SetActive(false);
}

void DeployableCandidatesPanelUI::Init(std::shared_ptr<PlayerStatus::BattleshipState> _battleship,
                                       DeployableType _deployableType) {
    battleship = std::move(_battleship);
    deployableType = _deployableType;
    // Hide returns early on a panel that is not shown. Claiming to be shown makes it run in full,
    // so the object is deactivated and listeners hear of it.
    shownOrShowing = true;
    Hide(0.0f);
    if (warning != nullptr) warning->SetActive(false);
}

void DeployableCandidatesPanelUI::Show(DockUI& _fromDockUI) {
    Clear();
    shownOrShowing = true;
    dockUI = &_fromDockUI;
    if (Dock* dock = _fromDockUI.GetDock()) {
        // The panel closes by itself when its dock stops accepting units while the choice is open.
        deployabilitySubscription = dock->OnDeployabilityChange.Subscribe([this](Dock& _dock) {
            if (!_dock.CanDeploy()) Hide(0.5f);
        });
    }
    // The dock button must be set by now, since the cards' room is derived from it. The event
    // comes last, so listeners find a filled and active panel.
    UpdateFromDock();
    gameObject().SetActive(true);
    OnShowingOrShown.Raise(*this);
}

void DeployableCandidatesPanelUI::Hide(float _duration) {
    (void)_duration;
    // Repeated calls stop here, which gives listeners one hidden event per showing.
    if (!shownOrShowing) return;
    shownOrShowing = false;
    deployabilitySubscription.Reset();
    dockUI = nullptr;
    gameObject().SetActive(false);
    OnHiddingOrHidden.Raise();
}

void DeployableCandidatesPanelUI::Toggle(DockUI* _refDockUI) {
    // A dock ready to deploy takes the press itself, even while the panel is open. Otherwise an
    // open panel closes, and a closed one opens for the given dock.
    if (_refDockUI != nullptr && _refDockUI->GetDock() != nullptr && _refDockUI->GetDock()->CanDeploy()) {
        _refDockUI->ClickLeft();
    } else if (shownOrShowing) {
        Hide(0.5f);
    } else if (_refDockUI != nullptr) {
        Show(*_refDockUI);
    }
}

void DeployableCandidatesPanelUI::Clear() {
    // Subscriptions go first, so no card can call back into the panel while the slots are being
    // destroyed.
    cardSubscriptions.clear();
    for (Engine::GameObject* slot : slots) {
        slot->SetActive(false);
        Engine::EngineObject::Destroy(*slot);
    }
    slots.clear();
    // These are plain pointers to components under the slots, so they must not outlive them.
    cards.clear();
}

void DeployableCandidatesPanelUI::UpdateFromDock() {
    Clear();
    // Without a battleship the panel stays empty, because the old slots are already cleared.
    if (!battleship) return;
    scratch.clear();
    const Fight::BattleshipDefinition* definition = battleship->BattleshipDef();
    switch (deployableType) {
        case DeployableType::officer:
            if (const auto* list = battleship->DeployableOfficers())
                scratch.assign(list->begin(), list->end());
            minHangarPlaces = battleship->MaxOfficerHangarCapacity();
            // Officers are laid out from a single row; weapons and squadrons start with as many
            // rows as the ship's maximum dock count, or 4 without a definition.
            dockGroupMaxGroup = 1;
            break;
        case DeployableType::weapon:
            if (const auto* list = battleship->DeployableWeapons())
                scratch.assign(list->begin(), list->end());
            minHangarPlaces = battleship->MaxWeaponsHangarCapacity();
            dockGroupMaxGroup = definition != nullptr ? definition->MaxWeaponDockCount() : 4;
            // The stable sort leaves units with equal names in the battleship's order, so cards do
            // not swap places between refreshes.
            std::stable_sort(scratch.begin(), scratch.end(), [](const auto& _a, const auto& _b) {
                return DebugNameOf(_a) < DebugNameOf(_b);
            });
            break;
        default:
            if (const auto* list = battleship->DeployableSquadrons())
                scratch.assign(list->begin(), list->end());
            minHangarPlaces = battleship->MaxSquadronsHangarCapacity();
            dockGroupMaxGroup = definition != nullptr ? definition->MaxSquadronDockCount() : 4;
            std::stable_sort(scratch.begin(), scratch.end(), [](const auto& _a, const auto& _b) {
                const auto* a = dynamic_cast<const DeployableSquadron*>(_a.get());
                const auto* b = dynamic_cast<const DeployableSquadron*>(_b.get());
                // Type comes first, then the last three characters of the name: within one type, a
                // name ending in "002" precedes one ending in "010".
                if (a != nullptr && b != nullptr && a->Type() != b->Type()) return a->Type() < b->Type();
                return LastThree(DebugNameOf(_a)) < LastThree(DebugNameOf(_b));
            });
            break;
    }
    // The row count later divides, so it must not be zero.
    dockGroupMaxGroup = std::max(1, dockGroupMaxGroup);
    const int unitCount = static_cast<int>(scratch.size());
    // A stub ship shows no spare places: 3 units with a capacity of 6 give 3 slots, where another
    // ship would show 6.
    if (definition != nullptr && definition->IsStub()) minHangarPlaces = std::min(minHangarPlaces, unitCount);
    // Units beyond the capacity still get a slot, and spare capacity shows as empty places: 2
    // units with 5 places make 5 slots.
    const int slotCount = std::max(unitCount, minHangarPlaces);
    std::optional<PlayerStatus::BattleshipRoom> room;
    if (dockUI != nullptr && dockUI->GetDock() != nullptr) {
        const DockType type = dockUI->GetDock()->GetDockType();
        // Dock types not named here count as squadron docks. Without a dock the room stays empty,
        // and the cards are told so.
        room = type == DockType::weapon || type == DockType::supportWeapon
                   ? PlayerStatus::BattleshipRoom::Weapons
               : type == DockType::supportHull ? PlayerStatus::BattleshipRoom::Hull
                                               : PlayerStatus::BattleshipRoom::Squadrons;
    }
    for (int i = 0; i < slotCount; ++i) {
        Engine::GameObject& slot = HudDraw::Rect(*slotHolder, "Slot" + std::to_string(i), {0, 1}, {0, 1},
                                                 {CELL_WIDTH, CELL_HEIGHT}, {}, {0, 1});
        HudDraw::Image(HudDraw::Fill(slot, "Place"), HudColors::WithAlpha(HudColors::Border(), 0.45f));
        slots.push_back(&slot);
        // Slots past the last unit keep their background but get no card.
        if (i >= unitCount) continue;
        Engine::GameObject& cardObject = HudDraw::Fill(slot, "DockCandidate: " + DebugNameOf(scratch[i]));
        auto& card = cardObject.AddComponent<DeployableCandidateUI>();
        card.Build();
        card.Init(scratch[i], nullptr, room);
        cards.push_back(&card);
        cardSubscriptions.push_back(card.OnCandidateMainAction.Subscribe(
            [this](DeployableCandidateUI& _card) { ChooseCandidate(_card); }));
        cardSubscriptions.push_back(card.OnHighlightedStateChanged.Subscribe(
            [this](DeployableCandidateUI& _card) { OnCandidateHoveredChanged.Raise(_card); }));
        cardSubscriptions.push_back(
            card.OnCandidateShouldBeRemoved.Subscribe([this](DeployableCandidateUI& _card) {
                const auto it = std::find(cards.begin(), cards.end(), &_card);
                // The entry is set to null instead of erased, so the other cards keep their
                // positions in the list. Code that walks the cards must therefore expect null.
                if (it != cards.end()) *it = nullptr;
                _card.gameObject().SetActive(false);
            }));
    }
    // The scratch list is a member; emptying it releases its shared hold on the units.
    scratch.clear();
    Layout();
}

DeployableCandidatesPanelUI::Sizes DeployableCandidatesPanelUI::ComputePanelSizes(int _slotCount,
                                                                                  int _minHangarPlaces,
                                                                                  int _rows,
                                                                                  float _initialWidth) {
    Sizes result;
    result.rows = std::max(1, _rows);
    const int places = std::max(_slotCount, _minHangarPlaces);
    // Division rounded up: 7 places in 2 rows give (7 + 1) / 2 = 4 columns. If that exceeds the
    // limit, rows are added one at a time until the columns fit.
    const auto columnsFor = [places](int _r) { return std::max(1, (places + _r - 1) / _r); };
    result.columns = columnsFor(result.rows);
    while (result.columns > MAX_COLUMNS) result.columns = columnsFor(++result.rows);
    const float c = static_cast<float>(result.columns);
    const float r = static_cast<float>(result.rows);
    // Gaps lie between cells, so there is one fewer than the cells: 3 columns take 3 widths, 2
    // spacings and the 2 outer margins.
    result.open = {CELL_WIDTH * c + SPACING * (c - 1.0f) + 2.0f * MARGIN,
                   CELL_HEIGHT * r + 4.0f * (r - 1.0f) + TITLE_HEIGHT};
    result.closed = {_initialWidth, 0.0f};
    return result;
}

void DeployableCandidatesPanelUI::Layout() {
    sizes = ComputePanelSizes(static_cast<int>(slots.size()), minHangarPlaces, dockGroupMaxGroup);
    // Slots fill each column top to bottom, then the next column.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // With 2 rows, slot 5 lands in column 2, row 1, both counted from 0. The row offset is
        // negative because y grows upwards from the top anchor.
        const int column = static_cast<int>(i) / sizes.rows;
        const int row = static_cast<int>(i) % sizes.rows;
        HudDraw::RectOf(*slots[i]).SetAnchoredPosition({static_cast<float>(column) * (CELL_WIDTH + SPACING),
                                                        -static_cast<float>(row) * (CELL_HEIGHT + 4.0f)});
    }
    Engine::RectTransform& rect = HudDraw::RectOf(gameObject());
    rect.sizeDelta = {sizes.open.x, sizes.open.y + 8.0f};
}

void DeployableCandidatesPanelUI::ShowWarning() {
    if (warning == nullptr) return;
    warning->SetActive(true);
    // Unscaled time lets the warning end after 1.5 seconds even when the game is slowed or paused.
    // Another refusal restarts the period.
    warningUntil = Engine::Time::UnscaledTime() + 1.5;
}

bool DeployableCandidatesPanelUI::WarningShown() const {
    return warning != nullptr && warning->ActiveSelf();
}

void DeployableCandidatesPanelUI::ChooseCandidate(DeployableCandidateUI& _card) {
    // Without a listener nobody would deploy the unit, so the method leaves before it is taken out
    // of its present dock.
    if (OnCandidateSelectedForDock.HandlerCount() == 0) {
        Engine::PlatformLog::Write(Engine::LogType::Warning, "Selected a candidate without listeners");
        return;
    }
    const std::shared_ptr<AbstractDeployable> unit = _card.DeployCandidateHandle();
    if (!unit) return;
    Dock* dock = dockUI != nullptr ? dockUI->GetDock() : nullptr;
    const auto* fight = dynamic_cast<const FightDeployable*>(unit.get());
    Dock* unitDock = fight != nullptr ? fight->LinkedFightDock() : nullptr;
    // False when the unit already sits in this dock, which turns the choice into a cancel further
    // down.
    const bool moving = dock != nullptr && unitDock != dock;
    const bool officer = dynamic_cast<const DeployableOfficer*>(unit.get()) != nullptr;
    if (dock == nullptr || !dock->CanDeploy() || !unit->CanDeploy()) {
        // An officer passes this refusal as long as there is a dock button; other units get the
        // warning. Past this point dockUI cannot be null.
        if (!officer || dockUI == nullptr) {
            ShowWarning();
            return;
        }
    }
    // A unit sitting in another dock is taken out in both steps at once, so it is free before
    // listeners are asked to deploy it here.
    if (moving && unitDock != nullptr) {
        _card.SetUnHighlighted();
        unitDock->StartUndeploying();
        unitDock->FinalizeUndeploying();
    }
    // The local copy outlives dockUI, which Hide clears, should a listener close the panel during
    // the event.
    DockUI* button = dockUI;
    button->RefreshShowingCandidateVisibility(false);
    if (moving) {
        OnCandidateSelectedForDock.Raise(unit, *button);
    } else {
        button->SendEvent("cancelCandidatesChoiceToDeployed");
    }
    Hide(0.5f);
}

void DeployableCandidatesPanelUI::Update() {
    // A negative time means that no warning is pending, and the reset to -1 makes this block run
    // once per warning.
    if (warningUntil >= 0.0 && Engine::Time::UnscaledTime() >= warningUntil) {
        warningUntil = -1.0;
        if (warning != nullptr) warning->SetActive(false);
    }
}

void DeployableCandidatesPanelUI::OnDestroy() {
    // The subscribed lambdas capture this panel, so they must be dropped before it goes away.
    cardSubscriptions.clear();
    deployabilitySubscription.Reset();
}

}  // namespace Velmora::Fight
