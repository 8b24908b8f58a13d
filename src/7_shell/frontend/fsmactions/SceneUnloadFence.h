#pragma once

#include "1_foundation/engine/FsmAction.h"

namespace Velmora::FrontEnd {

// "SceneUnloadFence": holds its state until every unload the loaders registered has completed.
// Each update it checks the pending set; once all are done it empties the set, releases the
// assets no longer in use (with `unloadUnusedAssetsOnCompletion`) and finishes. With nothing
// pending it finishes on its first update.
class SceneUnloadFence : public Engine::FsmAction {
public:
    bool Read(const Engine::Json& _fields, std::string& _error) override;
    std::span<const std::string_view> KnownFields() const override;
    void OnUpdate() override;

    bool unloadUnusedAssetsOnCompletion = true;

    static void Register();
};

}  // namespace Velmora::FrontEnd
