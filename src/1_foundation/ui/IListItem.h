#pragma once

#include <memory>
#include <string>

namespace Velmora {
class IBattleshipProp;
}

namespace Velmora::Engine {
class Sprite;
}

namespace Velmora::UI {

// An entry the player can pick in a list (shop goods, forge candidates, dropped items, stations),
// describing itself to its list button. Shop and forge entries and dropped units all answer it, so
// one list button attaches any of them.
class IListItem {
public:
    virtual ~IListItem() = default;

    // The unit the entry stands for (an officer, a squadron, a weapon, an auxiliary system), or
    // null for an entry without one (fuel, a repair of the hull, a gallery sample).
    virtual const IBattleshipProp* Item() const = 0;
    // The id of the entry's icon sprite or of the template drawing it; empty for none.
    virtual std::string IconId() const { return {}; }
    // The entry's icon as a sprite, or none (a template id or no icon).
    virtual std::shared_ptr<const Engine::Sprite> Icon() const { return nullptr; }
    virtual std::string Label() const = 0;
    virtual std::string Info() const = 0;
    virtual std::string SubInfo() const = 0;
};

}  // namespace Velmora::UI
