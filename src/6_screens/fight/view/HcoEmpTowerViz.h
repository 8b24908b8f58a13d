#pragma once

#include "6_screens/fight/view/HcoSquadronShipViz.h"

#include "1_foundation/engine/Subscription.h"

#include <string_view>

namespace Velmora::Engine {
class Animator;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

class HcoEmpTower;

// The visual of a battleground EMP tower: a charge ring that follows the tower's pulse timer, a
// blast at each pulse and a death animation after which the charge no longer moves. On a unit that
// is not an EMP tower it is a plain ship visual.
class HcoEmpTowerViz : public Engine::ComponentOf<HcoEmpTowerViz, HcoSquadronShipViz> {
public:
    static constexpr std::string_view CHARGING_STATE = "Charging";
    static constexpr std::string_view DIE_STATE = "Die";

    HcoEmpTowerViz() = default;
    HcoEmpTowerViz(const HcoEmpTowerViz& _other)
        : Engine::ComponentOf<HcoEmpTowerViz, HcoSquadronShipViz>(_other) {}

    // Template values: the blast is copied under the visual's parent at each pulse (without one, a
    // ring is played there).
    const Engine::GameObject* empBlastPrefab = nullptr;
    Engine::Animator* animator = nullptr;

    HcoEmpTower* GetHcoEmpTower() const;
    bool Destroyed() const { return destroyed; }
    // The charge shown (0..1) and the pulses shown since the set-up.
    float ChargeShown() const { return chargeShown; }
    int BlastCount() const { return blastCount; }

    void Init(HcoSquadronViz& _squadronViz, Engine::Vector3 _offset, SquadronFormationType _formationType,
              std::shared_ptr<VisualPool> _pool) override;
    void Reset() override;
    void DestroyShip() override;

    // A new tower visual object under `_parent` with a hull of that size and its charge ring.
    static HcoEmpTowerViz& Create(Engine::GameObject& _parent, float _hullSize);

protected:
    void Update() override;

private:
    void OnEmpBlastedCb();

    bool destroyed = false;
    float chargeShown = 0.0f;
    int blastCount = 0;
    Engine::VectorShapeRenderer* chargeRing = nullptr;
    Engine::Subscription blastHook;
};

}  // namespace Velmora::Fight
