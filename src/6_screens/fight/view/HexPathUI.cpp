/*
 * Lays out a squadron's route as a polyline and keeps its markers, colours and travel-time label
 * in step. The UpdatePath overloads fill the cell list, from a ready list or from grid searches,
 * and all end in LayOut, which turns cells into points and refreshes danger and waypoint markers
 * at once. The flag, start, heading and chase markers wait for the per-frame Update, which treats
 * a path length of zero as hidden. Colour and travel time read the state left by the last layout,
 * so they are to be refreshed after the path.
 */
#include "6_screens/fight/view/HexPathUI.h"

#include "6_screens/fight/view/FightShapes.h"
#include "6_screens/fight/view/FightViewStyle.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ColorPalette.h"
#include "2_rules/fight/model/CellRiskType.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/IMovable.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Fight {

using PlayerStatus::Team;

namespace {

// Drops the depth so that markers and line points lie in the plane z = 0.
Engine::Vector3 Flat(Engine::Vector3 _v) {
    return {_v.x, _v.y, 0.0f};
}

std::string OneDecimal(float _value) {
    return Tools::FloatExtensions::EFixedStr(_value, 1);
}

// Stands for the player's side in searches that name no unit.
class SideOf : public PlayerStatus::ITeamed {
public:
    explicit SideOf(PlayerStatus::Team _team) : side(_team) {}
    PlayerStatus::Team Team() const override { return side; }

private:
    PlayerStatus::Team side;
};

}  // namespace

// Copies the two tuning values only. The renderer pointers stay null, since the source's pointers
// refer to markers under its own object, and no route state is carried over.
HexPathUI::HexPathUI(const HexPathUI& _other)
    : Engine::ComponentOf<HexPathUI>(_other),
      targetScale(_other.targetScale),
      glowScalingAnimationTime(_other.glowScalingAnimationTime) {}

HexPathUI::~HexPathUI() = default;

// Builds every fixed marker as a child of a new "HexPath" object and keeps plain pointers to the
// renderers. Danger and waypoint markers are not made here; they are added on demand when a route
// needs them.
HexPathUI& HexPathUI::Create(Engine::GameObject& _parent) {
    Engine::GameObject& object = _parent.CreateChild("HexPath");
    auto& overlay = object.AddComponent<HexPathUI>();
    const FightViewStyle::PathShape& shape = FightViewStyle::Get().path;
    overlay.lineRenderer = &object.AddComponent<Engine::VectorShapeRenderer>();
    // This empty polyline is shape 0 of the renderer, the one LayOut and Hide fetch with
    // ShapeAt(0), so it has to be added first.
    overlay.lineRenderer->Add(Engine::VectorShape::Polyline({}, false, FightShapes::Stroke(shape.width)));
    overlay.lineRenderer->sortingOrder = FightShapes::ORDER_PATH;
    overlay.startingPoint =
        &FightShapes::Disc(object, "Start", shape.markerRadius, FightShapes::FillAndStroke(0.3f, 0.02f),
                           FightShapes::ORDER_PATH + 1);
    overlay.unitIconMarker =
        &FightShapes::Outline(object, "UnitIcon", FightShapes::Hull(shape.markerRadius * 2.2f),
                              FightShapes::Fill(), FightShapes::ORDER_PATH + 2);
    const float f = shape.flagSize;
    overlay.targetFlagGlow = &FightShapes::Disc(object, "TargetFlagGlow", f * 0.55f, FightShapes::Fill(0.25f),
                                                FightShapes::ORDER_PATH + 1);
    // The foot of the pole is the local origin, so putting the object on the last route point
    // plants the flag there. With f = 1 the pole reaches y = 1 and the pennant spans y = 0.56 to 1
    // at the pole, with its tip at (0.7, 0.78).
    overlay.targetFlag = &FightShapes::Outline(
        object, "TargetFlag",
        {{0.0f, 0.0f, 0.0f}, {0.0f, f, 0.0f}, {f * 0.7f, f * 0.78f, 0.0f}, {0.0f, f * 0.56f, 0.0f}},
        FightShapes::FillAndStroke(0.9f, 0.02f), FightShapes::ORDER_PATH + 2);
    overlay.targetChased = &FightShapes::Disc(object, "TargetChased", 0.3f, FightShapes::Stroke(0.03f),
                                              FightShapes::ORDER_PATH + 2);
    Engine::GameObject& label = object.CreateChild("PathTime");
    overlay.pathTime = &FightShapes::Label(label, "Text", shape.labelSize, FightShapes::ORDER_LABEL);
    // Reserved sizes only spare reallocations on ordinary routes; they are not limits, and longer
    // routes grow the lists.
    overlay.dangerCellSymbols.reserve(16);
    overlay.controlPointMarkers.reserve(8);
    overlay.path.reserve(32);
    overlay.cellsPath.reserve(32);
    overlay.scratch.reserve(32);
    overlay.waypoints.reserve(16);
    // Starts with the markers hidden, so that none shows at the object's origin before a first
    // route is laid out.
    overlay.HideMarkers();
    return overlay;
}

