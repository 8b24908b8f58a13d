#pragma once

#include "6_screens/fight/view/HcoSquadronShipViz.h"

#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class Animator;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

// The ship of a driller squadron (a frigate that rams): while its ram charges it turns towards the
// enemy battleship (the first fifth of the charge), flies to the battleship's driller anchor (the
// next two fifths) while its drill warms up, and launches the drill at three fifths; the charge's
// end sends it back to its formation. It also drills into the big asteroids on its way. A charge
// that finds no enemy top view to fly to keeps the ship in its formation. A driller removed alive
// after launching its drill goes as a wreck.
class HcoDrillerSquadronShipViz : public Engine::ComponentOf<HcoDrillerSquadronShipViz, HcoSquadronShipViz> {
public:
    static constexpr std::string_view TRIGGER_IDLE = "Drill_Idle";
    static constexpr std::string_view TRIGGER_ASTEROID = "Drill_Asteroid";
    static constexpr std::string_view TRIGGER_BATTLESHIP = "Drill_Battleship";
    static constexpr std::string_view WARMUP_STATE = "Driller_attack_anim_warmup";
    // The child of a battleship top view the drillers fly to; the view itself without one.
    static constexpr std::string_view DRILLER_ANCHOR = "DrillerAnchor";

    HcoDrillerSquadronShipViz() = default;
    HcoDrillerSquadronShipViz(const HcoDrillerSquadronShipViz& _other);

    // Template values.
    Engine::Animator* drillerAnimator = nullptr;
    std::vector<Engine::GameObject*> disableOnRemove;

    void Init(HcoSquadronViz& _squadronViz, Engine::Vector3 _offset, SquadronFormationType _formationType,
              std::shared_ptr<VisualPool> _pool) override;
    void Remove() override;

    bool DrillLaunched() const { return drillLaunched; }
    bool DrillIdle() const { return drillIdle; }
    // Whether the charge under way found where to fly.
    bool ChargeHasTarget() const { return chargeHasTarget; }
    Engine::Vector3 DrillerFinalPosition() const { return drillerFinalPosition; }
    // The animator triggers set, oldest first, and the warm-up's normalised time (-1 before any).
    const std::vector<std::string_view>& Triggers() const { return triggers; }
    float WarmupTime() const { return warmupTime; }

    // A new driller object under `_parent` with a hull of that size and its drill.
    static HcoDrillerSquadronShipViz& Create(Engine::GameObject& _parent, float _hullSize);

private:
    void SetTrigger(std::string_view _trigger);
    void CheckAsteroid();
    void OnRamStarted();
    void OnRamUpdated(float _timer, float _duration);
    void OnRamReset();

    Engine::Vector3 drillerInitialPosition;
    Engine::Vector3 drillerFinalPosition;
    Engine::Quaternion drillerInitialOrientation = Engine::Quaternion::Identity();
    Engine::Quaternion drillerFinalOrientation = Engine::Quaternion::Identity();
    bool drillLaunched = false;
    bool drillIdle = false;
    bool chargeHasTarget = false;
    float warmupTime = -1.0f;
    std::vector<std::string_view> triggers;
    Engine::VectorShapeRenderer* drill = nullptr;
    std::vector<Engine::Subscription> drillerSubscriptions;
};

}  // namespace Velmora::Fight
