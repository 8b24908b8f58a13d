#pragma once

#include "1_foundation/engine/Component.h"

#include <string>

namespace Velmora::Engine {
class Animator;
}

namespace Velmora::Cutscenes {

// Makes Vadar decline: sets the trigger "decline" of his animator.
//
// Layout field: "animator" (the child path of the animator; the object itself when empty).
class VadarDecline : public Engine::ComponentOf<VadarDecline> {
public:
    static constexpr const char* DECLINE_TRIGGER = "decline";

    std::string animator;

    void Decline();

    void Read(Engine::FieldReader& _fields) override;
};

}  // namespace Velmora::Cutscenes
