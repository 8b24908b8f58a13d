/*
 * Looks up one sound event when the component wakes and posts it when a trigger kind from its list
 * comes up. Awake fills the event before it fires its own kind. The life cycle methods pass their
 * kind to Fire, which checks it against the list, while Start subscribes HandleEvent to the
 * object's matching trigger components. Both ways end in HandleEvent.
 */
#include "1_foundation/tools/WwiseEventBehaviour.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/SoundLog.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/WwiseTriggerBase.h"

#include <algorithm>

namespace Velmora::Tools::Audio {

WwiseEventBehaviour::WwiseEventBehaviour(std::string _key, std::vector<int> _triggerList)
    : key(std::move(_key)), triggerList(std::move(_triggerList)) {}

void WwiseEventBehaviour::HandleEvent(Engine::GameObject* _sourceObject) {
    // An id of 0 counts as no event, so a behaviour whose key found no row returns here without a
    // log entry.
    if (!event || event->Id() == 0) return;
    Engine::GameObject& target = _sourceObject != nullptr ? *_sourceObject : gameObject();
    Engine::SoundLog::Begin(key, event->Name());
    Engine::SoundEngine::Instance().PostEvent(event->Id(), WwiseEventLinks::SoundObjectOf(target));
    Engine::SoundLog::End();
}

void WwiseEventBehaviour::Read(Engine::FieldReader& _fields) {
    _fields.Read("key", key);
    if (const Engine::Json* triggers = _fields.Raw("triggerList")) {
        // Collected aside so that one bad element leaves the old list whole: [0, "x"] is reported
        // and changes nothing, while [] is valid and empties the list.
        std::vector<int> read;
        bool valid = triggers->is_array();
        for (std::size_t i = 0; valid && i < triggers->size(); ++i) {
            const Engine::Json& trigger = (*triggers)[i];
            valid = trigger.is_number_integer();
            if (valid) read.push_back(trigger.get<int>());
        }
        if (valid) {
            triggerList = std::move(read);
        } else {
            _fields.Report("triggerList: expected an array of integers");
        }
    }
}

void WwiseEventBehaviour::Awake() {
    const SoundEventReference* found = WwiseEventLinks::GetEventFromBehaviour(*this);
    // Copied out of the table, so the event outlives a reset of it. It is set before Fire because
    // HandleEvent reads it.
    event = found != nullptr ? std::optional<SoundEventReference>(*found) : std::nullopt;
    Fire(triggerAwake);
}

void WwiseEventBehaviour::Start() {
    // The object's trigger components whose kind the list names; they are all there by now.
    std::vector<WwiseTriggerBase*> triggers;
    gameObject().GetComponents(triggers);
    for (WwiseTriggerBase* trigger : triggers) {
        if (!Listens(trigger->TriggerKind())) continue;
        triggerSubscriptions.push_back(
            trigger->OnTriggered.Subscribe([this](Engine::GameObject* _target) { HandleEvent(_target); }));
    }
    Fire(triggerStart);
}

void WwiseEventBehaviour::OnEnable() {
    Fire(triggerEnable);
}

void WwiseEventBehaviour::OnDisable() {
    Fire(triggerDisable);
}

void WwiseEventBehaviour::OnDestroy() {
    Fire(triggerDestroy);
}

bool WwiseEventBehaviour::Listens(int _trigger) const {
    return std::find(triggerList.begin(), triggerList.end(), _trigger) != triggerList.end();
}

void WwiseEventBehaviour::Fire(int _trigger) {
    if (Listens(_trigger)) HandleEvent(nullptr);
}

}  // namespace Velmora::Tools::Audio
