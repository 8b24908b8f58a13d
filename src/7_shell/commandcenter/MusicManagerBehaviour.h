#pragma once

#include "1_foundation/core/FsmListenerBehaviour.h"
#include "1_foundation/engine/ObjectHandle.h"

namespace Velmora::Tools::Audio {
class AudioSource;
}

namespace Velmora::CommandCenter {

// Starts the bridge's music: the audio source on its object plays when the state machine beside it
// enters "MainMusic".
class MusicManagerBehaviour : public Core::FsmListenerBehaviour {
public:
    static constexpr const char* MAIN_MUSIC_STATE = "MainMusic";

    MusicManagerBehaviour() = default;
    MusicManagerBehaviour(const MusicManagerBehaviour& _other) : Core::FsmListenerBehaviour(_other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<MusicManagerBehaviour>(*this);
    }

    std::string ListenerTypeName() const override { return "MusicManagerBehaviour"; }

    // The audio source of the object, found on first use; none (reported) without one.
    Tools::Audio::AudioSource* AudioSource();

protected:
    void DeclareFsmListenerMethods(MethodList& _methods) override;

private:
    void MusicManager(Core::FsmListenerPhase _phase, std::string_view _state, std::string_view _fromState);

    Engine::ObjectHandle<Tools::Audio::AudioSource> audioSource;
};

}  // namespace Velmora::CommandCenter
