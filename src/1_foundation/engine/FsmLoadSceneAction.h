#pragma once

#include "1_foundation/engine/FsmAction.h"

#include <memory>
#include <string>

namespace Velmora::Engine {

// "LoadScene": loads `scene` (beside the loaded scenes unless `additive` is false) through the
// machine's scene service when its state is entered, and finishes when the scene is loaded, then
// sending the optional `event`. A failed load is reported and finishes without the event; so does a
// machine without a scene service. A load that completes after the state was left is ignored here.
class FsmLoadSceneAction : public FsmAction {
public:
    bool Read(const Json& fields, std::string& error) override;
    std::span<const std::string_view> KnownFields() const override;
    void OnEnter() override;
    void OnExit() override;

private:
    void LoadedCb(bool loaded);

    std::string scene_;
    bool additive_ = true;
    std::string event_;
    // Alive while this visit waits for its load; the load callback holds it weakly.
    std::shared_ptr<FsmLoadSceneAction*> pending_;
};

}  // namespace Velmora::Engine
