#pragma once

#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/tools/AbstractObjectModifier.h"

#include <optional>
#include <vector>

namespace Velmora::Tools {

// Names components that the content build strips on some platforms. The game itself never
// removes anything: at run time the component is inert.
class ObjectRemover : public Engine::ComponentOf<ObjectRemover, AbstractObjectModifier> {
public:
    std::optional<std::vector<Engine::ObjectHandle<Engine::Component>>> componentsToRemove;

    const std::optional<std::vector<Engine::ObjectHandle<Engine::Component>>>& ComponentsToRemove() const {
        return componentsToRemove;
    }
    bool ConsiderPlatformSubCategories() const override { return false; }
    void Reset() override {
        AbstractObjectModifier::Reset();
        componentsToRemove.reset();
    }
};

}  // namespace Velmora::Tools
