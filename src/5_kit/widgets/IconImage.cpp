/*
 * Adds a tinted icon that lets the pointer through to an object; an empty path skips the loading
 * and leaves the sprite to the caller.
 */
#include "5_kit/widgets/IconImage.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/UIIcon.h"

namespace Velmora::Widgets {

Engine::UIIcon& IconImage::On(Engine::GameObject& _object, std::string_view _iconPath, Engine::Color _color) {
    auto& icon = _object.AddComponent<Engine::UIIcon>();
    icon.color = _color;
    icon.raycastTarget = false;
    if (!_iconPath.empty()) icon.LoadSprite(_iconPath);
    return icon;
}

}  // namespace Velmora::Widgets
