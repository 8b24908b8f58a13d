#pragma once

#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/IBattleshipProp.h"
#include "1_foundation/definitions/ITeamed.h"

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
    // What a description reads of a system aboard: its first counter and its resale price. An
    // offered definition has neither.
    virtual int ParamInt1() const { return 0; }
    virtual int GetResalePrice() const { return 0; }
};

}  // namespace Velmora::PlayerStatus
