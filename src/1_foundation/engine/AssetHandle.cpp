/*
 * Ends the request for every copy of the handle, dropping callback and result.
 */
#include "1_foundation/engine/AssetHandle.h"

namespace Velmora::Engine {

void AssetHandle::Release() {
    if (!IsValid()) return;
    request_->released = true;
    request_->callback = nullptr;
    request_->result.reset();
    request_.reset();
}

}  // namespace Velmora::Engine
