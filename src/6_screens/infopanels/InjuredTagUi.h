#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Vector2.h"

#include <string>
#include <string_view>

namespace Velmora {
class IOfficer;
}

namespace Velmora::InfoPanels {

// The tag of an injured officer beside its skills: a cracked heart in the danger colour, shown
// exactly while the officer is hurt.
class InjuredTagUi : public Engine::ComponentOf<InjuredTagUi> {
public:
    static constexpr std::string_view ICON = "icons/officer-injured";

    InjuredTagUi() = default;
    InjuredTagUi(const InjuredTagUi& _other) : ComponentOf(_other) {}

    // A square tag of `_size` on `_parent`, from its top-left corner; hidden until an officer is hurt.
    static InjuredTagUi& Create(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _position,
                                float _size);

    // Shows the tag when the officer is hurt and hides it otherwise (and without an officer).
    void UpdateHealthStatus(const IOfficer* _officer);
};

}  // namespace Velmora::InfoPanels
