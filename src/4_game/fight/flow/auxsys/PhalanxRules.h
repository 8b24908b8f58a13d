#pragma once

#include "2_rules/fight/model/IDamageSource.h"
#include "4_game/fight/flow/auxsys/AuxiliarySystemFightRules.h"

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Subscription.h"

#include <array>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Velmora::Fight {

// The phalanx's formations, refreshed every frame. A lone melee squadron of the mutator's side that
// no enemy engages fires faster (the snake). Squadrons of its side that stand still side by side
// (the tortoise) split the hits that squadron shots deal to one of them in equal parts with the
// others next to it, never bringing a sharer below 1 life. The rules are the source of the damage
// they hand on, which is therefore never shared again.
class PhalanxRules : public AuxiliarySystemFightRules, public IDamageSource {
public:
    static constexpr std::string_view MUTATORPHALANX_MODIFIER_KEY = "MutatorPhalanx";
    static constexpr std::string_view SNAKE_MODIFIER_SUBKEY = "MutatorPhalanxSnake";
    static constexpr std::string_view TORTOISE_MODIFIER_SUBKEY = "MutatorPhalanxTortoise";
    static constexpr int MAX_SHARE_PASSES = 21;

    // (unit hit, sharer, share) just before the sharer takes its share.
    Engine::Event<HexCellObject&, HexCellObject&, float> OnDamageShared;
    // The unit's formation may have changed: raised on every refresh that clears a tortoise mark,
    // also for a unit that had none, when one is set, and for every marked unit when the fight is cleaned.
    Engine::Event<HexCellObject&> OnTortoiseChanged;

    using AuxiliarySystemFightRules::AuxiliarySystemFightRules;

    // The unit or one of its weapons carries a phalanx mark from that source (any source for null).
    static bool HasTortoiseModifier(const HexCellObject& _unit, const void* _source);

    void UpdateBonusOn(HexCellObject& _unit);
    // One pass of the split: the hit unit (last) and the sharers still at the highest share each
    // take an equal part; a sharer capped at 1 life leaves the rest, which is returned.
    float ComputeSharedDamages(float _damageToShare, float& _maxDamages, std::vector<float>& _damages,
                               const std::vector<HexCellObject*>& _sharers) const;

    // The shared damage pierces no armour, is never buffered and carries no heat.
    bool IsAbleToPierceArmor() const override { return false; }
    bool NoFieldDamage() const override { return false; }
    bool NoBuffer() const override { return true; }
    float HeatFactor() const override { return 0.0f; }
    float HeatAdditional() const override { return 0.0f; }
    bool ForceShieldBlast() const override { return false; }

protected:
    void OnInitForFight() override {}
    void OnUpdate(float _deltaTime) override;
    void OnCleanAfterFight() override;

private:
    struct Tortoise {
        std::weak_ptr<HexCellObject> unit;
        std::array<Engine::Subscription, 2> subscriptions;
    };

    void AddSneakyBonusTo(HexCellObject& _unit);
    void RemoveSneakyBonusTo(HexCellObject& _unit);
    void AddTortoise(HexCellObject& _unit);
    void RemoveTortoise(HexCellObject& _unit);
    void OnTakingDamagesTortoiseCb(HexCellObject& _hit, float _damage, const IDamageSource* _source);

    std::unordered_map<const HexCellObject*, Tortoise> tortoises;
};

}  // namespace Velmora::Fight
