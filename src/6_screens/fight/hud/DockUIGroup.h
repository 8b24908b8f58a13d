#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector2.h"

#include "2_rules/playerstatus/DockType.h"

#include <memory>
#include <vector>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::PlayerStatus {
class BattleshipState;
}

namespace Velmora::Fight {

class AbstractDeployable;
class DeployableCandidatesPanelUI;
class Dock;
class DockUI;
class IDock;
class IHudFightView;

// The buttons of one battleship's squadron docks or weapon docks in a column, with their hotkey
// labels beside them, sized for the most docks the battleship can have. It relays its buttons'
// hover changes and its docks' unit changes to the HUD root.
class DockUIGroup : public Engine::ComponentOf<DockUIGroup> {
public:
    static constexpr float MINIMUM_DOCK_CONTAINER_HEIGHT = 48.0f;
    static constexpr float CONTAINER_LINE_WIDTH = 2.0f;
    static constexpr float MINIMUM_GROUP_HEIGHT = 100.0f;
    static constexpr float SPACING = 2.0f;
    static constexpr float HOTKEY_WIDTH = 8.0f;

    Engine::Event<DockUI&> OnDockHoveredChanged;
    Engine::Event<Dock&, AbstractDeployable*, AbstractDeployable*> OnDockDeployableChanged;

    DockUIGroup() = default;
    DockUIGroup(const DockUIGroup& _other) : ComponentOf<DockUIGroup>(_other) {}

    void Init(std::shared_ptr<PlayerStatus::BattleshipState> _battleship, IHudFightView* _fightView,
              DockType _docksType);
    // Drops the previous buttons and their subscriptions, then makes one button per dock.
    void AddDocks(const std::vector<std::shared_ptr<IDock>>& _docks,
                  DeployableCandidatesPanelUI* _candidatesPanelUI);
    void AddDock(const std::shared_ptr<Dock>& _dock, DeployableCandidatesPanelUI* _candidatesPanelUI);
    void SetCellSize(Engine::Vector2 _cellSize, bool _isCommandCenter);
    void ResizeDockContainer();
    void PrepareDocksForFight(IHudFightView* _fightView);
    void CleanAfterFight();

    bool HasDock() const { return !dockUIs.empty(); }
    DockUI* GetFirstAvailableDock() const;
    const std::vector<DockUI*>& DockUIs() const { return dockUIs; }
    DockType DocksType() const { return docksType; }
    // The height of the docks' container and of the whole group for `_count` docks.
    float ContainerHeight() const { return containerHeight; }
    float GroupHeight() const { return groupHeight; }
    void RefreshSize(int _count);

private:
    void Layout();

    std::shared_ptr<PlayerStatus::BattleshipState> battleship;
    IHudFightView* fightView = nullptr;
    DockType docksType = DockType::squadron;
    Engine::Vector2 cellSize{58.0f, 38.0f};
    bool hotkeysShown = true;
    float containerHeight = 0.0f;
    float groupHeight = 0.0f;
    std::vector<DockUI*> dockUIs;
    std::vector<Engine::GameObject*> hotkeyLabels;
    std::vector<Engine::Subscription> subscriptions;
    Engine::GameObject* docksParent = nullptr;
    Engine::GameObject* frame = nullptr;
};

}  // namespace Velmora::Fight
