/*
 * Turns a shader name read from a layout into a new material, replacing the caller's pointer only
 * after a non-empty name was read, so an empty field also keeps the old material.
 */
#include "5_kit/rendering/MaterialFields.h"

#include "1_foundation/engine/FieldReader.h"

#include <string>

namespace Velmora::Rendering {

bool ReadMaterialField(Engine::FieldReader& _fields, std::string_view _name,
                       std::shared_ptr<Engine::Material>& _material) {
    std::string shader;
    if (!_fields.Read(_name, shader) || shader.empty()) return false;
    auto material = std::make_shared<Engine::Material>(shader);
    material->name = shader;
    _material = std::move(material);
    return true;
}

}  // namespace Velmora::Rendering
