#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"

namespace Velmora::Tools {

// Settings for the content editor's drawing of a mesh's normals. Inert in the game.
class NormalDebugger : public Engine::ComponentOf<NormalDebugger> {
public:
    float normalsScale = 1.0f;
    bool showFacesNormals = true;
    Engine::Color facesNormalsColor{0.0f, 1.0f, 1.0f, 1.0f};
    bool showVerticesNormals = true;
    Engine::Color verticesNormalsColor{1.0f, 1.0f, 0.0f, 1.0f};

    void Read(Engine::FieldReader& _fields) override;
};

}  // namespace Velmora::Tools
