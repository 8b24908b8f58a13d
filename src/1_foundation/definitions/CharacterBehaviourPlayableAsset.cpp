/*
 * Turns the JSON fields of a timeline clip into one animation request to a character. The function
 * registered for the clip kind looks up the character on the track's target, reads the fields with
 * FromFields and hands both to a playable. On its first PrepareFrame the playable passes the
 * animation name and the random flag to TryPlayAnimation; later frames are ignored.
 */
#include "1_foundation/definitions/CharacterBehaviourPlayableAsset.h"

#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"

#include <utility>

namespace Velmora::CommandCenter {

namespace {
constexpr std::string_view kLogContext = "Timeline";
}

CharacterBehaviourPlayableAsset CharacterBehaviourPlayableAsset::FromFields(const Engine::Json& _fields) {
    CharacterBehaviourPlayableAsset asset;
    // Anything but an object gives the defaults with no log entry: an empty animation name and
    // random choice on.
    if (!_fields.is_object()) return asset;
    if (_fields.contains("animationName")) {
        if (_fields["animationName"].is_string())
            asset.animationName = _fields["animationName"].get<std::string>();
        else
            Engine::PlatformLog::Write(Engine::LogType::Error,
                                       "a character clip's \"animationName\" is not a text", kLogContext);
    }
    if (_fields.contains("useRandomAnimation")) {
        if (_fields["useRandomAnimation"].is_boolean())
            asset.useRandomAnimation = _fields["useRandomAnimation"].get<bool>();
        else
            Engine::PlatformLog::Write(Engine::LogType::Error,
                                       "a character clip's \"useRandomAnimation\" is not true or false",
                                       kLogContext);
    }
    // Unknown keys only warn. Keys are matched by exact case, so "animationname" is logged here
    // while animationName stays empty.
    for (auto it = _fields.begin(); it != _fields.end(); ++it) {
        if (it.key() != "animationName" && it.key() != "useRandomAnimation")
            Engine::PlatformLog::Write(Engine::LogType::Warning,
                                       "a character clip has an unknown field \"" + it.key() + "\"",
                                       kLogContext);
    }
    return asset;
}

CharacterBehaviourPlayableBehaviour::CharacterBehaviourPlayableBehaviour(
    CharacterBehaviourPlayableAsset _asset, CharacterBehaviour* _character)
    : playableAsset(std::move(_asset)) {
    // Without a character the handle stays unset, and PrepareFrame then has nothing to call.
    if (_character != nullptr) characterBehaviour = Engine::ObjectHandle<CharacterBehaviour>(*_character);
}

void CharacterBehaviourPlayableBehaviour::PrepareFrame(double _clipTime) {
    (void)_clipTime;
    if (triggered) return;
    // Set before the character is looked up, so a missing character or an animation that fails to
    // start uses up the one attempt and is not retried on the next frame.
    triggered = true;
    if (CharacterBehaviour* character = characterBehaviour.Get())
        character->TryPlayAnimation(playableAsset.animationName, playableAsset.useRandomAnimation);
}

void RegisterCharacterBehaviourClips() {
    Engine::TimelineClipKinds::Register(
        "CharacterBehaviour",
        [](const Engine::Json& _fields,
           Engine::GameObject* _target) -> std::unique_ptr<Engine::TimelinePlayable> {
            CharacterBehaviour* character =
                _target != nullptr ? _target->GetComponent<CharacterBehaviour>() : nullptr;
            if (character == nullptr)
                Engine::PlatformLog::Write(
                    Engine::LogType::Error,
                    "a character clip's track names no object with a character: it plays nothing",
                    kLogContext);
            // The playable is built even when no character was found, so FromFields still reports
            // wrong or unknown fields.
            return std::make_unique<CharacterBehaviourPlayableBehaviour>(
                CharacterBehaviourPlayableAsset::FromFields(_fields), character);
        });
}

}  // namespace Velmora::CommandCenter
