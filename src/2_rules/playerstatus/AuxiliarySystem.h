#pragma once

#include "1_foundation/definitions/IAuxiliarySystem.h"

#include "1_foundation/core/IUpdatable.h"
#include "2_rules/playerstatus/IAuxiliarySystemFightRules.h"

#include <memory>
#include <string>

namespace Velmora::PlayerStatus {

class BattleshipState;
class IBattleshipStateForFight;

// Base of every auxiliary system and faction mutator carried by a battleship. A system hooks into
// its battleship in Activate and out in Deactivate, and into a fight in InitForFight and out in
// CleanAfterFight; the base versions do nothing. The owning battleship state holds the system
// (through its list, or as its mutator) and outlives it.
class AuxiliarySystem : public IAuxiliarySystem, public IUpdatable {
public:
    AuxiliarySystem(AuxiliarySystemType _type, BattleshipState& _battleshipState, bool _isMutator);
    ~AuxiliarySystem() override;
    AuxiliarySystem(const AuxiliarySystem&) = delete;
    AuxiliarySystem& operator=(const AuxiliarySystem&) = delete;

    std::string I18nName() const override;
    std::string I18nDescription() const override;
    bool IsMutator() const override { return isMutator; }
    AuxiliarySystemType Type() const override { return type; }
    const AuxiliarySystemDefinition* GetDefinition() const override { return Definition(); }
    // The definition's id; empty when the content has no definition for the type.
    const std::string& Id() const override;
    const GenericDefinition* GetGenericDefinition() const override;
    // The owning battleship's side.
    PlayerStatus::Team Team() const override;

    // One frame step, as the owner's list or the owner itself steps it.
    void Update(float _deltaTime) override;
    // The type's name, for log messages.
    std::string ToString() const override;
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void InitForFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight);
    virtual void CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight);

    // The definition of the type, looked up at each call.
    const AuxiliarySystemDefinition* Definition() const;
    // Restores the saved parameter right after the system was rebuilt from a save.
    void Load(int _paramInt1) { paramInt1 = _paramInt1; }
    // This system's position, from 0, among the systems of its type in the owner's list.
    int GetTypeIndex() const;

    int ParamInt1() const override { return paramInt1; }
    void SetParamInt1(int _paramInt1) { paramInt1 = _paramInt1; }
    PlayerStatus::BattleshipState& BattleshipState() const { return battleshipState; }

    // The rules this system runs in the fight in progress, or null.
    IAuxiliarySystemFightRules* FightRules() const { return fightRules.get(); }

protected:
    // Asks the fight wrapper for this system's fight rules and starts them; the rules of an earlier
    // fight that was never cleaned end first.
    void StartFightRules(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight);
    void UpdateFightRules(float _deltaTime);
    // Ends the fight rules and drops them; nothing happens without any.
    void StopFightRules();

    bool isMutator = false;
    PlayerStatus::BattleshipState& battleshipState;

private:
    AuxiliarySystemType type;
    int paramInt1 = 0;
    std::unique_ptr<IAuxiliarySystemFightRules> fightRules;
};

}  // namespace Velmora::PlayerStatus