// Gives up the shared ownership of the chased unit, so a destroyed overlay does not keep it alive.
void HexPathUI::OnDestroy() {
    chasedUnit.reset();
}

// Moves the marker before activating it, so it never becomes active at its former place. An active
// marker is only moved, which spares a needless toggle each frame.
void HexPathUI::Place(Engine::VectorShapeRenderer& _marker, Engine::Vector3 _position) {
    _marker.transform().SetLocalPosition(_position);
    if (!_marker.gameObject().ActiveSelf()) _marker.gameObject().SetActive(true);
}

// Turns the current cell list into points: the origin first, then one centre per cell, so three
// cells give a length of 4. An empty list still gives length 1, a visible route whose start and
// end coincide. The cell list must be final before this call, because the marker refreshes read it
// too.
void HexPathUI::LayOut(Engine::Vector2 _originPosition, bool _isChasing,
                       const std::shared_ptr<HexCellObject>& _chasedUnit) {
    pathLength = static_cast<int>(cellsPath.size()) + 1;
    // The buffer grows but never shrinks. Only the first pathLength entries belong to the route;
    // what follows may be left from a longer one.
    if (static_cast<int>(path.size()) < pathLength) path.resize(static_cast<std::size_t>(pathLength));
    path[0] = {_originPosition.x, _originPosition.y, 0.0f};
    for (std::size_t i = 0; i < cellsPath.size(); ++i) path[i + 1] = Flat(cellsPath[i]->Position());
    // A route that is not a chase drops the previous target, which also takes away the warning
    // colour and the chase marker.
    chasedUnit = _isChasing ? _chasedUnit : nullptr;
    if (lineRenderer != nullptr) {
        if (Engine::VectorShape* line = lineRenderer->ShapeAt(0)) {
            // Unlike the buffer, the drawn line is cut to the exact length, so no old points are
            // drawn.
            line->points.resize(static_cast<std::size_t>(pathLength));
            std::copy_n(path.begin(), pathLength, line->points.begin());
        }
    }
    RefreshDangerSymbols();
    RefreshControlPoints();
}

void HexPathUI::UpdatePath(Engine::Vector2 _originPosition, const Path* _cellPath, bool _isChasing,
                           const std::shared_ptr<HexCellObject>& _chasedUnit, const PlayerStatus::ITeamed*) {
    // A null list keeps the current cells and only moves the origin. The address check covers a
    // caller passing back the list it got from CellsPath(), since assigning a vector from its own
    // range is not allowed.
    if (_cellPath != nullptr && _cellPath != &cellsPath)
        cellsPath.assign(_cellPath->begin(), _cellPath->end());
    LayOut(_originPosition, _isChasing, _chasedUnit);
}

