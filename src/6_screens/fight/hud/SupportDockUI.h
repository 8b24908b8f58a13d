#pragma once

#include "1_foundation/ui/AbstractAttachable.h"

#include "1_foundation/definitions/BattleshipRoom.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {
class GameObject;
class UIImage;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

class BattleshipStateForFight;
class BattleshipStateUI;
class DeployableOfficer;
class Dock;
class DockUI;

// The widget of one support dock of a room: a dock button for the officer slot and, beside it, the
// officer's ability icon, or the critical-repair icon while the room is struck (or for an officer
// who speeds critical repairs up). The button slides between two positions on real time: to the
// critical place, to the normal place with the ability shown when the officer boosts the room, or
// midway with no icon.
class SupportDockUI : public UI::AbstractAttachable<Dock> {
public:
    static constexpr float NORMAL_X = 0.0f;
    static constexpr float CRITICAL_X = 40.0f;

    SupportDockUI() = default;
    SupportDockUI(const SupportDockUI& _other) : AbstractAttachable(_other) {}
    ~SupportDockUI() override;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<SupportDockUI>(*this);
    }

    // Makes the widget known to scene layouts as "SupportDockUI".
    static void Register();
    // Draws the button, icons and anchors under the widget's object (once).
    void Build();
    using AbstractAttachable::AttachTo;
    void AttachTo(std::shared_ptr<Dock> _dock, BattleshipStateUI* _battleshipStateUI,
                  PlayerStatus::BattleshipRoom _room);
    void OnEnterAbilityIcon();
    void OnExitAbilityIcon();

    DockUI& GetDockUI() const { return *dockUI; }
    Dock* GetDock() const { return AttachedObject().get(); }
    DeployableOfficer* Officer() const;
    // The fight battleship of the HUD battleship's side, when a battlefield and a HUD root exist.
    BattleshipStateForFight* FightBattleship() const;

    enum class Look { normal, deployed, critical };
    Look CurrentLook() const { return look; }
    float ButtonX() const;
    bool RepairIconShown() const;
    bool AbilityIconShown() const;
    const std::string& AbilityIconPath() const { return abilityIconPath; }
    const std::string& RepairIconPath() const { return repairIconPath; }

protected:
    void _Init() override;
    void _Refresh() override;
    void _Reset() override;

private:
    void UpdateOfficerAbility();
    void FollowOfficer();

    Engine::UIImage* repairIcon = nullptr;
    Engine::UIImage* abilityIcon = nullptr;
    Engine::UIImage* placeholder = nullptr;
    DockUI* dockUI = nullptr;
    Engine::SequenceHandle tweenSequence;
    BattleshipStateUI* battleshipStateUI = nullptr;
    PlayerStatus::BattleshipRoom room = PlayerStatus::BattleshipRoom::Hull;
    Look look = Look::normal;
    std::string abilityIconPath;
    std::string repairIconPath;
    std::vector<Engine::Subscription> dockSubscriptions;
    Engine::Subscription officerSubscription;
    Engine::Subscription hoverSubscription;
};

}  // namespace Velmora::Fight
