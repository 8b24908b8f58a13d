/*
 * Runs listener methods at the moments of a state's visit. Registration places each call by
 * priority in the list of its phase; the state's enter, update and exit callbacks then walk the
 * matching list through one shared routine. Whether the update list is empty also decides when the
 * action finishes.
 */
#include "1_foundation/core/FsmListenerMethodCaller.h"

#include "1_foundation/core/FsmListenerBehaviour.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/StateMachine.h"

#include <algorithm>

namespace Velmora::Core {

void FsmListenerMethodCaller::UnregisterListener(const FsmListenerBehaviour* _listener) {
    for (std::vector<CallMetadata>* list : {&onEnteredMethods, &onUpdateMethods, &onExitedMethods}) {
        // Walks backwards so that an erase only shifts entries already checked.
        for (std::size_t i = list->size(); i-- > 0;) {
            if ((*list)[i].behaviour == _listener)
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void FsmListenerMethodCaller::OnEnter() {
    Call(onEnteredMethods, FsmListenerPhase::OnEntered, Machine().ActiveStateName(),
         Machine().PreviousStateName());
    if (onUpdateMethods.empty()) Finish();
}

void FsmListenerMethodCaller::OnUpdate() {
    // The update list can become empty after entry, when UnregisterListener runs during the visit;
    // finishing here keeps the state from being held with nothing left to call.
    if (onUpdateMethods.empty()) {
        Finish();
        return;
    }
    Call(onUpdateMethods, FsmListenerPhase::OnUpdate, Machine().ActiveStateName(), std::string_view{});
}

void FsmListenerMethodCaller::OnExit() {
    Call(onExitedMethods, FsmListenerPhase::OnExited, StateName(), std::string_view{});
}

std::string FsmListenerMethodCaller::Describe(const CallMetadata& _call) const {
    std::string text = (_call.behaviour != nullptr ? _call.behaviour->ListenerTypeName() : std::string("?")) +
                       "." + _call.methodName + "\non ";
    const FsmListenerBehaviour* listener = _call.behaviourAlive.expired() ? nullptr : _call.behaviour;
    const Engine::GameObject* owner = Machine().Owner();
    // Compares addresses, so a listener on another object of the same name still gets the "object"
    // form.
    if (listener != nullptr && owner != nullptr && &listener->gameObject() == owner)
        return text + "Fsm Owner";
    return text + "object " + (listener != nullptr ? listener->gameObject().Name() : std::string("null"));
}

void FsmListenerMethodCaller::RegisterMethodInList(std::vector<CallMetadata>& _list,
                                                   const CallMetadata& _call) {
    // Passes equal priorities too: adding 5 to a list of 5, 0 gives 5, 5, 0 with the new call
    // second.
    auto it = _list.begin();
    while (it != _list.end() && it->priority >= _call.priority) ++it;
    _list.insert(it, _call);
}

void FsmListenerMethodCaller::Call(const std::vector<CallMetadata>& _list, FsmListenerPhase _phase,
                                   std::string_view _state, std::string_view _fromState) {
    // By index: a called method may register or unregister listeners of this state.
    for (std::size_t i = 0; i < _list.size(); ++i) {
        const CallMetadata& call = _list[i];
        if (call.behaviourAlive.expired() || !call.method) continue;
        // This copy keeps the callable alive while it runs, as the called method may erase or move
        // the entry that `call` refers to.
        const std::shared_ptr<const CallMetadata::Method> method = call.method;
        (*method)(_phase, _state, _fromState);
    }
}

}  // namespace Velmora::Core
