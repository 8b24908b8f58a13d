/*
 * Turns a moment's name or key into a sound event and posts it. The trigger functions settle on a
 * lookup key, take the first row under it and hand its event to Post, which picks the object, logs
 * the outcome and warns about moments that stay mute; the GetEvent functions look up without
 * posting. The table, the default object sources and the names already warned about share one
 * process-wide state. The first lookup loads the table, and Reset drops it, which ends the life of
 * the event pointers handed out before.
 */
#include "1_foundation/tools/WwiseEventLinks.h"

#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/SoundLog.h"
#include "1_foundation/tools/EventHolderTypes.h"
#include "1_foundation/tools/WwiseEventBehaviour.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>

namespace Velmora::Tools::Audio {

using Engine::LogType;
using Engine::PlatformLog;

namespace {

// Held in one struct so that Reset can clear it all by assigning a fresh value. The transparent
// comparer of the name set allows a search by string_view without building a string.
struct LinksState {
    std::unique_ptr<WwiseEventLinks> table;
    WwiseEventLinks::ObjectSource rootSceneObject;
    WwiseEventLinks::ObjectSource commandCenterAudioObject;
    // The moments reported as playing nothing, by name: once a session each.
    std::set<std::string, std::less<>> reported;
    // The table could not be read: that is reported once, not again for every moment.
    bool unreadable = false;
};

LinksState& State() {
    static LinksState state;
    return state;
}

// The lookup key of every named link, made once: posting a named link formats nothing. Null for
// a value the list does not have.
const std::string* NamedKey(WwiseEventLinkNames _linkName) {
    static const std::vector<std::pair<WwiseEventLinkNames, std::string>> keys = [] {
        std::vector<std::pair<WwiseEventLinkNames, std::string>> made;
        for (const auto name : AllWwiseEventLinkNames())
            made.emplace_back(name, "named=" + WwiseEventLinkNameText(name));
        return made;
    }();
    // The binary search holds only while AllWwiseEventLinkNames lists the names in ascending enum
    // order. For an unlisted value it lands on the next higher entry or the end, hence the
    // equality test.
    const auto found =
        std::lower_bound(keys.begin(), keys.end(), _linkName,
                         [](const auto& _entry, WwiseEventLinkNames _name) { return _entry.first < _name; });
    return found != keys.end() && found->first == _linkName ? &found->second : nullptr;
}

// Returns a table in each case, an empty one on failure, so EventLinks can dereference it and does
// not repeat the load at each lookup. Errors in single fields are logged but leave _unreadable
// false.
std::unique_ptr<WwiseEventLinks> LoadTable(bool& _unreadable) {
    auto table = std::make_unique<WwiseEventLinks>();
    const std::string path(WwiseEventLinks::resourcePath);
    const auto json = Engine::Assets::LoadJson(path);
    _unreadable = !json || !json->is_object();
    if (!json) return table;  // the loader has reported it; every lookup finds nothing
    if (!json->is_object()) {
        PlatformLog::Write(LogType::Error, path + ": the sound link table is not an object");
        return table;
    }
    std::vector<std::string> errors;
    // A stored link name that is no link is reported by the reader.
    Engine::JsonRecord::FromJson(*json, *table, &errors);
    for (const auto& error : errors) PlatformLog::Write(LogType::Error, path + ": " + error);
    table->OnAfterDeserialize();
    return table;
}

}  // namespace

const std::vector<WwiseEventLinkDescriptor>* WwiseEventLinks::RowsUnder(std::string_view _key) const {
    // KeyHash and the comparer both accept a string_view, so a lookup allocates no string.
    const auto found = descriptorsByKey.find(_key);
    return found != descriptorsByKey.end() ? &found->second : nullptr;
}

void WwiseEventLinks::OnAfterDeserialize() {
    descriptorsByKey.clear();
    // The index holds copies of the rows, so a change to the descriptors shows in lookups only
    // after another call. Component rows with key "door" and triggers 0 and 5 share one entry, in
    // table order.
    for (const auto& descriptor : descriptors)
        descriptorsByKey[descriptor.DescriptorKey()].push_back(descriptor);
}

const WwiseEventLinks& WwiseEventLinks::EventLinks() {
    LinksState& state = State();
    if (!state.table) state.table = LoadTable(state.unreadable);
    return *state.table;
}

void WwiseEventLinks::Post(const SoundEventReference* _event, bool _rows, Engine::GameObject* _sourceObject,
                           std::string_view _link) {
    LinksState& state = State();
    if (_sourceObject == nullptr) {
        // Asked anew at each post without an object, so no pointer to a scene object is kept
        // between calls.
        if (state.rootSceneObject) _sourceObject = state.rootSceneObject();
        if (_sourceObject == nullptr && state.commandCenterAudioObject)
            _sourceObject = state.commandCenterAudioObject();
    }
    const bool hasEvent = _event != nullptr && _event->Id() != 0;
    if (!hasEvent) {
        const bool silent = EventLinks().IsSilentOnPurpose(_link);
        // Silent on purpose outranks the other two reasons; "no event" means a row was found but
        // its event has id 0.
        const std::string_view reason = silent ? "silent on purpose" : _rows ? "no event" : "no row";
        Engine::SoundLog::Dropped(_link, {}, reason);
        // The sound log gets an entry at each call, the warning goes out once per name. With an
        // unreadable table no name would have a row, so the warnings are held back.
        if (!silent && !state.unreadable && state.reported.find(_link) == state.reported.end()) {
            state.reported.emplace(_link);
            PlatformLog::Write(LogType::Warning,
                               "the sound moment \"" + std::string(_link) +
                                   (_rows ? "\" has a row without a sound event" : "\" has no row in ") +
                                   (_rows ? std::string() : std::string(resourcePath)) +
                                   "; it plays nothing");
        }
        return;
    }
    // Tested after the event, so a moment that lacks both is logged for its missing event.
    if (_sourceObject == nullptr) {
        Engine::SoundLog::Dropped(_link, _event->Name(), "no object");
        return;
    }
    Engine::SoundLog::Begin(_link, _event->Name());
    Engine::SoundEngine::Instance().PostEvent(_event->Id(), SoundObjectOf(*_sourceObject));
    Engine::SoundLog::End();
}

void WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames _linkName, Engine::GameObject* _sourceObject) {
    // This value marks rows that belong to components and names no moment, so it leaves before
    // anything is looked up or logged.
    if (_linkName == WwiseEventLinkNames::COMPONENT_LINK) return;
    const std::string* key = NamedKey(_linkName);
    // Only an unlisted value formats a key here. The string must live to the end of the function,
    // as both the lookup and the name given to Post refer to it.
    const std::string made = key != nullptr ? std::string() : "named=" + WwiseEventLinkNameText(_linkName);
    const std::string& lookup = key != nullptr ? *key : made;
    const auto* rows = EventLinks().RowsUnder(lookup);
    // Of several rows under the name only the first is played. The name passed on skips 6
    // characters, the length of "named=", so "named=Foo" is logged as "Foo".
    const bool hasRows = rows != nullptr && !rows->empty();
    // The moment is named without the key's "named=".
    Post(hasRows ? &rows->front().WwiseEvent() : nullptr, hasRows, _sourceObject,
         std::string_view(lookup).substr(6));
}

