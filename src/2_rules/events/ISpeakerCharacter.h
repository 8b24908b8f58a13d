#pragma once

#include "1_foundation/engine/Event.h"

#include <string>
#include <string_view>

namespace Velmora::Dialogs {

// A speaker's animated figure as a dialog drives it: character events ("startDialog",
// "endDialog") and attitudes ("talk", "stopTalk", an authored "smile"), some of which report their end.
class ISpeakerCharacter {
public:
    virtual ~ISpeakerCharacter() = default;
    // Plays the attitude or event; false when the figure has no such attitude.
    virtual bool TriggerEvent(std::string_view _attitude) = 0;
    virtual void ResetAnimationTriggers() = 0;
    // Raised with the figure and the attitude that ended (empty: any).
    Engine::Event<ISpeakerCharacter&, const std::string&> OnAttitudeCompleted;
};

}  // namespace Velmora::Dialogs
