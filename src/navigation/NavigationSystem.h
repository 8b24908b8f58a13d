#pragma once

#include <string>

namespace Velmora::Navigation {

// A star system of the sector map. For now it only carries the display name that generated names
// of its points of interest refer to.
class NavigationSystem {
public:
    NavigationSystem() = default;
    explicit NavigationSystem(std::string _name) : name(std::move(_name)) {}

    const std::string& Name() const { return name; }
    void SetName(std::string _name) { name = std::move(_name); }

private:
    std::string name;
};

}  // namespace Velmora::Navigation
