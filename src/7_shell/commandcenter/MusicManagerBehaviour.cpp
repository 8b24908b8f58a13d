/*
 * Plays the audio source on its own object when the state machine reports that the music state was
 * entered, finding the source on first need and keeping a handle to it.
 */
#include "7_shell/commandcenter/MusicManagerBehaviour.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/AudioSource.h"

namespace Velmora::CommandCenter {

void MusicManagerBehaviour::DeclareFsmListenerMethods(MethodList& _methods) {
    Core::FsmListenerBehaviour::DeclareFsmListenerMethods(_methods);
    _methods.Add("MusicManager", &MusicManagerBehaviour::MusicManager,
                 {{MAIN_MUSIC_STATE, Core::FsmListenerPhase::OnEntered}});
}

Tools::Audio::AudioSource* MusicManagerBehaviour::AudioSource() {
    // While the handle is empty each call looks again, so an object without a source is reported
    // at every call.
    if (audioSource.Get() == nullptr) {
        audioSource = gameObject().GetComponent<Tools::Audio::AudioSource>();
        if (audioSource.Get() == nullptr) {
            Engine::PlatformLog::Assert("The music manager on \"" + gameObject().Name() +
                                        "\" needs an audio source");
        }
    }
    return audioSource.Get();
}

void MusicManagerBehaviour::MusicManager(Core::FsmListenerPhase, std::string_view, std::string_view) {
    if (Tools::Audio::AudioSource* source = AudioSource()) source->Play();
}

}  // namespace Velmora::CommandCenter
