/*
 * Copies a named colour onto the object's graphic in every LateUpdate, overwriting a colour set
 * earlier in the frame. Without a graphic it does nothing.
 */
#include "ui/PredefinedColorGraphicAdapter.h"

#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace Velmora::UI {

void PredefinedColorGraphicAdapter::Read(Engine::FieldReader& fields) {
    Component::Read(fields);
    fields.Read("colorName", color.colorName);
}

void PredefinedColorGraphicAdapter::LateUpdate() {
    if (auto* graphic = gameObject().GetComponent<Engine::Graphic>()) graphic->color = color.Color();
}

}  // namespace Velmora::UI
