/*
 * Maps type names to factories and calls the matching one to make a component.
 */
#include "1_foundation/engine/ComponentRegistry.h"

#include <map>

namespace Velmora::Engine {

namespace {

// The map is built on first use, so registering does not depend on static initialisation order;
// std::less<> lets a string_view be looked up without making a string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void ComponentRegistry::Register(std::string typeName, Factory factory) {
    Factories().insert_or_assign(std::move(typeName), std::move(factory));
}

bool ComponentRegistry::Contains(std::string_view typeName) {
    return Factories().contains(typeName);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    auto& factories = Factories();
    auto it = factories.find(typeName);
    // An empty std::function would throw when called, so it is treated like an unknown type.
    if (it == factories.end() || !it->second) return nullptr;
    return it->second();
}

void ComponentRegistry::Reset() {
    Factories().clear();
}

}  // namespace Velmora::Engine
