#pragma once

#include "1_foundation/engine/ISoundEngine.h"
#include "1_foundation/tools/IWwiseEventHolder.h"
#include "1_foundation/tools/SoundEventReference.h"
#include "1_foundation/tools/WwiseEventLinkDescriptor.h"
#include "1_foundation/tools/WwiseEventLinkNames.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Tools::Audio {

class WwiseEventBehaviour;

// The link table "Wwise/WwiseEventLinks": game code fires a moment by its name (or a component or
// contextual key) and the table says which sound event that is, so sound designers rebind sounds
// in content alone. The table is loaded on first use and kept. Events are posted by id through the
// engine's sound interface, on the given object or, when none is given, on the root scene's object
// or else the command centre's audio object. A moment that finds no row, or a row without an
// event, posts nothing and is reported once a session by its name, unless the table lists it as
// silent on purpose. Every moment fired goes to the sound log with what came of it.
class WwiseEventLinks {
public:
    static constexpr std::string_view DIALOG_TRIGGERED_SOUND_PREFIX = "DialogTriggeredSound";
    // The definition tag that carries a dialog's music mood.
    static constexpr std::string_view MUSIC_TAG = "music";
    static constexpr std::string_view resourcePath = "Wwise/WwiseEventLinks";

    // --- The table
    std::vector<std::string> ExcludedPathes() const { return excludedPathes; }
    // Link names and keys that post nothing on purpose: no report when they find no row.
    const std::vector<std::string>& SilentOnPurpose() const { return silentOnPurpose; }
    bool IsSilentOnPurpose(std::string_view _nameOrKey) const;
    const std::vector<WwiseEventLinkDescriptor>& Descriptors() const { return descriptors; }
    // The rows under a key, in table order; null when the key has none.
    const std::vector<WwiseEventLinkDescriptor>* RowsUnder(std::string_view _key) const;
    // Rebuilds the index by key after the table is read.
    void OnAfterDeserialize();
    void OnBeforeSerialize() {}

    template <class V>
    void Visit(V& _v) {
        _v("excludedPathes", excludedPathes);
        _v("descriptors", descriptors);
        _v("silentOnPurpose", silentOnPurpose);
    }

    // --- Posting and lookups
    static const WwiseEventLinks& EventLinks();

    static void TriggerNamedLink(WwiseEventLinkNames _linkName, Engine::GameObject* _sourceObject = nullptr);
    // TriggerNamedLink of a stored value, with no object; always true.
    static bool TriggerNamedLinkByIndex(std::int32_t _linkValue);
    static void TriggerFromKey(std::string_view _key, Engine::GameObject* _sourceObject = nullptr);
    // Posts the holder's sound for a moment. A moment the holder lacks is reported and its first
    // moment is used; a holder without moments posts nothing.
    static void TriggerContextualLink(const IWwiseEventHolder& _holder, std::string_view _context);

    // The events of the table, valid until the table is reset; null when there is none.
    static const SoundEventReference* GetEventFromLinkName(WwiseEventLinkNames _linkName);
    static const SoundEventReference* GetEventFromKey(std::string_view _key);
    // The first row under the behaviour's key whose trigger is one of the behaviour's.
    static const SoundEventReference* GetEventFromBehaviour(const WwiseEventBehaviour& _behaviour);
    // "asset=<asset path>|<context>". Nothing, after the report, for a holder without moments.
    static std::optional<std::string> GetContextualKey(const IWwiseEventHolder& _holder,
                                                       std::string_view _context);
    // The same key written into `_key`, reusing its room; false where there is none.
    static bool ContextualKeyInto(const IWwiseEventHolder& _holder, std::string_view _context,
                                  std::string& _key);
    // The link "DialogTriggeredSound" + id (ignoring case), which dialog data names by its id.
    static std::optional<WwiseEventLinkNames> GetDialogTriggeredSoundKeyFromString(std::string_view _id);

    // Where sounds without an object play: the root scene's object and the command centre's audio
    // object, supplied by those scenes while they exist (each source gives null when it does not).
    using ObjectSource = std::function<Engine::GameObject*()>;
    static void SetDefaultObjectSources(ObjectSource _rootSceneObject,
                                        ObjectSource _commandCenterAudioObject);
    // The sound engine's object for a scene object.
    static Engine::SoundObjectId SoundObjectOf(const Engine::GameObject& _object);

    // Forgets the loaded table, the object sources and which moments were reported.
    static void Reset();

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view _key) const { return std::hash<std::string_view>{}(_key); }
    };

    // `_link` names the moment in reports and the sound log; `_rows` says whether it has a row.
    static void Post(const SoundEventReference* _event, bool _rows, Engine::GameObject* _sourceObject,
                     std::string_view _link);

    std::vector<std::string> excludedPathes;
    std::vector<WwiseEventLinkDescriptor> descriptors;
    std::vector<std::string> silentOnPurpose;
    std::unordered_map<std::string, std::vector<WwiseEventLinkDescriptor>, KeyHash, std::equal_to<>>
        descriptorsByKey;
};

}  // namespace Velmora::Tools::Audio