bool WwiseEventLinks::TriggerNamedLinkByIndex(std::int32_t _linkValue) {
    // A number outside the list is not refused: a key is made from it, and with no row under that
    // key it is reported like another moment.
    TriggerNamedLink(static_cast<WwiseEventLinkNames>(_linkValue), nullptr);
    return true;
}

void WwiseEventLinks::TriggerFromKey(std::string_view _key, Engine::GameObject* _sourceObject) {
    // A component key can have rows for several triggers; the first is taken whatever its trigger,
    // unlike in GetEventFromBehaviour.
    const auto* rows = EventLinks().RowsUnder(_key);
    const bool hasRows = rows != nullptr && !rows->empty();
    Post(hasRows ? &rows->front().WwiseEvent() : nullptr, hasRows, _sourceObject, _key);
}

void WwiseEventLinks::TriggerContextualLink(const IWwiseEventHolder& _holder, std::string_view _context) {
    // Written in a buffer kept between calls: a fight's impacts ask for their sound many times a
    // second, and a key made anew each time would allocate.
    static std::string key;
    // The one buffer serves all calls, so they must not overlap on several threads.
    if (ContextualKeyInto(_holder, _context, key)) TriggerFromKey(key, nullptr);
}

bool WwiseEventLinks::IsSilentOnPurpose(std::string_view _nameOrKey) const {
    return std::find(silentOnPurpose.begin(), silentOnPurpose.end(), _nameOrKey) != silentOnPurpose.end();
}

