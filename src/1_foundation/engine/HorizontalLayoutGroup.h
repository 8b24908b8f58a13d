#pragma once

#include "1_foundation/engine/HorizontalOrVerticalLayoutGroup.h"

namespace Velmora::Engine {

// Children in a row, left to right.
class HorizontalLayoutGroup : public ComponentOf<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    HorizontalLayoutGroup() : ComponentOf(false) {}
};

}  // namespace Velmora::Engine
