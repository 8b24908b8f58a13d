#pragma once

#include "playerstatus/AuxiliarySystemType.h"
#include "playerstatus/IBattleshipProp.h"
#include "playerstatus/ITeamed.h"

#include <string>

namespace Velmora {
class AuxiliarySystemDefinition;
}

namespace Velmora::PlayerStatus {

// An auxiliary system as shops, outcomes and panels see it: either a system aboard a battleship
// or its definition offered as an item. As a battleship prop it also answers its id and
// definition, and as a teamed object its side.
class IAuxiliarySystem : public IBattleshipProp, public ITeamed {
public:
    virtual std::string I18nName() const = 0;
    // The description with its placeholders filled.
    virtual std::string I18nDescription() const = 0;
    virtual bool IsMutator() const = 0;
    virtual AuxiliarySystemType Type() const = 0;
    virtual const AuxiliarySystemDefinition* GetDefinition() const = 0;
};

}  // namespace Velmora::PlayerStatus
