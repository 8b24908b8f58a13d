#pragma once

#include "playerstatus/AuxiliarySystemType.h"
#include "playerstatus/Team.h"

#include <string>

namespace Velmora {
class AuxiliarySystemDefinition;
class GenericDefinition;
}  // namespace Velmora

namespace Velmora::PlayerStatus {

// An auxiliary system as shops, outcomes and panels see it: either a system aboard a battleship
// or its definition offered as an item. Also answers the battleship-prop questions (id and
// definition) and the side.
class IAuxiliarySystem {
public:
    virtual ~IAuxiliarySystem() = default;

    virtual std::string I18nName() const = 0;
    // The description with its placeholders filled.
    virtual std::string I18nDescription() const = 0;
    virtual bool IsMutator() const = 0;
    virtual AuxiliarySystemType Type() const = 0;
    virtual const AuxiliarySystemDefinition* GetDefinition() const = 0;

    virtual const std::string& Id() const = 0;
    virtual const GenericDefinition* GetGenericDefinition() const = 0;
    virtual PlayerStatus::Team Team() const = 0;
};

}  // namespace Velmora::PlayerStatus
