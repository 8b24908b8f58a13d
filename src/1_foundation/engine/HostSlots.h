#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// The game's static host slots by name ("StarMapHost", "DialogHost"): the interfaces a screen's
// code reaches through a slot that another part of the game fills. A layout names the hosts its
// screens cannot work without ("hosts": [...]) and the scene load reports each one that is not
// provided by its name, instead of a screen that silently skips every step needing it. A slot is
// declared with the component registrations of the area that owns it, so every program that can
// build the layout knows it.
class HostSlots {
public:
    using Probe = bool (*)();

    // Declares (or declares again) the slot `_name`, whose `_isProvided` says whether a host is set.
    static void Declare(std::string_view _name, Probe _isProvided);
    // Whether a host fills the slot; nothing when no slot of that name is declared.
    static std::optional<bool> IsProvided(std::string_view _name);
    // The declared slots, in declaration order.
    static std::vector<std::string> Names();
    static void Reset();
};

}  // namespace Velmora::Engine