void HexPathUI::UpdatePath(Engine::Vector2 _originPosition, HexCell* _destCell,
                           const PlayerStatus::ITeamed* _teamed) {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr || _destCell == nullptr) return;
    HexGrid& grid = battlefield->Grid();
    HexCell* origin = grid.GetCellAt(_originPosition);
    // With no cell under the origin, the previous route stays as it was.
    if (origin == nullptr) return;
    const SideOf player(Team::player);
    // The scratch list receives the search result, so the current route is replaced only
    // afterwards. Without a named owner, the search is made for the player's side.
    grid.FillWithPathBetween(origin, _destCell, &scratch, 0.0f, _teamed != nullptr ? _teamed : &player);
    cellsPath.clear();
    // The first cell is the origin's own, already represented by the exact origin position, so it
    // is skipped. A result of one cell or none leaves only the origin point.
    if (scratch.size() > 1) cellsPath.assign(scratch.begin() + 1, scratch.end());
    // Makes Update turn the heading marker along +x instead of towards the first cell.
    isTeleport = true;
    LayOut(_originPosition, false, nullptr);
}

// Builds the route leg by leg for a unit on the grid, or by a single search when there is no unit
// or it has no main cell. The unit is also remembered weakly, so RefreshDangerSymbols can ask for
// its attackers without keeping it alive.
void HexPathUI::UpdatePath(const IMovable* _movable, HexCell* _destCell, bool _isTeleport,
                           const std::shared_ptr<HexCellObject>& _chasedUnit, Path* _controlPoints) {
    if (_destCell == nullptr || _destCell->Grid() == nullptr) return;
    std::shared_ptr<HexCellObject> unit = _movable != nullptr ? _movable->MovableUnit() : nullptr;
    // A movable that has an identity but no unit yet is a valid case and must not raise the
    // assertion below.
    const bool deployable = _movable != nullptr && unit == nullptr && _movable->MovableIdentity() != nullptr;
    if (unit != nullptr) {
        hcoMovable = unit;
    } else if (!deployable) {
        Engine::PlatformLog::Assert("UnableTo find hcoMovable");
        // With neither a unit nor an identity, the last remembered unit is used if it still
        // exists.
        unit = hcoMovable.lock();
    }
    HexGrid& grid = *_destCell->Grid();
    // Without a unit on a cell, the destination itself serves as the origin.
    HexCell* originCell = unit != nullptr && unit->MainCell() != nullptr ? unit->MainCell() : _destCell;
    const Engine::Vector3 originPosition = originCell->Position();
    // Looks the cell up again by position in the destination's grid, so the search runs between
    // two cells of the same grid.
    originCell = grid.GetCellAt(Engine::Vector2{originPosition.x, originPosition.y});
    isTeleport = _isTeleport;
    if (originCell == nullptr) return;
    controlPoints = _controlPoints;
    if (unit != nullptr && unit->MainCell() != nullptr) {
        cellsPath.clear();
        // The origin is a temporary seed that lets back() give the start of the first leg; it is
        // removed once all legs are joined.
        cellsPath.push_back(originCell);
        const bool hasWaypoints = controlPoints != nullptr && !controlPoints->empty();
        if (hasWaypoints) {
            for (HexCell* waypoint : *controlPoints) {
                grid.FillWithPathBetween(cellsPath.back(), waypoint, &scratch, 0.0f, unit.get());
                // Each leg begins with the cell the previous one ended on, so its first cell is
                // dropped. Legs A-B-C and C-D-E join as A-B-C-D-E, and removing the seed later
                // leaves B-C-D-E.
                if (scratch.size() > 1) cellsPath.insert(cellsPath.end(), scratch.begin() + 1, scratch.end());
            }
        }
        HexCell::AdditionalWeights weights;
        // The extra weights for breaking away from melee attackers apply only when the grid is
        // free to choose the route; player waypoints leave them out.
        if (!hasWaypoints && unit->IsTargetedByEnemiesFromMelee())
            unit->AddAdditionalSkirmishRisksIfFleeing(weights);
        unit->RemoveAsteroidsRisksIfIgnoreAsteroids(weights);
        // Waypoints set the risk factor to 0, and so does a squadron whose definition always asks
        // for the shortest path. Other units search with 1.
        float riskFactor = hasWaypoints ? 0.0f : 1.0f;
        if (!hasWaypoints) {
            if (const auto* squadron = dynamic_cast<const HcoSquadron*>(unit.get())) {
                if (squadron->SquadronDef() != nullptr && squadron->SquadronDef()->AlwaysUseShortestPath())
                    riskFactor = 0.0f;
            }
        }
        // Empties what the last waypoint leg left, so those cells cannot be taken for part of the
        // final leg.
        scratch.clear();
        // The final leg starts from the last cell reached, be it the origin or the end of the
        // waypoint legs, and passes null rather than an empty set of weights.
        grid.FillWithPathWithSpaceAtDest(*unit, cellsPath.back(), _destCell, scratch, riskFactor,
                                         unit->Team(), _chasedUnit != nullptr,
                                         weights.empty() ? nullptr : &weights);
        if (scratch.size() > 1) cellsPath.insert(cellsPath.end(), scratch.begin() + 1, scratch.end());
        cellsPath.erase(cellsPath.begin());
    } else {
        const SideOf player(Team::player);
        const PlayerStatus::ITeamed* owner =
            unit != nullptr ? static_cast<const PlayerStatus::ITeamed*>(unit.get()) : &player;
        grid.FillWithSafestPathBetween(&scratch, originCell, _destCell, owner, 1.0f);
        cellsPath.assign(scratch.begin(), scratch.end());
    }
    LayOut({originPosition.x, originPosition.y}, _chasedUnit != nullptr, _chasedUnit);
}

