/*
 * Keeps a column of dock buttons and a parallel list of hotkey labels in step, and sizes the panel
 * around them. Init must run first because it builds the frame that AddDock puts its widgets in;
 * AddDocks then rebuilds the column, and each AddDock ends in Layout, which places the rows. The
 * container's height comes from RefreshSize, while cell positions come from Layout, so a change of
 * cell size or dock count may need both. Buttons are registered with the fight view while one is
 * set; PrepareDocksForFight and CleanAfterFight attach and detach the view around a fight without
 * rebuilding the buttons.
 */
#include "6_screens/fight/hud/DockUIGroup.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/DockUI.h"
#include "6_screens/fight/hud/IHudFightView.h"

#include "4_game/fight/flow/Dock.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/InputManager.h"
#include "2_rules/playerstatus/BattleshipState.h"

#include <algorithm>

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

void DockUIGroup::Init(std::shared_ptr<PlayerStatus::BattleshipState> _battleship, IHudFightView* _fightView,
                       DockType _docksType) {
    battleship = std::move(_battleship);
    fightView = _fightView;
    docksType = _docksType;
    // The frame is built once, so a second Init for another battleship or dock type reuses it and
    // only swaps the data above.
    if (frame == nullptr) {
        frame = &WidgetKit::Rect(gameObject(), "DocksTopHolder", {0, 1}, {0, 1}, {0, 0}, {0, 0}, {0, 1});
        WidgetKit::Image(WidgetKit::Fill(*frame, "Line"), Palette::BORDER);
        WidgetKit::Image(WidgetKit::Fill(*frame, "Back", CONTAINER_LINE_WIDTH / 2.0f), Palette::PANEL);
        docksParent = &WidgetKit::Rect(*frame, "Docks", {0, 1}, {0, 1}, {0, 0}, {0, 0}, {0, 1});
    }
    // Labels left from an earlier Init stay hidden until Layout shows them again or AddDocks
    // destroys them.
    for (Engine::GameObject* label : hotkeyLabels) label->SetActive(false);
}

void DockUIGroup::AddDocks(const std::vector<std::shared_ptr<IDock>>& _docks,
                           DeployableCandidatesPanelUI* _candidatesPanelUI) {
    // Subscriptions go first: the hover handlers hold references to the buttons destroyed just
    // below.
    subscriptions.clear();
    for (DockUI* dockUI : dockUIs) {
        // Unregistering comes before Destroy, so the view is told to let go of the button while it
        // still exists.
        if (fightView != nullptr) fightView->UnregisterDockUI(*dockUI);
        dockUI->Reset();
        dockUI->gameObject().SetActive(false);
        Engine::EngineObject::Destroy(dockUI->gameObject());
    }
    dockUIs.clear();
    for (Engine::GameObject* label : hotkeyLabels) Engine::EngineObject::Destroy(*label);
    hotkeyLabels.clear();
    RefreshSize(static_cast<int>(_docks.size()));
    for (const std::shared_ptr<IDock>& dock : _docks) {
        // A dock that is not a Dock gets no button, yet it was counted in the size above.
        if (auto fightDock = std::dynamic_pointer_cast<Dock>(dock)) AddDock(fightDock, _candidatesPanelUI);
    }
    // An empty list leaves the group's visibility as it was; this line can show the group but
    // never hides it.
    gameObject().SetActive(!_docks.empty() || gameObject().ActiveSelf());
}

void DockUIGroup::AddDock(const std::shared_ptr<Dock>& _dock,
                          DeployableCandidatesPanelUI* _candidatesPanelUI) {
    // The index is the number of buttons so far, so it doubles as the row in Layout and as the
    // source of the hotkey number.
    const int index = static_cast<int>(dockUIs.size());
    DockUI& dockUI = DockUI::Create(*docksParent, "Dock");
    subscriptions.push_back(dockUI.OnHoveredChanged().Subscribe(
        [this, &dockUI](UI::IHoverable&) { OnDockHoveredChanged.Raise(dockUI); }));
    subscriptions.push_back(_dock->OnDeployableChanged.Subscribe(
        [this](Dock& _changed, AbstractDeployable* _previous, AbstractDeployable* _current) {
            OnDockDeployableChanged.Raise(_changed, _previous, _current);
        }));
    Engine::GameObject& label =
        WidgetKit::Rect(*frame, "Hotkey", {0, 1}, {0, 1}, {HOTKEY_WIDTH + 4, cellSize.y}, {}, {0, 1});
    // The key the tooltips and the cell markers give: one source for all of them.
    const auto kind = docksType == DockType::weapon ? UI::InputManager::DockKind::Weapon
                                                    : UI::InputManager::DockKind::Squadron;
    WidgetKit::Text(label, std::to_string(UI::InputManager::GetDockHotKeyIndexFromDock(kind, index)), 14,
                    Palette::SECONDARY);
    // Both lists grow together, since Layout uses one index for the button and its label.
    hotkeyLabels.push_back(&label);
    dockUIs.push_back(&dockUI);
    dockUI.Init(_candidatesPanelUI, _dock, index, fightView);
    if (fightView != nullptr) fightView->RegisterDockUI(dockUI);
    Layout();
}

