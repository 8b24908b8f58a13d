#pragma once

#include "1_foundation/engine/MaterialPropertySet.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// A look a renderer draws with: the shader it names, its property values and the shader keywords
// switched on. Shared between renderers unless a renderer asks for its own copy
// (Renderer::GetMaterial). The backends have no shaders; they map the well-known properties to
// tint and alpha, and keep the keywords as flags the game can read back.
class Material {
public:
    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    std::string name;
    std::string shader;
    MaterialPropertySet properties;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    // Keywords in the order they were switched on.
    const std::vector<std::string>& Keywords() const { return keywords_; }

private:
    std::vector<std::string> keywords_;
};

}  // namespace Velmora::Engine
