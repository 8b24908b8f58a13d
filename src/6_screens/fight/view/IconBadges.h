#pragma once

#include <memory>
#include <string_view>

namespace Velmora::Engine {
class Sprite;
}

namespace Velmora::Fight {

// The fight screen's icons (HUD, panels, battlefield feedback): the picture at a resource path
// when the game ships one, otherwise a vector badge drawn for it (a ring with the first letter of the icon's
// name, in white so the image's colour tints it), never the patterned stand-in of a missing file. Badges are
// made once per path.
class IconBadges {
public:
    // Nothing for an empty path.
    static std::shared_ptr<const Engine::Sprite> Get(std::string_view _resourcePath);
    // The badge of an icon name (its letter is the first letter or digit of the name's last part).
    static std::shared_ptr<const Engine::Sprite> Badge(std::string_view _name);
    // Forgets the badges made (tests).
    static void Reset();
};

}  // namespace Velmora::Fight
