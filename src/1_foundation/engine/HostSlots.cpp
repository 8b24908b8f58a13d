/*
 * Keeps a process-wide list of named probes, searched by exact name. Declaring a known name again
 * swaps its probe in place, so names stay unique and keep their order, and each query calls the
 * probe afresh.
 */
#include "1_foundation/engine/HostSlots.h"

namespace Velmora::Engine {

namespace {

struct Slot {
    std::string name;
    HostSlots::Probe isProvided = nullptr;
};

std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}

}  // namespace

void HostSlots::Declare(std::string_view _name, Probe _isProvided) {
    for (Slot& slot : Slots()) {
        if (slot.name == _name) {
            slot.isProvided = _isProvided;
            return;
        }
    }
    Slots().push_back({std::string(_name), _isProvided});
}

std::optional<bool> HostSlots::IsProvided(std::string_view _name) {
    for (const Slot& slot : Slots()) {
        // A slot with a null probe reads as not provided, unlike an undeclared name.
        if (slot.name == _name) return slot.isProvided != nullptr && slot.isProvided();
    }
    return std::nullopt;
}

std::vector<std::string> HostSlots::Names() {
    std::vector<std::string> names;
    for (const Slot& slot : Slots()) names.push_back(slot.name);
    return names;
}

void HostSlots::Reset() {
    Slots().clear();
}

}  // namespace Velmora::Engine
