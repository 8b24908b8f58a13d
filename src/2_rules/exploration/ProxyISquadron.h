#pragma once

#include "1_foundation/definitions/IBattleshipProp.h"
#include "1_foundation/definitions/ISquadron.h"
#include "1_foundation/definitions/ITeamed.h"

#include "1_foundation/engine/Event.h"

namespace Velmora {

// A squadron the player does not own, shown through the squadron interface: the preview of a
// forged squadron or a squadron offered in a shop. It answers from its definition, or with plain
// values (tier 1, life 2, every rate 1) when it has none. Its life event is never raised.
class ProxyISquadron : public ISquadron, public IBattleshipProp, public PlayerStatus::ITeamed {
public:
    explicit ProxyISquadron(const Fight::SquadronDefinition* _definition, bool _wrecked = false)
        : definition(_definition), wrecked(_wrecked) {}

    bool HasDefinition() const { return definition != nullptr; }
    void SetWrecked(bool _wrecked) { wrecked = _wrecked; }

    // --- ISquadron
    Engine::Event<ISquadron&, float>& OnLifeChanged() override { return onLifeChanged; }
    Fight::SquadronType Type() const override;
    // The player battleship's wrecked-life factor (1 without one) times the definition's.
    float WreckedLife() const override;
    float Life() const override { return wrecked ? WreckedLife() : LifeMax(); }
    float LifeMax() const override;
    float Speed() const override;
    float SkirmishDamage() const override;
    float BaseSpeed() const override;
    float SkirmishDps() const override;
    float BaseSkirmishDps() const override;
    float RangedDps() const override;
    float BaseRangedDps() const override;
    float RangedDamage() const override;
    bool Wrecked() const override { return wrecked; }
    bool Healing() const override;
    bool IsBoosted() const override;
    bool IsDown() const override;
    bool IsDeactivated() const override;
    int Tier() const override;
    const Fight::SquadronDefinition* GetDefinition() const override { return definition; }
    Fight::HcoSquadron* GetHcoSquadron() const override;

    // --- IBattleshipProp, ITeamed
    const std::string& Id() const override;
    const GenericDefinition* GetGenericDefinition() const override;
    PlayerStatus::Team Team() const override;

private:
    Engine::Event<ISquadron&, float> onLifeChanged;
    const Fight::SquadronDefinition* definition = nullptr;
    bool wrecked = false;
};

}  // namespace Velmora
