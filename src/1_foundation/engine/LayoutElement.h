#pragma once

#include "1_foundation/engine/Component.h"

namespace Velmora::Engine {

class GameObject;

// What a layout group should make of a child: its minimum, preferred and flexible sizes (a
// negative value leaves the default), or `ignoreLayout` to leave it where it is.
class LayoutElement : public ComponentOf<LayoutElement> {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;

    // Whether an active, enabled element on the object asks to be left out of layouts.
    static bool IgnoresLayout(const GameObject& object);

    void Read(FieldReader& fields) override;
};

}  // namespace Velmora::Engine
