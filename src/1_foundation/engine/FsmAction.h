#pragma once

#include "1_foundation/engine/Json.h"

#include <span>
#include <string>
#include <string_view>

namespace Velmora::Engine {

class StateMachine;

// One step of a state in a state-machine graph. Each running machine owns its own action objects,
// one per action of each state, created from the graph by type name (FsmActionRegistry).
// Life of an action on each visit of its state: OnEnter when the state is entered, OnUpdate once per
// machine update while the action has not finished, OnExit when the state is left. Finish() marks it
// done; a state whose actions are all done moves on by its "FINISHED" transition, when it has one.
class FsmAction {
public:
    FsmAction() = default;
    FsmAction(const FsmAction&) = delete;
    FsmAction& operator=(const FsmAction&) = delete;
    virtual ~FsmAction() = default;

    // Reads the action's fields from the graph (the action's record minus "type"). Returning false
    // with `error` set rejects the action: it is reported and left out of the state.
    virtual bool Read(const Json& fields, std::string& error);
    // The field names the action reads; others are reported as unknown when the graph loads.
    // Empty (the default) means the fields are not checked.
    virtual std::span<const std::string_view> KnownFields() const { return {}; }

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

    // Marks the action done for this visit of its state: no more OnUpdate calls. The machine checks
    // for a finished state after entering it and after each update.
    void Finish();
    bool Finished() const { return finished_; }

    // The machine and state the action runs in (set before the first hook).
    StateMachine& Machine() const { return *machine_; }
    std::string_view StateName() const;

protected:
    // Field readers for Read(): an absent field leaves `out` as it is (its default) unless required;
    // a field of the wrong kind sets `error` and returns false.
    static bool ReadText(const Json& fields, std::string_view key, std::string& out, bool required,
                         std::string& error);
    static bool ReadFlag(const Json& fields, std::string_view key, bool& out, std::string& error);
    // A finite number of seconds, not negative.
    static bool ReadSeconds(const Json& fields, std::string_view key, double& out, bool required,
                            std::string& error);
    // Seconds on the game clock (scaled), or ignoring the time scale when `unscaled`.
    static double Now(bool unscaled);

private:
    friend class StateMachine;

    StateMachine* machine_ = nullptr;
    std::size_t stateIndex_ = 0;
    bool finished_ = false;
};

}  // namespace Velmora::Engine
