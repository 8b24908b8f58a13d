/*
 * Keeps a process-wide map from type name to factory, filled by Register and read by Has and
 * Create.
 */
#include "1_foundation/engine/AnimatorStateBehaviourRegistry.h"

#include "1_foundation/engine/PlatformLog.h"

#include <map>
#include <string>

namespace Velmora::Engine {

namespace {
// Built on first call, so registering during static initialisation works whatever the order of
// source files. The transparent std::less<> lets lookups take a string_view without building a
// string.
std::map<std::string, AnimatorStateBehaviourRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, AnimatorStateBehaviourRegistry::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

bool AnimatorStateBehaviourRegistry::Register(std::string_view typeName, Factory factory) {
    if (typeName.empty() || !factory) {
        PlatformLog::Assert("A state behaviour type needs a name and a factory", "Animation");
        return false;
    }
    Factories().insert_or_assign(std::string(typeName), std::move(factory));
    return true;
}

bool AnimatorStateBehaviourRegistry::Has(std::string_view typeName) {
    return Factories().find(typeName) != Factories().end();
}

// Runs the factory on each call; replacing a factory leaves behaviours made earlier as they were.
std::unique_ptr<AnimatorStateBehaviour> AnimatorStateBehaviourRegistry::Create(std::string_view typeName) {
    const auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

void AnimatorStateBehaviourRegistry::Reset() {
    Factories().clear();
}

}  // namespace Velmora::Engine
