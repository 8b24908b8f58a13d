#pragma once

#include "1_foundation/engine/HorizontalOrVerticalLayoutGroup.h"

namespace Velmora::Engine {

// Children in a column, top to bottom.
class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    VerticalLayoutGroup() : ComponentOf(true) {}
};

}  // namespace Velmora::Engine
