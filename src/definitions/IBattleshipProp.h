#pragma once

#include <string>

namespace Velmora {

class GenericDefinition;

// Something a battleship carries (a squadron or a weapon), as a definition or as a run-time state.
class IBattleshipProp {
public:
    virtual ~IBattleshipProp() = default;
    virtual const std::string& Id() const = 0;
    virtual const GenericDefinition* GetGenericDefinition() const = 0;
};

}  // namespace Velmora
