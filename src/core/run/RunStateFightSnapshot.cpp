#include "core/run/RunState.h"

#include "core/SerializableRunState.h"
#include "core/run/FightResults.h"
#include "engine/PlatformLog.h"

#include <memory>

// The run as it was when a fight was set up, and what the fight cost compared with it.

namespace Velmora {

void RunState::SavePreFightState() {
    preFightState = std::make_shared<Serialization::SerializableRunState>(ToSerializableData());
}

Outcomes::OutcomeResult RunState::GetPostFightResults() {
    if (preFightState == nullptr) {
        Engine::PlatformLog::Assert("The fight's cost is asked without a snapshot taken when it was set up");
        return Outcomes::OutcomeResult(Outcomes::OutcomeContext::Unknown);
    }
    const Serialization::SerializableRunState post = ToSerializableData();
    return FightResults::CompareRunDocuments(*preFightState, post);
}

}  // namespace Velmora
