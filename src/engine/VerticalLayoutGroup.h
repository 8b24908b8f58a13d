#pragma once

#include "engine/HorizontalOrVerticalLayoutGroup.h"

namespace Velmora::Engine {

// Children in a column, top to bottom.
class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    VerticalLayoutGroup() : ComponentOf(true) {}
};

}  // namespace Velmora::Engine