// Grows the pool up to the requested index and returns that entry. New symbols start inactive, so
// whoever asks for one has to place it to show it.
Engine::VectorShapeRenderer& HexPathUI::DangerSymbolAt(std::size_t _index) {
    while (dangerCellSymbols.size() <= _index) {
        auto& symbol =
            FightShapes::Outline(gameObject(), "DangerSymbol", FightShapes::Polygon(3, 0.14f),
                                 FightShapes::FillAndStroke(0.35f, 0.025f), FightShapes::ORDER_PATH + 1);
        symbol.color = FightShapes::Palette(UI::ColorPalette::DEFAULT_DANGER);
        symbol.gameObject().SetActive(false);
        dangerCellSymbols.push_back(&symbol);
    }
    return *dangerCellSymbols[_index];
}

Engine::VectorShapeRenderer& HexPathUI::ControlPointAt(std::size_t _index) {
    while (controlPointMarkers.size() <= _index) {
        auto& marker =
            FightShapes::Disc(gameObject(), "ControlPoint", 0.09f, FightShapes::FillAndStroke(0.5f, 0.02f),
                              FightShapes::ORDER_PATH + 1);
        // UpdateColor only reaches markers that already exist, so a new one takes the current line
        // colour here.
        marker.color = lineColor;
        marker.gameObject().SetActive(false);
        controlPointMarkers.push_back(&marker);
    }
    return *controlPointMarkers[_index];
}

// Marks a cell when it carries a skirmish risk for the player, or when it lies next to a unit
// already targeting the mover in melee. Symbols are taken from the front of the pool: if the
// second and fourth of five cells are marked, symbols 0 and 1 are used and the rest are hidden.
void HexPathUI::RefreshDangerSymbols() {
    const std::shared_ptr<HexCellObject> mover = hcoMovable.lock();
    std::size_t used = 0;
    for (HexCell* cell : cellsPath) {
        bool marked = cell->GetRiskFor(Team::player, CellRiskType::Skirmish) > 0.0f;
        if (!marked && mover != nullptr) {
            for (const HexCellObject* attacker : mover->EnemiesTargetingMeFromMelee()) {
                if (attacker->MainCell() != nullptr && HexGrid::Distance(attacker->MainCell(), cell) == 1) {
                    marked = true;
                    break;
                }
            }
        }
        if (!marked) continue;
        Place(DangerSymbolAt(used++), Flat(cell->Position()));
    }
    // Only the symbols left over are hidden, so a route that stays the same toggles nothing.
    for (std::size_t i = used; i < dangerCellSymbols.size(); ++i) {
        if (dangerCellSymbols[i]->gameObject().ActiveSelf())
            dangerCellSymbols[i]->gameObject().SetActive(false);
    }
}