// Moves and resizes the cells only. The container keeps its height until RefreshSize runs again,
// for instance through ResizeDockContainer.
void DockUIGroup::SetCellSize(Engine::Vector2 _cellSize, bool _isCommandCenter) {
    cellSize = _cellSize;
    hotkeysShown = !_isCommandCenter;
    Layout();
}

void DockUIGroup::ResizeDockContainer() {
    RefreshSize(static_cast<int>(dockUIs.size()));
    Layout();
}

void DockUIGroup::RefreshSize(int _count) {
    int n = _count;
    // Room is kept for docks the battleship may still gain: with 2 docks and a maximum of 4, the
    // height is computed for 4. Without a battleship or definition, the given count stands.
    if (battleship && battleship->BattleshipDef() != nullptr) {
        const Fight::BattleshipDefinition& definition = *battleship->BattleshipDef();
        n = std::max(n, docksType == DockType::weapon ? definition.MaxWeaponDockCount()
                                                      : definition.MaxSquadronDockCount());
    }
    const float count = static_cast<float>(n);
    // There is one gap more than there are cells. Three cells 38 high give 114 + 8 + 4 = 126; a
    // single one gives 46, which is raised to 48, and the group then takes its own minimum of 100.
    containerHeight = std::max(MINIMUM_DOCK_CONTAINER_HEIGHT,
                               cellSize.y * count + SPACING * (count + 1.0f) + 2.0f * CONTAINER_LINE_WIDTH);
    groupHeight = std::max(containerHeight, MINIMUM_GROUP_HEIGHT);
    Engine::RectTransform& rect = WidgetKit::RectOf(gameObject());
    rect.SetSizeDelta({rect.SizeDelta().x, groupHeight});
    if (frame != nullptr)
        WidgetKit::RectOf(*frame).SetSizeDelta(
            {cellSize.x + HOTKEY_WIDTH + 2 * SPACING + 4, containerHeight});
}

void DockUIGroup::Layout() {
    if (frame == nullptr) return;
    const float left = hotkeysShown ? HOTKEY_WIDTH : 0.0f;
    for (std::size_t i = 0; i < dockUIs.size(); ++i) {
        // Rows run downwards from the top left, hence the negative y: with cells 38 high, the
        // first sits at -4 and the second at -44.
        const float y = -(CONTAINER_LINE_WIDTH + SPACING + static_cast<float>(i) * (cellSize.y + SPACING));
        Engine::RectTransform& rect = WidgetKit::RectOf(dockUIs[i]->gameObject());
        rect.SetPivot({0, 1});
        rect.SetSizeDelta(cellSize);
        rect.SetAnchoredPosition({CONTAINER_LINE_WIDTH + SPACING + left, y});
        WidgetKit::RectOf(*hotkeyLabels[i]).SetAnchoredPosition({0, y});
        hotkeyLabels[i]->SetActive(hotkeysShown);
    }
}

// Buttons made while no view was set get registered here; a null view merely detaches them.
void DockUIGroup::PrepareDocksForFight(IHudFightView* _fightView) {
    fightView = _fightView;
    for (DockUI* dockUI : dockUIs) {
        dockUI->SetFightView(fightView);
        if (fightView != nullptr) fightView->RegisterDockUI(*dockUI);
    }
}

void DockUIGroup::CleanAfterFight() {
    for (DockUI* dockUI : dockUIs) {
        if (fightView != nullptr) fightView->UnregisterDockUI(*dockUI);
        dockUI->SetFightView(nullptr);
    }
    // Cleared after the loop, which still needs the view to unregister; a later AddDocks then
    // skips unregistering.
    fightView = nullptr;
}

// Falls back to the first button when no dock is free, so the result may be a dock that cannot
// deploy; it is null only for an empty group.
DockUI* DockUIGroup::GetFirstAvailableDock() const {
    for (DockUI* dockUI : dockUIs) {
        Dock* dock = dockUI->GetDock();
        if (dock != nullptr && dock->State() == DockState::undeployed && dock->CanDeploy()) return dockUI;
    }
    return dockUIs.empty() ? nullptr : dockUIs.front();
}

}  // namespace Velmora::Fight
