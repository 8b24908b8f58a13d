/*
 * Loads the palette name from the object's fields, then resolves it at every LateUpdate, so a
 * changed name or palette entry shows by the next one.
 */
#include "1_foundation/ui/PredefinedColorGraphicAdapter.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"

namespace Velmora::UI {

void PredefinedColorGraphicAdapter::Read(Engine::FieldReader& fields) {
    Component::Read(fields);
    fields.Read("colorName", color.colorName);
}

void PredefinedColorGraphicAdapter::LateUpdate() {
    // The graphic's alpha is replaced as well.
    if (auto* graphic = gameObject().GetComponent<Engine::Graphic>()) graphic->color = color.Color();
}

}  // namespace Velmora::UI
