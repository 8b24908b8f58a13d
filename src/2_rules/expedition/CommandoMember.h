#pragma once

#include "2_rules/expedition/ExpeditionTypes.h"
#include "2_rules/playerstatus/IHurtable.h"

#include <string>

namespace Velmora::Expedition {

// A commando of an expedition team: two points of life, injured at one, out of combat at none.
class CommandoMember : public IHurtable {
public:
    static constexpr float COMMANDO_MAX_LIFE = 2.0f;

    explicit CommandoMember(std::string _name) : name(std::move(_name)) {}
    CommandoMember(const CommandoMember&) = delete;
    CommandoMember& operator=(const CommandoMember&) = delete;

    Engine::Event<IHurtable&>& OnHealthChanged() override { return onHealthChanged; }
    float Life() const override { return life; }
    float MaxLife() const override { return maxLife; }
    std::string Name() const override { return name; }
    // Life down by the amount, without a floor; raises OnHealthChanged.
    void DealDamages(int _amount) override;
    HurtableStatus Status() const;

private:
    Engine::Event<IHurtable&> onHealthChanged;
    std::string name;
    float life = COMMANDO_MAX_LIFE;
    float maxLife = COMMANDO_MAX_LIFE;
};

}  // namespace Velmora::Expedition
