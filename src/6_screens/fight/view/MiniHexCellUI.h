#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"

namespace Velmora::Engine {
class UIImage;
}

namespace Velmora::Fight {

// One cell of the small picture of an area template in an information panel: a coloured image
// that remembers its resting colour.
class MiniHexCellUI : public Engine::ComponentOf<MiniHexCellUI> {
public:
    // A cell image under `_parent`.
    static MiniHexCellUI& Create(Engine::GameObject& _parent, std::string _name);

    MiniHexCellUI() = default;
    MiniHexCellUI(const MiniHexCellUI& _other) : Engine::ComponentOf<MiniHexCellUI>(_other) {}

    // Keeps `_newColor` as the resting colour, sizes the cell and places it, then takes that colour.
    void Init(Engine::Vector3 _position, Engine::Vector2 _spriteSize, Engine::Color _newColor);
    void ResetColor() { ChangeColor(defaultColor); }
    void ChangeColor(Engine::Color _color);
    Engine::Color Color() const;
    Engine::Color DefaultColor() const { return defaultColor; }

private:
    Engine::UIImage* image = nullptr;
    Engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace Velmora::Fight
