/*
 * Posts one named sound event on the component's own game object, either on request or from Awake
 * when playOnAwake is set. Play brackets the post with a SoundLog entry carrying the object's
 * name.
 */
#include "1_foundation/tools/AudioSource.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/SoundLog.h"
#include "1_foundation/tools/WwiseEventLinks.h"

namespace Velmora::Tools::Audio {

void AudioSource::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("clip", clip);
    _fields.Read("playOnAwake", playOnAwake);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    if (clip.empty()) {
        Engine::PlatformLog::Assert("The audio source on \"" + gameObject().Name() +
                                    "\" has no clip to play");
        return;
    }
    // Begin and End enclose the post, so an early return has to stay above this pair.
    Engine::SoundLog::Begin("audio source " + gameObject().Name(), clip);
    Engine::SoundEngine::Instance().PostEvent(clip, WwiseEventLinks::SoundObjectOf(gameObject()));
    Engine::SoundLog::End();
}

}  // namespace Velmora::Tools::Audio
