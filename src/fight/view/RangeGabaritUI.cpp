/*
 * Draws a cell template over the grid with a pool of widgets that grows on demand and is switched
 * off rather than destroyed. Init stores the template and leaves the overlay hidden; Show only
 * lifts the hidden flag, and the cells appear at the next CenterOnCoords. Each drawing fills the
 * pool from the front, so widget i belongs to shownCoords[i], and TextAt relies on that pairing.
 */
#include "fight/view/RangeGabaritUI.h"

#include "fight/view/FightShapes.h"
#include "fight/view/FightViewStyle.h"

#include "engine/GameObject.h"
#include "engine/TextRenderer.h"
#include "engine/Transform.h"
#include "engine/VectorShapeRenderer.h"
#include "fight/model/HexCell.h"
#include "fight/model/HexGrid.h"
#include "playerstatus/TeamExtensions.h"
#include "ui/ColorPalette.h"

#include <algorithm>

namespace Velmora::Fight {

using PlayerStatus::Team;

void RangeGabaritUI::Init(HexGrid& _grid, const HexGabarit& _gabarit, HexCellUIState _defaultState, bool,
                          CellLabelGetter _labels, std::string _forcedIcon, bool) {
    grid = &_grid;
    gabarit = _gabarit;
    defaultState = _defaultState;
    labels = std::move(_labels);
    forcedIcon = std::move(_forcedIcon);
    // Room for the whole template up front keeps the first drawing from reallocating the lists as
    // it fills them.
    widgets.reserve(static_cast<std::size_t>(gabarit.CellCount()));
    shownCoords.reserve(static_cast<std::size_t>(gabarit.CellCount()));
    Hide();
}

void RangeGabaritUI::Hide() {
    hidden = true;
    shownCoords.clear();
    for (CellWidget& widget : widgets) {
        if (widget.object->ActiveSelf()) widget.object->SetActive(false);
    }
}

void RangeGabaritUI::Show() { hidden = false; }

// Adds widgets until the index exists. Growing the vector can move its elements, so use the
// returned reference before asking for a further widget.
RangeGabaritUI::CellWidget& RangeGabaritUI::WidgetAt(std::size_t _index) {
    while (widgets.size() <= _index) {
        const FightViewStyle& style = FightViewStyle::Get();
        CellWidget widget;
        widget.object = &gameObject().CreateChild("RangeCell");
        widget.hexagon = &FightShapes::Outline(*widget.object, "Cell", FightShapes::Hexagon(0.5f * style.hexCell.radiusFactor * 0.9f),
                                               FightShapes::FillAndStroke(0.6f, style.hexCell.outlineWidth), FightShapes::ORDER_CELL + 1);
        widget.text = &FightShapes::Label(*widget.object, "Text", style.hcoUI.rangeLabelSize, FightShapes::ORDER_LABEL);
        widgets.push_back(widget);
    }
    return widgets[_index];
}

void RangeGabaritUI::CenterOnCoords(Coords _coords) {
    // Stored before the hidden check, so Contains follows the latest centre even while nothing is
    // drawn.
    center = _coords;
    shownCoords.clear();
    if (hidden || grid == nullptr) return;
    Engine::Color tint = FightShapes::Palette(UI::ColorPalette::DEFAULT_NEUTRAL);
    if (defaultState == HexCellUIState::AllyCruiserRange) tint = PlayerStatus::TeamExtensions::GetTeamColor(Team::player);
    if (defaultState == HexCellUIState::EnemyCruiserRange) tint = PlayerStatus::TeamExtensions::GetTeamColor(Team::enemy);
    const bool range = defaultState == HexCellUIState::AllyCruiserRange || defaultState == HexCellUIState::EnemyCruiserRange;
    std::size_t used = 0;
    for (const HexGabaritItem& item : gabarit.Positions()) {
        const Coords at = item.ToGlobalCoords(_coords);
        if (gabarit.Filter() && !gabarit.Filter()(at)) continue;
        HexCell* cell = grid->GetCellAt(at);
        // Draws only a cell whose own coordinates are the ones asked for, so an offset beyond the
        // grid can't light up some other cell.
        if (cell == nullptr || cell->Coords() != at) continue;
        // The index advances only for cells that are kept, which leaves no gap in the pool when
        // the filter or the grid drops one.
        CellWidget& widget = WidgetAt(used++);
        const Engine::Vector3 position = cell->Position();
        widget.object->transform().SetLocalPosition({position.x, position.y, 0.0f});
        const std::string text = range && labels ? labels(*cell) : std::string();
        widget.text->SetText(text);
        // A cell that shows a value stands out from the rest of the range.
        widget.baseAlpha = range ? (text.empty() ? 0.25f : 0.5f) : 0.2f;
        // The tint replaces the whole colour, alpha included, so ApplyAlpha has to come after it.
        widget.hexagon->color = FightShapes::WithAlpha(tint, 1.0f);
        ApplyAlpha(widget);
        if (!widget.object->ActiveSelf()) widget.object->SetActive(true);
        shownCoords.push_back(at);
    }
    // Switches off what an earlier, larger drawing left on: after 7 cells and now 5, widgets 5 and
    // 6 go.
    for (std::size_t i = used; i < widgets.size(); ++i) {
        if (widgets[i].object->ActiveSelf()) widgets[i].object->SetActive(false);
    }
}

bool RangeGabaritUI::Contains(Coords _coords) const { return gabarit.Contains(_coords, center); }

void RangeGabaritUI::SetAlpha(float _alpha) {
    if (alpha == _alpha) return;
    alpha = _alpha;
    // Covers inactive widgets as well; one reused later gets its alpha again when it is drawn.
    for (CellWidget& widget : widgets) ApplyAlpha(widget);
}

void RangeGabaritUI::ApplyAlpha(CellWidget& _widget) const {
    // The hexagon keeps its own strength under the overlay's: base 0.5 at overlay alpha 0.5 gives
    // 0.25, while the text takes the full 0.5.
    _widget.hexagon->color.a = _widget.baseAlpha * alpha;
    _widget.text->color.a = alpha;
}

std::string RangeGabaritUI::TextAt(Coords _coords) const {
    for (std::size_t i = 0; i < shownCoords.size(); ++i) {
        if (shownCoords[i] == _coords) return widgets[i].text->Text();
    }
    return {};
}

}  // namespace Velmora::Fight
