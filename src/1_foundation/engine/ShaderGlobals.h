#pragma once

#include "1_foundation/engine/MaterialPropertySet.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// The shader keywords and values every material sees ("ENABLE_RIM" switched on while rims are
// drawn, "_AlphaCutoff" for a pass that cuts by alpha). A material's own keyword or value, and a
// renderer's property block, come before a global value of the same name. The backends keep them
// as data; the recording backend hands them to the tests with each draw.
class ShaderGlobals {
public:
    // The alpha below which the replacement passes of hand-rendered cameras leave a pixel out.
    static constexpr std::string_view ALPHA_CUTOFF = "_AlphaCutoff";

    // Sets a global float for its lifetime, then puts back the value it had (or none).
    class ScopedFloat {
    public:
        ScopedFloat(std::string_view name, float value);
        ~ScopedFloat();
        ScopedFloat(const ScopedFloat&) = delete;
        ScopedFloat& operator=(const ScopedFloat&) = delete;

    private:
        std::string_view name_;
        std::optional<float> previous_;
    };

    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
    // In the order they were switched on.
    static std::span<const std::string> Keywords();

    static void SetFloat(std::string_view name, float value) { Values().SetFloat(name, value); }
    static void SetColor(std::string_view name, Color value) { Values().SetColor(name, value); }
    static void SetVector(std::string_view name, Vector4 value) { Values().SetVector(name, value); }
    static void SetTexture(std::string_view name, MaterialPropertySet::Texture value) {
        Values().SetTexture(name, std::move(value));
    }
    static void SetVectorArray(std::string_view name, std::span<const Vector4> values) {
        Values().SetVectorArray(name, values);
    }
    static void SetFloatArray(std::string_view name, std::span<const float> values) {
        Values().SetFloatArray(name, values);
    }
    static MaterialPropertySet& Values();

    // Clears every keyword and value (EngineSystems::ResetAll).
    static void Reset();
};

}  // namespace Velmora::Engine
