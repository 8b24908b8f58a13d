#pragma once

#include "1_foundation/engine/FsmAction.h"

#include <string>

namespace Velmora::Engine {

// "UnloadScene": unloads `scene` through the machine's scene service when its state is entered and
// finishes, sending the optional `event`. A scene that is not loaded only draws a warning (it is
// gone either way); a machine without a scene service reports and finishes without the event.
class FsmUnloadSceneAction : public FsmAction {
public:
    bool Read(const Json& fields, std::string& error) override;
    std::span<const std::string_view> KnownFields() const override;
    void OnEnter() override;

private:
    std::string scene_;
    std::string event_;
};

}  // namespace Velmora::Engine