// Shows a marker on each waypoint the route still crosses and drops the others from the list.
// Marker i serves waypoint i; markers beyond the list, or all of them when there is no list, are
// hidden.
void HexPathUI::RefreshControlPoints() {
    const std::size_t count = controlPoints != nullptr ? controlPoints->size() : 0;
    for (std::size_t i = count; i < controlPointMarkers.size(); ++i) {
        if (controlPointMarkers[i]->gameObject().ActiveSelf())
            controlPointMarkers[i]->gameObject().SetActive(false);
    }
    if (controlPoints == nullptr) return;
    // Waypoints to drop are collected first, because erasing inside the indexed loop would shift
    // later entries and skip some. The erase goes by value, so a waypoint listed twice loses both
    // entries.
    controlPointsToRemove.clear();
    for (std::size_t i = 0; i < controlPoints->size(); ++i) {
        HexCell* waypoint = (*controlPoints)[i];
        Engine::VectorShapeRenderer& marker = ControlPointAt(i);
        if (std::find(cellsPath.begin(), cellsPath.end(), waypoint) == cellsPath.end()) {
            if (marker.gameObject().ActiveSelf()) marker.gameObject().SetActive(false);
            controlPointsToRemove.push_back(waypoint);
        } else {
            Place(marker, Flat(waypoint->Position()));
        }
    }
    // The route no longer passes through these: they leave the caller's list.
    for (HexCell* gone : controlPointsToRemove) std::erase(*controlPoints, gone);
}

// The flag and its glow are switched through their renderers, the other markers through their
// objects; IsFlagShown and IsChaseMarkerShown test the matching state.
void HexPathUI::HideMarkers() {
    for (auto* renderer : {startingPoint, unitIconMarker, targetChased}) {
        if (renderer != nullptr && renderer->gameObject().ActiveSelf())
            renderer->gameObject().SetActive(false);
    }
    for (auto* renderer : {targetFlag, targetFlagGlow}) {
        if (renderer != nullptr) renderer->SetEnabled(false);
    }
    for (auto* symbol : dangerCellSymbols) symbol->gameObject().SetActive(false);
    for (auto* marker : controlPointMarkers) marker->gameObject().SetActive(false);
    // Update calls this every frame while the route is hidden, so the text is reset only if there
    // was one.
    if (!pathTimeText.empty()) {
        pathTimeText.clear();
        if (pathTime != nullptr) pathTime->SetText(pathTimeText);
    }
}

// The cell list is kept, so a later UpdatePath with a null list can lay the same route out again.
void HexPathUI::Hide() {
    pathLength = 0;
    if (lineRenderer != nullptr) {
        if (Engine::VectorShape* line = lineRenderer->ShapeAt(0)) line->points.clear();
    }
}

bool HexPathUI::IsFlagShown() const {
    return targetFlag != nullptr && targetFlag->Enabled();
}

bool HexPathUI::IsChaseMarkerShown() const {
    return targetChased != nullptr && targetChased->gameObject().ActiveSelf();
}

int HexPathUI::ActiveDangerSymbols() const {
    return static_cast<int>(std::count_if(dangerCellSymbols.begin(), dangerCellSymbols.end(),
                                          [](const auto* _s) { return _s->gameObject().ActiveSelf(); }));
}

int HexPathUI::ActiveControlPointMarkers() const {
    return static_cast<int>(std::count_if(controlPointMarkers.begin(), controlPointMarkers.end(),
                                          [](const auto* _s) { return _s->gameObject().ActiveSelf(); }));
}

