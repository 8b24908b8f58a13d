#pragma once

#include <memory>
#include <string>

namespace Velmora::Engine {
class Sprite;
}

namespace Velmora::UI {

// An entry the player can pick in a list (shop goods, forge candidates, dropped items, stations),
// describing itself to its list button.
class IListItem {
public:
    virtual ~IListItem() = default;

    // The game object behind the entry, when a list needs it back.
    virtual std::shared_ptr<const void> Item() const = 0;
    virtual std::shared_ptr<const Engine::Sprite> Icon() const = 0;
    virtual std::string Label() const = 0;
    virtual std::string Info() const = 0;
    virtual std::string SubInfo() const = 0;
};

}  // namespace Velmora::UI
