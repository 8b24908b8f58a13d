#pragma once

#include "1_foundation/tools/PoolList.h"

namespace Velmora::Tools {

// The list form of giving a pooled list back: `PoolListExtensions::EFreeFromPool(list)`.
class PoolListExtensions {
public:
    template <typename T>
    static void EFreeFromPool(const typename PoolList<T>::Ptr& _t) {
        PoolList<T>::Free(_t);
    }
};

}  // namespace Velmora::Tools
