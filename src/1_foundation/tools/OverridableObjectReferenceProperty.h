#pragma once

#include "1_foundation/tools/OverridableProperty.h"

namespace Velmora::Tools {

// An overridable property whose value is a scene object, a component or an asset. It behaves as
// any other; it exists so that such properties can be told apart.
template <typename T>
class OverridableObjectReferenceProperty : public OverridableProperty<T> {
public:
    using OverridableProperty<T>::OverridableProperty;
};

}  // namespace Velmora::Tools
