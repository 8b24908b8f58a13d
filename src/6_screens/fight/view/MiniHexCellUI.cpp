/*
 * Makes and colours one cell image of a small area picture. Create builds the object, Init then
 * gives it size, place and resting colour, and later colour changes leave that resting colour
 * untouched so it can be restored.
 */
#include "6_screens/fight/view/MiniHexCellUI.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"

namespace Velmora::Fight {

MiniHexCellUI& MiniHexCellUI::Create(Engine::GameObject& _parent, std::string _name) {
    Engine::GameObject& object = _parent.CreateChild(std::move(_name));
    auto& rect = object.UseTransform<Engine::RectTransform>();
    // With both anchors at the parent's middle, the anchored position is an offset from its centre
    // and the size delta is the cell's actual size.
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    auto& cell = object.AddComponent<MiniHexCellUI>();
    cell.image = &object.AddComponent<Engine::UIImage>();
    // The cell is only a picture and must not catch the pointer.
    cell.image->raycastTarget = false;
    return cell;
}

void MiniHexCellUI::Init(Engine::Vector3 _position, Engine::Vector2 _spriteSize, Engine::Color _newColor) {
    defaultColor = _newColor;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&transform())) {
        rect->SetSizeDelta(_spriteSize);
        rect->SetAnchoredPosition({_position.x, _position.y});
    }
    ChangeColor(defaultColor);
}

void MiniHexCellUI::ChangeColor(Engine::Color _color) {
    if (image != nullptr) image->color = _color;
}

Engine::Color MiniHexCellUI::Color() const {
    return image != nullptr ? image->color : defaultColor;
}

}  // namespace Velmora::Fight
