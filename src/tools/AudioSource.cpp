/*
 * Posts the clip as a sound engine event, on the sound object that belongs to this game object.
 * Awake plays it only if playOnAwake is set, so a value read after Awake no longer starts it.
 */
#include "tools/AudioSource.h"

#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/PlatformLog.h"
#include "engine/SoundEngine.h"
#include "tools/WwiseEventLinks.h"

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
    // An empty clip is reported with the object's name, and nothing is posted.
    if (clip.empty()) {
        Engine::PlatformLog::Assert("The audio source on \"" + gameObject().Name() + "\" has no clip to play");
        return;
    }
    Engine::SoundEngine::Instance().PostEvent(clip, WwiseEventLinks::SoundObjectOf(gameObject()));
}

}  // namespace Velmora::Tools::Audio
