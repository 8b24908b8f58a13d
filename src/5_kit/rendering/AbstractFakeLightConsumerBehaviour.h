#pragma once

#include "1_foundation/engine/Bounds.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Vector4.h"
#include "5_kit/rendering/FakeLight.h"
#include "5_kit/rendering/MaterialPropertyBlockConsumer.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Velmora::Rendering {

class FakeLightConsumerProxy;

enum class LightSourcesDetectionStrategy : std::int32_t { ListedOnly = 0, ListedAndAuto = 1, AutoOnly = 2 };

// Base of the components that light a drawing with fake lights: each selection takes at most 10
// lights and writes them as three vector arrays for the shader (see FillBuffers). The listed
// lights come first, in list order; then, by the detection strategy, the registered lights that
// reach the consumer's volume, in priority groups (highest first) sorted by distance (nearest
// first). A consumer naming a proxy takes the proxy's selection instead.
//
// Layout fields (besides those of MaterialPropertyBlockConsumer): "consumerProxy" (path from the
// root of the consumer's tree), "boundingBoxProxy" (likewise, an object with a renderer),
// "disableBoundingBoxProxy", "boundingBoxIncludesChildren", "detectionStrategy" (0, 1, 2),
// "excludeOwnLights", "detectionStrategyLayerMask", "lightSources" (paths, likewise).
class AbstractFakeLightConsumerBehaviour : public MaterialPropertyBlockConsumer {
public:
    static constexpr int MAX_LIGHT_SOURCES = 10;
    static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;

    Engine::ObjectHandle<FakeLightConsumerProxy> serializedConsumerProxy;
    PropertyBlockTarget boundingBoxProxy;
    bool disableBoundingBoxProxy = true;
    bool boundingBoxIncludesChildren = false;

    AbstractFakeLightConsumerBehaviour() = default;
    AbstractFakeLightConsumerBehaviour(const AbstractFakeLightConsumerBehaviour& _other);

    void Read(Engine::FieldReader& _fields) override;

    void ConfigureDetectionStrategy(LightSourcesDetectionStrategy _strategy, bool _excludeOwnLights,
                                    std::uint32_t _layerMask);
    LightSourcesDetectionStrategy DetectionStrategy() const { return detectionStrategy; }
    bool ExcludeOwnLights() const { return excludeOwnLights; }
    std::uint32_t DetectionStrategyLayerMask() const { return detectionStrategyLayerMask; }

    // Appends unless already listed.
    void AddListedLight(FakeLight& _light);
    void RemoveListedLight(const FakeLight& _light);
    const std::vector<Engine::ObjectHandle<FakeLight>>& ListedLights() const { return lightSources; }

    virtual FakeLightConsumerProxy* ConsumerProxy();
    // Of the last consumer along the chain of proxies.
    int DetectedLightCount();
    std::span<const Engine::ObjectHandle<FakeLight>> DetectedLightSources();

    // Selects up to 10 lights and writes them to the three arrays (each of at least 10 entries):
    // positions and types, attenuations (point) or directions (directional), colours and
    // intensities. Returns how many were written.
    int FillBuffers(std::span<Engine::Vector4> _positionAndTypeBuffer,
                    std::span<Engine::Vector4> _attenuationOrDirectionBuffer,
                    std::span<Engine::Vector4> _colorAndIntensityBuffer, bool _includeDirectionalLights);

    // The consumer's volume this frame.
    Engine::Bounds BoundingBox();

    virtual void UpdateLights() = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void ResolvePaths();
    bool TryAddLight(FakeLight& _light, int _firstAutoIndex, std::span<Engine::Vector4> _positions,
                     std::span<Engine::Vector4> _second, std::span<Engine::Vector4> _colors,
                     bool _includeDirectional);
    bool IsOwnLight(const FakeLight& _light) const;

    LightSourcesDetectionStrategy detectionStrategy = LightSourcesDetectionStrategy::ListedOnly;
    bool excludeOwnLights = false;
    std::uint32_t detectionStrategyLayerMask = ALL_LAYERS;
    std::vector<Engine::ObjectHandle<FakeLight>> lightSources;
    int detectedLightCount = 0;
    std::array<Engine::ObjectHandle<FakeLight>, MAX_LIGHT_SOURCES> detectedLightSources;
    // The lights of the running selection, beside their handles, for the comparisons.
    std::array<FakeLight*, MAX_LIGHT_SOURCES> selected{};
    Engine::Bounds boundingBox;
    std::int64_t boundingBoxFrame = -1;
    // Paths from the layout, resolved on waking.
    std::string consumerProxyPath;
    std::string boundingBoxProxyPath;
    std::vector<std::string> lightSourcePaths;
    bool pathsResolved = false;
};

}  // namespace Velmora::Rendering
