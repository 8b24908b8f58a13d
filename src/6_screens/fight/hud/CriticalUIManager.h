#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/TweenHandle.h"

#include "1_foundation/definitions/Team.h"

#include <array>
#include <deque>
#include <memory>
#include <vector>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Fight {

class BattleshipStateForFight;
class CriticalEffect;
class PlayerCriticalEffectUI;
class RoomUI;

// Watches one battleship in a fight for its critical effects: it keeps a widget per room and
// critical type beside the HUD's room widgets, queues the criticals that arrive and plays the
// matching widget's appearing animation at most once every half second of real time (so they
// still appear one by one while the fight is paused), and shows a critical sign while the
// battleship has any critical.
class CriticalUIManager : public Engine::ComponentOf<CriticalUIManager> {
public:
    static constexpr double DELAY_BETWEEN_CRITICUI_APPARITION = 0.5;

    CriticalUIManager() = default;
    CriticalUIManager(const CriticalUIManager& _other) : ComponentOf<CriticalUIManager>(_other) {}
    ~CriticalUIManager() override;

    // Makes the widgets: one per critical type in each room widget's critical holder.
    void BuildWidgets(const std::array<RoomUI*, 3>& _rooms);
    void Init(std::shared_ptr<BattleshipStateForFight> _battleship);
    void CleanAfterFight();
    // Has the battleship take a random critical effect (the debug layer's "Add critical" rows).
    void AddCritical();

    const std::vector<PlayerCriticalEffectUI*>& Widgets() const { return widgets; }
    PlayerCriticalEffectUI* WidgetFor(const CriticalEffect& _effect) const;
    std::size_t QueuedCount() const { return queued.size(); }
    int AppearancesStarted() const { return appearancesStarted; }
    bool CriticalSignShown() const;
    PlayerStatus::Team Team() const { return team; }

protected:
    void Update() override;

private:
    void OnCriticalAddedCb(CriticalEffect& _effect);
    void OnCriticalRemovedCb();
    void Unsubscribe();

    std::weak_ptr<BattleshipStateForFight> battleship;
    PlayerStatus::Team team = PlayerStatus::Team::none;
    std::deque<std::weak_ptr<CriticalEffect>> queued;
    std::vector<Engine::TweenHandle> appearing;
    double lastAppearingStartedAt = -1.0;
    int appearancesStarted = 0;
    std::array<Engine::Subscription, 2> subscriptions;
    std::vector<PlayerCriticalEffectUI*> widgets;
    Engine::GameObject* criticalSign = nullptr;
};

}  // namespace Velmora::Fight
