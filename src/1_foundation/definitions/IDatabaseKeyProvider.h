#pragma once

#include <string>
#include <vector>

namespace Velmora {

// Something that lists the ids it holds, for id pickers in content tools.
class IDatabaseKeyProvider {
public:
    virtual ~IDatabaseKeyProvider() = default;
    virtual const std::vector<std::string>& Keys() const = 0;
};

}  // namespace Velmora
