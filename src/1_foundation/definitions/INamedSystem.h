#pragma once

#include <string>

namespace Velmora::Navigation {

// A star system as the name generator sees it: a beacon's name reads its system's name.
class INamedSystem {
public:
    virtual ~INamedSystem() = default;
    virtual const std::string& Name() const = 0;
};

}  // namespace Velmora::Navigation
