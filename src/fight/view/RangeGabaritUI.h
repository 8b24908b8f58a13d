#pragma once

#include "engine/Component.h"
#include "fight/admirals/player/IHexGabaritUI.h"

#include <string>
#include <vector>

namespace Velmora::Engine {
class TextRenderer;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

// A unit's range drawn over the grid: one tinted hexagon per cell of its template that the
// template's filter keeps and the grid has, each with the text the unit gives for it (its damage
// per second there). Tinted in the player's colour for an allied range, the enemy's for an enemy
// range, neutral where the range has no effect. It keeps its cell widgets between drawings, so
// following a moving unit allocates nothing once the widgets exist.
class RangeGabaritUI : public Engine::ComponentOf<RangeGabaritUI>, public IHexGabaritUI {
public:
    RangeGabaritUI() = default;
    RangeGabaritUI(const RangeGabaritUI& _other) : Engine::ComponentOf<RangeGabaritUI>(_other) {}

    void Init(HexGrid& _grid, const HexGabarit& _gabarit, HexCellUIState _defaultState, bool _followPointer,
              CellLabelGetter _labels, std::string _forcedIcon, bool _dynamic) override;
    void Hide() override;
    void Show() override;
    bool IsHidden() const override { return hidden; }
    void CenterOnCoords(Coords _coords) override;
    bool Contains(Coords _coords) const override;
    void AssociateToProjectile(std::shared_ptr<const ProjectileData>) override {}

    // The overlay's alpha, multiplying its cells'.
    void SetAlpha(float _alpha);
    float Alpha() const { return alpha; }
    HexCellUIState DefaultState() const { return defaultState; }
    const HexGabarit& Gabarit() const { return gabarit; }
    // The cells drawn now, in template order, with their texts.
    const std::vector<Coords>& ShownCoords() const { return shownCoords; }
    std::string TextAt(Coords _coords) const;

private:
    struct CellWidget {
        Engine::GameObject* object = nullptr;
        Engine::VectorShapeRenderer* hexagon = nullptr;
        Engine::TextRenderer* text = nullptr;
        float baseAlpha = 0.0f;
    };

    CellWidget& WidgetAt(std::size_t _index);
    void ApplyAlpha(CellWidget& _widget) const;

    HexGrid* grid = nullptr;
    HexGabarit gabarit;
    HexCellUIState defaultState = HexCellUIState::Default;
    CellLabelGetter labels;
    std::string forcedIcon;
    bool hidden = true;
    float alpha = 1.0f;
    Coords center{0, 0};
    std::vector<CellWidget> widgets;
    std::vector<Coords> shownCoords;
};

}  // namespace Velmora::Fight
