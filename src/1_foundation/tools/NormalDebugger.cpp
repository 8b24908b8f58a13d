/*
 * Fills the normal-drawing settings from layout fields, reading the scale and the two switches
 * directly and passing both colours through the shared colour reader.
 */
#include "1_foundation/tools/NormalDebugger.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/RenderFields.h"

namespace Velmora::Tools {

void NormalDebugger::Read(Engine::FieldReader& _fields) {
    _fields.Read("normalsScale", normalsScale);
    _fields.Read("showFacesNormals", showFacesNormals);
    Engine::RenderFields::ReadColor(_fields, "facesNormalsColor", facesNormalsColor);
    _fields.Read("showVerticesNormals", showVerticesNormals);
    Engine::RenderFields::ReadColor(_fields, "verticesNormalsColor", verticesNormalsColor);
}

}  // namespace Velmora::Tools
