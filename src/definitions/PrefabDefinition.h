#pragma once

#include "definitions/GenericDefinition.h"

#include <string>

namespace Velmora {

// A scene-object template by id: the layout held directly or the reference loaded on demand,
// with the sizes of its pool. Loading and pooling come with the scene-object templates.
class PrefabDefinition : public GenericDefinition {
public:
    std::string_view ClassName() const override { return "PrefabDefinition"; }

    const std::string& PrefabBase() const { return prefabBase; }
    const std::string& PrefabBaseReference() const { return prefabBaseReference; }
    int MaxPoolSize() const { return maxPoolSize; }
    int StartingPoolSize() const { return startingPoolSize; }
    // Whether the template is loaded on demand rather than held directly.
    bool IsAsync() const { return prefabBase.empty(); }

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("prefabBase", prefabBase);
        _v("prefabBaseReference", prefabBaseReference);
        _v("maxPoolSize", maxPoolSize);
        _v("startingPoolSize", startingPoolSize);
    }

private:
    std::string prefabBase;
    std::string prefabBaseReference;
    int maxPoolSize = 0;
    int startingPoolSize = 0;
};

}  // namespace Velmora
