#pragma once

#include "1_foundation/engine/Material.h"

#include <memory>
#include <string_view>

namespace Velmora::Engine {
class FieldReader;
}

namespace Velmora::Rendering {

// A material field of a layout: the shader's name, which becomes a material of that shader (and
// name). An absent field keeps the material given.
bool ReadMaterialField(Engine::FieldReader& _fields, std::string_view _name,
                       std::shared_ptr<Engine::Material>& _material);

}  // namespace Velmora::Rendering