// A visible chase replaces the hue with the warning colour but keeps the requested alpha. The
// result is stored for waypoint markers made later.
void HexPathUI::UpdateColor(Engine::Color _color) {
    Engine::Color color = _color;
    if (chasedUnit != nullptr && pathLength > 0) {
        color = FightShapes::WithAlpha(FightShapes::Palette("DefaultWarning"), _color.a);
    }
    lineColor = color;
    // The controlled path is drawn solid, the default one lighter.
    if (lineRenderer != nullptr)
        lineRenderer->color = FightShapes::WithAlpha(color, color.a * (isControlledPath ? 1.0f : 0.8f));
    for (auto* renderer : {targetFlag, targetFlagGlow, targetChased, startingPoint, unitIconMarker}) {
        if (renderer != nullptr) renderer->color = color;
    }
    for (auto* marker : controlPointMarkers) marker->color = color;
    // Danger symbols keep their own hue and follow only the alpha, at half strength: 0.8 gives
    // 0.4.
    for (auto* symbol : dangerCellSymbols)
        symbol->color = FightShapes::WithAlpha(symbol->color, 0.5f * _color.a);
}

void HexPathUI::RefreshUnitIcon(std::string_view _unitIcon) {
    if (!_unitIcon.empty()) unitIcon = _unitIcon;
}

// Measures the cells of the last layout, so the path has to be updated first. No squadron or an
// empty route clears the label.
void HexPathUI::RefreshPathTime(const HexCellObject* _squadron) {
    if (_squadron == nullptr || cellsPath.empty()) {
        pathTimeText.clear();
        if (pathTime != nullptr) pathTime->SetText(pathTimeText);
        return;
    }
    const float travel = _squadron->GetMovementDuration(cellsPath, false);
    const float stun = _squadron->IsDeactivated() ? _squadron->GetStunDuration() : 0.0f;
    // A deactivated squadron shows its remaining stun ahead of the travel time: a stun of 1.5 puts
    // "1.5+" before the localized duration. A stun of zero adds nothing.
    std::string text = stun > 0.0f ? OneDecimal(stun) + "+" : std::string();
    const std::string duration = OneDecimal(travel);
    text += Tools::Internationalization::i18n::t("velx.global.units.seconds.short", {"DURATION", duration});
    const float base = _squadron->BaseSpeed();
    const float speed = _squadron->Speed();
    Engine::Color color;
    float darken = 0.5f;
    // Faster than base gives the positive colour, slower the negative. The neutral colour needs
    // the two speeds to be exactly equal.
    if (base < speed) {
        color = FightShapes::Palette(UI::ColorPalette::DEFAULT_POSITIVE);
    } else if (base > speed) {
        color = FightShapes::Palette("DefaultNegative");
    } else {
        color = FightShapes::Palette(UI::ColorPalette::DEFAULT_NEUTRAL);
        darken = 0.75f;
    }
    pathTimeColor = color;
    pathTimeUnderlay = FightShapes::Darken(color, darken);
    // The text is handed to the renderer only when it differs, so repeated refreshes of the same
    // value do not set it again.
    if (text != pathTimeText) {
        pathTimeText = std::move(text);
        if (pathTime != nullptr) pathTime->SetText(pathTimeText);
    }
    if (pathTime != nullptr) pathTime->color = pathTimeColor;
}

