/*
 * Keeps one process-wide table from "behaviour.method" to a callable, filled by `Register` and
 * searched by `Has` and `Call`. A callable answers false when its behaviour is not on the object,
 * and `Call` turns that, like an unknown name, into a logged error and a false result.
 */
#include "7_shell/frontend/fsmactions/ComponentMethods.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"

#include <map>
#include <utility>

namespace Velmora::FrontEnd {

namespace {
std::map<std::string, ComponentMethods::Method, std::less<>>& Methods() {
    // Built on first use, so a registration made during static initialisation still finds a
    // constructed table.
    static std::map<std::string, ComponentMethods::Method, std::less<>> methods;
    return methods;
}
std::string Key(std::string_view _behaviour, std::string_view _method) {
    return std::string(_behaviour) + "." + std::string(_method);
}
}  // namespace

void ComponentMethods::Register(std::string_view _behaviour, std::string_view _method, Method _call) {
    // Registering the same pair again replaces the earlier callable.
    Methods()[Key(_behaviour, _method)] = std::move(_call);
}

bool ComponentMethods::Has(std::string_view _behaviour, std::string_view _method) {
    return Methods().contains(Key(_behaviour, _method));
}

bool ComponentMethods::Call(std::string_view _behaviour, std::string_view _method,
                            Engine::GameObject& _object) {
    const auto found = Methods().find(Key(_behaviour, _method));
    if (found == Methods().end()) {
        Engine::PlatformLog::Write(Engine::LogType::Error,
                                   "No method " + Key(_behaviour, _method) + " to call", "CallMethodPlus");
        return false;
    }
    // The callable runs while still stored in the table. It may register other methods, since a
    // map insertion leaves `found` valid, but it must not replace its own entry or call `Reset`,
    // which would destroy it while it runs.
    if (!found->second(_object)) {
        Engine::PlatformLog::Write(
            Engine::LogType::Error,
            "No " + std::string(_behaviour) + " on " + _object.Name() + " to call " + std::string(_method),
            "CallMethodPlus");
        return false;
    }
    return true;
}

void ComponentMethods::Reset() {
    Methods().clear();
}

}  // namespace Velmora::FrontEnd
