#pragma once

#include <string_view>

namespace Velmora::Fight {

// The run-time class of an object the battlefield steps, with its base class: the battlefield's
// registry lists every object under its own class and under each base up the chain. A class
// declares one static instance (`StaticClass()`) and returns it from `ObjectClass()`.
struct FightObjectClass {
    std::string_view name;
    const FightObjectClass* parent = nullptr;

    bool IsA(const FightObjectClass& _other) const {
        for (const FightObjectClass* c = this; c != nullptr; c = c->parent) {
            if (c == &_other) return true;
        }
        return false;
    }
};

// An object that names its run-time class to the registry.
class IFightObject {
public:
    virtual ~IFightObject() = default;
    virtual const FightObjectClass& ObjectClass() const = 0;
};

}  // namespace Velmora::Fight