const SoundEventReference* WwiseEventLinks::GetEventFromLinkName(WwiseEventLinkNames _linkName) {
    if (_linkName == WwiseEventLinkNames::COMPONENT_LINK) return nullptr;
    if (const std::string* key = NamedKey(_linkName)) return GetEventFromKey(*key);
    // A value the list does not have: its key names the number.
    return GetEventFromKey("named=" + WwiseEventLinkNameText(_linkName));
}

const SoundEventReference* WwiseEventLinks::GetEventFromKey(std::string_view _key) {
    const auto* rows = EventLinks().RowsUnder(_key);
    if (rows == nullptr || rows->empty()) return nullptr;
    return &rows->front().WwiseEvent();
}

const SoundEventReference* WwiseEventLinks::GetEventFromBehaviour(const WwiseEventBehaviour& _behaviour) {
    const auto* rows = EventLinks().RowsUnder(_behaviour.ComponentKey());
    if (rows == nullptr) return nullptr;
    const auto& triggers = _behaviour.TriggerList();
    // The order of the rows decides, not that of the behaviour's list: with rows for triggers 5
    // and 0 and the list [0, 5], the row for 5 wins. The behaviour then posts that event for
    // whichever listed trigger fires.
    for (const auto& row : *rows) {
        if (std::find(triggers.begin(), triggers.end(), row.Trigger()) != triggers.end())
            return &row.WwiseEvent();
    }
    return nullptr;
}

std::optional<std::string> WwiseEventLinks::GetContextualKey(const IWwiseEventHolder& _holder,
                                                             std::string_view _context) {
    std::string key;
    if (!ContextualKeyInto(_holder, _context, key)) return std::nullopt;
    return key;
}

bool WwiseEventLinks::ContextualKeyInto(const IWwiseEventHolder& _holder, std::string_view _context,
                                        std::string& _key) {
    const auto contexts = _holder.WwiseContexts();
    std::string_view context = _context;
    if (std::find(contexts.begin(), contexts.end(), _context) == contexts.end()) {
        PlatformLog::Assert("Invalid context '" + std::string(_context) + "'");
        if (contexts.empty()) return false;
        context = contexts.front();
    }
    // _context must not be a view of _key, which is overwritten here before the context is
    // appended. For path "a/b" with contexts hit and die, asking for "jump" gives "asset=a/b|hit".
    _key.assign(EventHolderTypeName(EventHolderTypes::asset));
    _key.append("=").append(_holder.AssetPath()).append("|").append(context);
    return true;
}

std::optional<WwiseEventLinkNames> WwiseEventLinks::GetDialogTriggeredSoundKeyFromString(
    std::string_view _id) {
    const std::string wanted = std::string(DIALOG_TRIGGERED_SOUND_PREFIX) + std::string(_id);
    for (const auto name : AllWwiseEventLinkNames()) {
        if (Engine::AsciiText::EqualsIgnoreCase(WwiseEventLinkNameText(name), wanted)) return name;
    }
    return std::nullopt;
}

void WwiseEventLinks::SetDefaultObjectSources(ObjectSource _rootSceneObject,
                                              ObjectSource _commandCenterAudioObject) {
    State().rootSceneObject = std::move(_rootSceneObject);
    State().commandCenterAudioObject = std::move(_commandCenterAudioObject);
}

Engine::SoundObjectId WwiseEventLinks::SoundObjectOf(const Engine::GameObject& _object) {
    // The address serves as the id, so it is unique only among objects that exist at the same
    // time.
    return static_cast<Engine::SoundObjectId>(reinterpret_cast<std::uintptr_t>(&_object));
}

void WwiseEventLinks::Reset() {
    State() = LinksState();
}

}  // namespace Velmora::Tools::Audio
