#pragma once

#include "1_foundation/definitions/GenericDefinition.h"
#include "1_foundation/definitions/JsonVector3.h"
#include "1_foundation/engine/AssetHandle.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class Material;
}

namespace Velmora::Space {

// The look of a sun or a planet shown behind a point of interest: the body's turn and size, its
// material (a small JSON asset under content/materials/stellar naming the shader and the colours
// the vector body is drawn with), the share of the system's back light it takes and an optional
// object replacing the whole body. The tags let system ambiances pick one by filter.
//
// The material is loaded once and shared by every body that shows the look, counted by users:
// the last release frees it. A request while the load is pending joins that load.
class StellarObjectAmbianceDefinition : public GenericDefinition {
public:
    using MaterialCallback = std::function<void(std::shared_ptr<Engine::Material>)>;

    std::string_view ClassName() const override { return "StellarObjectAmbianceDefinition"; }
    bool ShouldTestDatabasePresence() const override { return false; }

    Engine::Vector3 StellarObjectRotation() const { return stellarObjectRotation.value; }
    float StellarObjectLocalScale() const { return stellarObjectLocalScale; }
    const std::string& StellarObjectMaterialReference() const { return stellarObjectMaterialReference; }
    float BacklightIntensity() const { return backlightIntensity; }
    // The template id of the object replacing the body, or empty.
    const std::string& ReplacementPrefab() const { return replacementPrefab; }
    bool HasReplacementPrefab() const { return !replacementPrefab.empty(); }

    // Gives the material to `_callback` (at once when loaded, else when the load completes) and
    // counts one more user. A look without a material reference calls back with none, uncounted.
    void LoadMaterial(MaterialCallback _callback) const;
    // One user less; the last one frees the material. Without users it does nothing.
    void ReleaseMaterial() const;
    int MaterialRefCount() const { return refCount; }
    bool MaterialLoaded() const { return materialHandle.IsDone() && material != nullptr; }
    bool MaterialLoading() const { return materialHandle.IsValid() && !materialHandle.IsDone(); }

    // Builds a material from its JSON asset: "shader", then colour properties ("_Color" …) as
    // {"r","g","b","a"} records and float properties as numbers.
    static std::shared_ptr<Engine::Material> MaterialFromJson(const Engine::Json& _json, std::string _name);

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("stellarObjectRotation", stellarObjectRotation);
        _v("stellarObjectLocalScale", stellarObjectLocalScale);
        _v("stellarObjectMaterialReference", stellarObjectMaterialReference);
        _v("backlightIntensity", backlightIntensity);
        _v("replacementPrefab", replacementPrefab);
    }

private:
    void OnMaterialLoadedCb(std::shared_ptr<const Engine::Json> _json) const;

    JsonVector3 stellarObjectRotation;
    float stellarObjectLocalScale = 1.0f;
    std::string stellarObjectMaterialReference;
    float backlightIntensity = 1.0f;
    std::string replacementPrefab;

    // Load state: content is read-only except for this shared material and its users.
    mutable Engine::AssetHandle materialHandle;
    mutable std::shared_ptr<Engine::Material> material;
    mutable std::vector<MaterialCallback> waiting;
    mutable int refCount = 0;
};

}  // namespace Velmora::Space
