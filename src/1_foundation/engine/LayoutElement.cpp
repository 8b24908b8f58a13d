/*
 * Answers whether an object opts out of layout and loads its size overrides, which LayoutGroup
 * later reads field by field when it measures a child.
 */
#include "1_foundation/engine/LayoutElement.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"

namespace Velmora::Engine {

// A disabled or inactive element counts as absent, so its object is laid out again.
bool LayoutElement::IgnoresLayout(const GameObject& object) {
    const auto* element = object.GetComponent<LayoutElement>();
    return element != nullptr && element->IsActiveAndEnabled() && element->ignoreLayout;
}

void LayoutElement::Read(FieldReader& fields) {
    fields.Read("ignoreLayout", ignoreLayout);
    fields.Read("minWidth", minWidth);
    fields.Read("minHeight", minHeight);
    fields.Read("preferredWidth", preferredWidth);
    fields.Read("preferredHeight", preferredHeight);
    fields.Read("flexibleWidth", flexibleWidth);
    fields.Read("flexibleHeight", flexibleHeight);
}

}  // namespace Velmora::Engine
