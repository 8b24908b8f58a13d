#pragma once

#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/TextLayout.h"

#include <memory>
#include <string_view>

namespace Velmora::Engine {

// The inline icons of rich text (`<sprite name="Icon_Fuel">`): each is the sprite of that name in
// the icon folder ("sprites/icons/Icon_Fuel.png" for the folder "sprites/icons"), or its
// generated placeholder while the art is missing, fitted into the em-square the layout kept for
// it (aspect kept, centred) and laid over the text picture with the alpha of the text's colour
// there; icons keep their own colours. A name that is not a plain file name (letters, digits,
// '_', '-', '.', not starting with '.') is never looked up and draws its placeholder.
class TextIcons {
public:
    static void Draw(Image& picture, const TextLayout& layout, std::string_view iconFolder);
    // The sprite an icon name stands for.
    static std::shared_ptr<const Sprite> Find(std::string_view iconFolder, std::string_view name);
};

}  // namespace Velmora::Engine
