#pragma once

#include "1_foundation/engine/Vector4.h"
#include "5_kit/rendering/AbstractFakeLightConsumerBehaviour.h"

#include <array>
#include <cstdint>

namespace Velmora::Rendering {

// One light selection shared by the consumers that name it (the parts of one ship): it selects
// once per frame, directional lights included, and keeps the three arrays for them to copy.
class FakeLightConsumerProxy
    : public Engine::ComponentOf<FakeLightConsumerProxy, AbstractFakeLightConsumerBehaviour> {
public:
    std::array<Engine::Vector4, MAX_LIGHT_SOURCES> lightPositionsAndTypes{};
    std::array<Engine::Vector4, MAX_LIGHT_SOURCES> lightAttenuationsOrDirections{};
    std::array<Engine::Vector4, MAX_LIGHT_SOURCES> lightColorsAndIntensities{};

    int LightCount() const { return lightCount; }

    FakeLightConsumerProxy* ConsumerProxy() override { return nullptr; }
    bool ShouldRegisterToGroup() override { return false; }
    // At most once per frame.
    void UpdateLights() override;

protected:
    std::string_view ConsumerTypeName() const override { return "FakeLightConsumerProxy"; }

private:
    int lightCount = 0;
    std::int64_t lastUpdateFrame = -1;
};

}  // namespace Velmora::Rendering
