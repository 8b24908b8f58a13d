/*
 * Looks one type up twice, to be reported once.
 */
#include "area/Single.h"

namespace Area {

void Use() {
    FindFirstActive<Other::Looked>();
    FindFirstActive<Other::Looked>();
}

}  // namespace Area
