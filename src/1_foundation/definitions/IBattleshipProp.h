#pragma once

#include <string>

namespace Velmora {

class GenericDefinition;

// Anything a battleship can hold: unit states and auxiliary systems.
class IBattleshipProp {
public:
    virtual ~IBattleshipProp() = default;

    virtual const std::string& Id() const = 0;
    // The definition record of the prop, or null.
    virtual const GenericDefinition* GetGenericDefinition() const = 0;
};

}  // namespace Velmora