void HexPathUI::Update() {
    if (pathLength == 0) {
        // Makes the pulse start from its smallest size the next time a route is shown.
        glowRunning = false;
        HideMarkers();
        return;
    }
    // Indexed by length rather than taken from the back of the buffer, which may still hold points
    // of a longer route.
    const Engine::Vector3 end = path[static_cast<std::size_t>(pathLength - 1)];
    targetFlag->transform().SetLocalPosition(end);
    targetFlagGlow->transform().SetLocalPosition(end);
    targetFlag->SetEnabled(true);
    targetFlagGlow->SetEnabled(true);
    Place(*startingPoint, path[0]);
    // The heading marker looks at the first cell of the route. A teleport, or a route of a single
    // point, has no direction of travel, so a point 20 units along +x is used.
    Engine::Vector3 towards =
        pathLength > 1 && !isTeleport ? path[1] : path[0] + Engine::Vector3{20.0f, 0.0f, 0.0f};
    Place(*unitIconMarker, path[0]);
    const Engine::Vector3 d = towards - path[0];
    // A first cell exactly on the origin gives no direction; the marker then keeps its last
    // rotation.
    if (d.SqrMagnitude() > 0.0f)
        unitIconMarker->transform().SetLocalRotation(Engine::Quaternion::LookRotation({0.0f, 0.0f, 1.0f}, d));
    if (pathTime != nullptr) pathTime->transform().SetLocalPosition(end + Engine::Vector3{0.0f, -0.2f, 0.0f});
    // The chase marker follows the target's current cell every frame, even between two layouts. It
    // goes as soon as the target is being removed or has no cell.
    if (chasedUnit != nullptr && chasedUnit->State() != HcoState::beingRemoved &&
        chasedUnit->MainCell() != nullptr) {
        Place(*targetChased, Flat(chasedUnit->MainCell()->Position()));
    } else if (targetChased->gameObject().ActiveSelf()) {
        targetChased->gameObject().SetActive(false);
    }
    // The glow pulses up to targetScale and back, on unscaled time.
    if (!glowRunning) {
        glowRunning = true;
        glowElapsed = 0.0f;
    }
    glowElapsed += Engine::Time::UnscaledDeltaTime();
    // The lower bound keeps a zero or negative animation time from reaching the modulo and the
    // division.
    const float period = std::max(glowScalingAnimationTime, 0.01f);
    const float phase = std::fmod(glowElapsed, period) / period;
    // Rises linearly for half the period and falls back for the other half. With a period of 2 and
    // a targetScale of 1.2, the scale is 1.1 at 0.5 s, 1.2 at 1 s and 1.1 again at 1.5 s.
    const float s = 1.0f + (targetScale - 1.0f) * (phase < 0.5f ? phase * 2.0f : (1.0f - phase) * 2.0f);
    targetFlagGlow->transform().SetLocalScale({s, s, 1.0f});
}

// Points the active list at the overlay's own copy, so dropped waypoints leave that copy and not
// the caller's. No value means no list. Nothing is redrawn until the next layout.
void HexPathUI::SetControlPoints(std::optional<std::vector<HexCell*>> _controlPoints) {
    ownedControlPoints = std::move(_controlPoints);
    controlPoints = ownedControlPoints ? &*ownedControlPoints : nullptr;
}

void HexPathUI::UpdatePath(Engine::Vector3 _origin, const Path* _cells, bool _chasing,
                           const std::shared_ptr<HexCellObject>& _chased, PlayerStatus::Team) {
    UpdatePath(Engine::Vector2{_origin.x, _origin.y}, _cells, _chasing, _chased, nullptr);
}

void HexPathUI::UpdatePath(const IMovable& _movable, HexCell* _destination, bool _teleport,
                           const std::shared_ptr<HexCellObject>& _chased,
                           std::span<HexCell* const> _waypoints) {
    // The span is copied into a member because the layout edits the list and keeps a pointer to it
    // after this call returns. An empty span counts as no waypoints.
    waypoints.assign(_waypoints.begin(), _waypoints.end());
    UpdatePath(&_movable, _destination, _teleport, _chased, _waypoints.empty() ? nullptr : &waypoints);
}

void HexPathUI::RefreshUnitIcon(const SquadronDefinition& _definition) {
    // The definition's identifier serves as the icon name; an empty one leaves the current icon in
    // place.
    RefreshUnitIcon(std::string_view(_definition.Id()));
}

void HexPathUI::RefreshPathTime(const IMovable& _mover) {
    // Holds the unit for the duration of the call. A mover without a unit yields null, which
    // clears the label.
    const std::shared_ptr<HexCellObject> unit = _mover.MovableUnit();
    RefreshPathTime(unit.get());
}

}  // namespace Velmora::Fight
