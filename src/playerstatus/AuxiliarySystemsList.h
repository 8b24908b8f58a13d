#pragma once

#include "playerstatus/AuxiliarySystem.h"
#include "playerstatus/AuxiliarySystemType.h"
#include "playerstatus/SerializableAuxSysState.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::PlayerStatus {

class BattleshipState;
class IBattleshipStateForFight;

// The ordinary auxiliary systems of one battleship (its mutator is held apart), in the order they
// were added, and the registry that builds a system from its type. The list owns its systems and
// steps them once per frame; additions and removals asked for while it steps them are held back
// and applied, additions first, when the pass ends.
class AuxiliarySystemsList {
public:
    using Entries = std::vector<std::shared_ptr<AuxiliarySystem>>;

    AuxiliarySystemsList() = default;
    AuxiliarySystemsList(const AuxiliarySystemsList&) = delete;
    AuxiliarySystemsList& operator=(const AuxiliarySystemsList&) = delete;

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
    // The first system of the type in list order, or nothing.
    std::shared_ptr<AuxiliarySystem> GetFirstOfType(AuxiliarySystemType _type) const;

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

    // --- Contents and stepping

    // Appends a system (held back during a pass).
    void Add(std::shared_ptr<AuxiliarySystem> _system);
    // Drops a system (held back during a pass); reports and does nothing when it is not listed.
    void Remove(const AuxiliarySystem& _system);
    // Steps every system once.
    void Update(float _deltaTime);

    int Count() const { return static_cast<int>(systems.size()); }
    bool Empty() const { return systems.empty(); }
    const std::shared_ptr<AuxiliarySystem>& GetAt(int _index) const {
        return systems.at(static_cast<std::size_t>(_index));
    }
    Entries::const_iterator begin() const { return systems.begin(); }
    Entries::const_iterator end() const { return systems.end(); }

private:
    bool IsPendingRemoval(const AuxiliarySystem* _system) const;
    void ApplyPendingChanges();

    Entries systems;
    Entries systemsToAdd;
    std::vector<const AuxiliarySystem*> systemsToRemove;
    bool beingUpdated = false;
    std::weak_ptr<IBattleshipStateForFight> battleshipForFight;
};

}  // namespace Velmora::PlayerStatus
