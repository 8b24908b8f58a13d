#pragma once

#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"
#include "4_game/fight/admirals/player/IHexPathUI.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Velmora::Engine {
class TextRenderer;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

class HexCell;
class HexCellObject;
class IMovable;

// The route of a squadron over the battlefield: a line from the unit through the centres of the
// cells it will cross, a marker where it starts, the unit's heading marker, a flag with a pulsing
// glow at the end, markers on the player's waypoints, danger symbols where the unit risks a fight,
// a marker on a unit it chases, and a travel-time label coloured by how its speed compares with its
// base speed. The owners hand it cells or a destination; it asks the grid for the path.
class HexPathUI : public Engine::ComponentOf<HexPathUI>, public IHexPathUI {
public:
    using Path = std::vector<HexCell*>;

    HexPathUI() = default;
    HexPathUI(const HexPathUI& _other);
    ~HexPathUI() override;

    float targetScale = 1.2f;
    float glowScalingAnimationTime = 2.0f;

    // Lays the line out from a ready list of cells (none: the current cells are kept).
    void UpdatePath(Engine::Vector2 _originPosition, const Path* _cellPath, bool _isChasing,
                    const std::shared_ptr<HexCellObject>& _chasedUnit, const PlayerStatus::ITeamed* _teamed);
    // A deployment route from the cell under `_originPosition` to `_destCell`.
    void UpdatePath(Engine::Vector2 _originPosition, HexCell* _destCell,
                    const PlayerStatus::ITeamed* _teamed);
    // A route preview for a unit through the player's waypoints to `_destCell`.
    void UpdatePath(const IMovable* _movable, HexCell* _destCell, bool _isTeleport,
                    const std::shared_ptr<HexCellObject>& _chasedUnit, Path* _controlPoints);
    void UpdateColor(Engine::Color _color) override;
    // Shows the given icon; an empty one keeps the current one.
    void RefreshUnitIcon(std::string_view _unitIcon);
    void RefreshPathTime(const HexCellObject* _squadron);
    // Empties the line; the next frame hides every marker and clears the label.
    void Hide() override;

    Path& CellsPath() override { return cellsPath; }
    Path* ControlPoints() const { return controlPoints; }
    void SetControlPoints(Path* _controlPoints) { controlPoints = _controlPoints; }
    bool IsControlledPath() const override { return isControlledPath; }
    void SetIsControlledPath(bool _controlled) override { isControlledPath = _controlled; }
    const std::shared_ptr<HexCellObject>& ChasedUnit() const { return chasedUnit; }
    void SetChasedUnit(std::shared_ptr<HexCellObject> _unit) { chasedUnit = std::move(_unit); }

    // The command input's view of the overlay. Waypoints it hands over are kept by the overlay.
    std::vector<HexCell*>* ControlPoints() override { return controlPoints; }
    void SetControlPoints(std::optional<std::vector<HexCell*>> _controlPoints) override;
    void UpdatePath(Engine::Vector3 _origin, const Path* _cells, bool _chasing,
                    const std::shared_ptr<HexCellObject>& _chased, PlayerStatus::Team _team) override;
    void UpdatePath(const IMovable& _movable, HexCell* _destination, bool _teleport,
                    const std::shared_ptr<HexCellObject>& _chased,
                    std::span<HexCell* const> _waypoints) override;
    void RefreshUnitIcon(const SquadronDefinition& _definition) override;
    // A squadron on the battlefield shows its travel time; a unit still in its dock shows none yet.
    void RefreshPathTime(const IMovable& _mover) override;

    // State read by tests.
    int PathLength() const { return pathLength; }
    const std::vector<Engine::Vector3>& Points() const { return path; }
    bool IsVisible() const { return pathLength > 0; }
    int ActiveDangerSymbols() const;
    int ActiveControlPointMarkers() const;
    bool IsFlagShown() const;
    bool IsChaseMarkerShown() const;
    const std::string& PathTimeText() const { return pathTimeText; }
    Engine::Color PathTimeColor() const { return pathTimeColor; }
    Engine::Color PathTimeUnderlayColor() const { return pathTimeUnderlay; }
    Engine::Color LineColor() const { return lineColor; }
    const std::string& UnitIcon() const { return unitIcon; }

    // A new overlay under `_parent`.
    static HexPathUI& Create(Engine::GameObject& _parent);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void LayOut(Engine::Vector2 _originPosition, bool _isChasing,
                const std::shared_ptr<HexCellObject>& _chasedUnit);
    void RefreshDangerSymbols();
    void RefreshControlPoints();
    void HideMarkers();
    Engine::VectorShapeRenderer& DangerSymbolAt(std::size_t _index);
    Engine::VectorShapeRenderer& ControlPointAt(std::size_t _index);
    static void Place(Engine::VectorShapeRenderer& _marker, Engine::Vector3 _position);

    std::vector<Engine::Vector3> path;
    int pathLength = 0;
    Path cellsPath;
    std::shared_ptr<HexCellObject> chasedUnit;
    Path* controlPoints = nullptr;
    std::optional<Path> ownedControlPoints;
    Path waypoints;
    Path controlPointsToRemove;
    Path scratch;
    bool isControlledPath = false;
    bool isTeleport = false;
    std::weak_ptr<HexCellObject> hcoMovable;
    std::string unitIcon;
    std::string pathTimeText;
    Engine::Color pathTimeColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color pathTimeUnderlay{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color lineColor{1.0f, 1.0f, 1.0f, 1.0f};
    float glowElapsed = 0.0f;
    bool glowRunning = false;

    Engine::VectorShapeRenderer* lineRenderer = nullptr;
    Engine::VectorShapeRenderer* startingPoint = nullptr;
    Engine::VectorShapeRenderer* unitIconMarker = nullptr;
    Engine::VectorShapeRenderer* targetFlag = nullptr;
    Engine::VectorShapeRenderer* targetFlagGlow = nullptr;
    Engine::VectorShapeRenderer* targetChased = nullptr;
    Engine::TextRenderer* pathTime = nullptr;
    std::vector<Engine::VectorShapeRenderer*> dangerCellSymbols;
    std::vector<Engine::VectorShapeRenderer*> controlPointMarkers;
};

}  // namespace Velmora::Fight
