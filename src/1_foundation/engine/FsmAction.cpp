/*
 * Shared base behaviour for state-machine actions: the finished mark, the link back to the owning
 * machine, and the field readers that derived actions chain with && inside their own reading step.
 * A reader writes its output only after the value has passed every check, so a failed or absent
 * field leaves the default in place.
 */
#include "1_foundation/engine/FsmAction.h"

#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/Time.h"

#include <cmath>

namespace Velmora::Engine {

namespace {

// Appended piece by piece: GCC 12 at -O3 warns falsely about `"\"" + std::string(text)`.
std::string Quote(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

}  // namespace

bool FsmAction::Read(const Json& /*fields*/, std::string& /*error*/) {
    return true;
}

void FsmAction::Finish() {
    finished_ = true;
}

// Gives an empty name while no machine has been attached, whereas Machine() dereferences the
// pointer and needs one.
std::string_view FsmAction::StateName() const {
    return machine_ != nullptr ? machine_->StateNameAt(stateIndex_) : std::string_view{};
}

bool FsmAction::ReadText(const Json& fields, std::string_view key, std::string& out, bool required,
                         std::string& error) {
    const auto it = fields.find(key);
    // An empty text counts as absent: it fails a required field and keeps the default of an
    // optional one.
    if (it == fields.end() || (it->is_string() && it->get_ref<const std::string&>().empty())) {
        if (!required) return true;
        error = "needs a non-empty text " + Quote(key);
        return false;
    }
    if (!it->is_string()) {
        error = Quote(key) + " must be a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool FsmAction::ReadFlag(const Json& fields, std::string_view key, bool& out, std::string& error) {
    const auto it = fields.find(key);
    if (it == fields.end()) return true;
    if (!it->is_boolean()) {
        error = Quote(key) + " must be true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}

bool FsmAction::ReadSeconds(const Json& fields, std::string_view key, double& out, bool required,
                            std::string& error) {
    const auto it = fields.find(key);
    if (it == fields.end()) {
        if (!required) return true;
        error = "needs a number of seconds " + Quote(key);
        return false;
    }
    // The number test comes first because converting any other kind to double would throw. Zero is
    // accepted; infinities and NaN are not.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0.0) {
        error = Quote(key) + " must be a number of seconds, not negative";
        return false;
    }
    out = it->get<double>();
    return true;
}

double FsmAction::Now(bool unscaled) {
    return unscaled ? Time::UnscaledTime() : Time::TimeSinceStart();
}

}  // namespace Velmora::Engine
