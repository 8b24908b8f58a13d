#pragma once

#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/save/SerializableAuxSysState.h"

#include "1_foundation/core/UpdatableList.h"
#include "1_foundation/engine/Subscription.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::PlayerStatus {

class BattleshipState;
class IBattleshipStateForFight;

// The ordinary auxiliary systems of one battleship (its mutator is held apart), in the order they
// were added, and the registry that builds a system from its type. As an updatable list it steps
// them once per frame and holds back changes asked for during a pass until the pass ends. Every
// entry is an AuxiliarySystem; the list shares them with whoever else holds one.
class AuxiliarySystemsList : public UpdatableList {
public:
    AuxiliarySystemsList();

    // A new system of the class registered for the type, owned by `_bsState`; nothing, with a
    // report, for a type that has no class.
    static std::shared_ptr<AuxiliarySystem> CreateAuxiliarySystem(AuxiliarySystemType _auxiliarySystemType,
                                                                  BattleshipState& _bsState);
    // The same by definition id: the definition's type chooses the class.
    static std::shared_ptr<AuxiliarySystem> CreateAuxiliarySystem(std::string_view _auxiliarySystemType,
                                                                  BattleshipState& _bsState);

    // Creates, adds and activates a system; returns it, or nothing when none could be created.
    std::shared_ptr<AuxiliarySystem> AddAuxiliarySystem(BattleshipState& _bsState,
                                                        AuxiliarySystemType _typeToAdd);
    std::shared_ptr<AuxiliarySystem> AddAuxiliarySystem(BattleshipState& _bsState,
                                                        std::string_view _typeToAdd);
    void AddAuxiliarySystemsFromDefinitionIds(BattleshipState& _bsState,
                                              std::span<const std::string> _initalSystemsToAdd);
    // Deactivates and drops the most recently added system of the type; false when none has it.
    bool TryRemoveAuxiliarySystem(AuxiliarySystemType _typeToRemove);
    // Deactivates and drops every system, the last first.
    void RemoveAllAuxiliarySystems();

    bool Has(AuxiliarySystemType _type) const;
    bool Contains(AuxiliarySystemType _auxiliarySystemType) const { return Has(_auxiliarySystemType); }
    using UpdatableList::Contains;
    // The first system of the type in list order, or nothing.
    std::shared_ptr<AuxiliarySystem> GetFirstOfType(AuxiliarySystemType _type) const;
    // The system at a position of the contents.
    std::shared_ptr<AuxiliarySystem> GetAuxiliarySystemAt(int _index) const;

    void ActivateAll(BattleshipState& _bsState);
    void DeactivateAll();
    // Remembers the fight wrapper, then hooks every system into the fight.
    void InitForFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight);
    // Unhooks every system from the fight given to InitForFight.
    void CleanAfterFight();

    std::vector<SerializableAuxSysState> ToSerializableData() const;
    // A tag filter that excludes the types owned that cannot stack ("!Boomer && !Opportunist"),
    // or the empty text when there are none.
    std::string ToAntiDuplicateFilterString() const;

    // The system of an entry (nothing for an entry that is not a system).
    static AuxiliarySystem* AsSystem(const Entry& _entry);

private:
    // The systems, in list order, as they are at the call.
    std::vector<std::shared_ptr<AuxiliarySystem>> Snapshot() const;
    bool IsLeaving(const AuxiliarySystem* _system) const;
    // Deactivates a system and asks the list to drop it.
    void DeactivateAndRemove(const std::shared_ptr<AuxiliarySystem>& _system);

    std::weak_ptr<IBattleshipStateForFight> battleshipForFight;
    // Systems already deactivated and asked to leave during the pass under way; each goes from
    // here as it actually leaves.
    std::vector<const AuxiliarySystem*> leaving;
    Engine::Subscription leavingSubscription;
};

}  // namespace Velmora::PlayerStatus
