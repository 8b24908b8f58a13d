/*
 * Keeps one unowned pointer for the whole program, which Set replaces and Get reads back.
 */
#include "1_foundation/definitions/CurrentRun.h"

namespace Velmora {

const ICurrentRun*& CurrentRun::Slot() {
    static const ICurrentRun* run = nullptr;
    return run;
}

const ICurrentRun* CurrentRun::Get() {
    return Slot();
}

void CurrentRun::Set(const ICurrentRun* _run) {
    Slot() = _run;
}

}  // namespace Velmora
