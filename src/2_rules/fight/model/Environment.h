#pragma once

#include "2_rules/fight/model/FightObjectClass.h"
#include "2_rules/playerstatus/EnvironmentType.h"

#include "1_foundation/core/IRemovableUpdatable.h"
#include "1_foundation/core/UpdatableList.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/Timer.h"

#include <memory>
#include <string>
#include <string_view>

namespace Velmora {
class EnvironmentDefinition;
}

namespace Velmora::Fight {

class HexCell;
class IncomingDanger;

// A hostile environment (meteor shower, electromagnetic storm, space instability) that strikes the
// battlefield on a random timer. Each strike picks a centre cell, lays the definition's shape of
// cells around it and announces an incoming danger on every valid cell; a cell already threatened,
// already holding the hazard, or (within the definition's delay since the last strike centred on it)
// holding a battleship part is skipped. Its first update makes the opening strikes.
class Environment : public IRemovableUpdatable, public IFightObject {
public:
    // The danger and the view template that shows its warning.
    Engine::Event<const std::shared_ptr<IncomingDanger>&, const std::string&> OnIncomingDangerCreated;

    // Without a definition the environment reports it and never strikes.
    Environment(EnvironmentType _type, std::shared_ptr<const EnvironmentDefinition> _definition);
    ~Environment() override;

    static const FightObjectClass& StaticClass();
    const FightObjectClass& ObjectClass() const override { return StaticClass(); }
    // The tag filter that picks the definition of a type, "type=Meteor" for example.
    static std::string EnvironmentTypeToDefFilter(EnvironmentType _type);

    void Update(float _deltaTime) override;
    Engine::Event<IRemovableUpdatable&>& OnRemove() override { return onRemove; }
    bool ShouldBeRemoved() const override { return false; }
    void CleanUponRemoval() override { incomingDangers.Clear(); }

    void Initialize();
    void Act();
    bool IsCellValid(const HexCell* _cell) const;
    void SelectedCell(const HexCell& _centre);
    const UpdatableList& IncomingDangers() const { return incomingDangers; }
    EnvironmentType Type() const { return type; }
    float TimeSinceHitBsPlayer() const { return timeSinceHitBsPlayer; }
    float TimeSinceHitBsEnemy() const { return timeSinceHitBsEnemy; }
    // The environment's definition, or null when it was made without one.
    const EnvironmentDefinition* Definition() const { return environmentDefinition.get(); }

private:
    void ResetTimerDuration();

    Engine::Event<IRemovableUpdatable&> onRemove;
    EnvironmentType type;
    Tools::SeededRandomizer randomizer;
    UpdatableList incomingDangers;
    Tools::Timer timer;
    bool initialized = false;
    float timeSinceHitBsEnemy = 100.0f;
    float timeSinceHitBsPlayer = 100.0f;
    std::shared_ptr<const EnvironmentDefinition> environmentDefinition;
    Engine::Subscription timerSubscription;
};

}  // namespace Velmora::Fight
