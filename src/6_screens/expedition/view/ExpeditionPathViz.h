#pragma once

#include "6_screens/expedition/view/ExpeditionPathGrid.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Image.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Expedition {

// The expedition's route over its ground: the cheapest path across the ground texture's grid,
// from near the left edge to near the right edge, roughened into a trail, with the expedition's
// stops at random fractions of it. It walks the marker from stop to stop at the player's speed-up
// and lays one dash per 0.5 % of route walked. Every draw comes, in a fixed order, from the one
// randomizer given to Init, so a seed, a texture and a display width give one route.
class ExpeditionPathViz : public Engine::ComponentOf<ExpeditionPathViz> {
public:
    using Vec2 = GridPoint::Vec2;

    // One dash of the walked route: where it lies and the direction of the route there.
    struct Dash {
        Vec2 position;
        Vec2 direction;
    };

    int textureTilingX = 3;
    int textureTilingY = 2;
    int gridTextureMipMapLevel = 1;
    int avgTimeByStop = 1;
    float minNaturalifyDisplacement = 6.0f;
    float maxNaturalifyDisplacement = 40.0f;
    // The ground display frame's width over the texture's tiling scale.
    float displayWidth = 384.0f;
    Engine::Image groundTexture;

    Engine::Event<> OnPathPartDone;
    Engine::Event<> OnMoved;

    ExpeditionPathViz() = default;
    // A copy has the settings and no route.
    ExpeditionPathViz(const ExpeditionPathViz& _other);

    void Init(Tools::SeededRandomizer _randomizer, int _stopCount);
    void BuildPath();
    void ClearPath();
    void StartMoving();
    void StopMoving();
    // One frame of walking.
    void Walk(float _deltaTime);

    bool HasRoute() const { return route.size() >= 2; }
    bool Walking() const { return walking; }
    float WalkDuration() const {
        return static_cast<float>(stopsPercents.size()) * static_cast<float>(avgTimeByStop);
    }
    float PercentForArrival() const;
    float NextStopPercent() const;
    Vec2 CurrentPathPosition() const { return PointAt(PercentForArrival()); }
    Vec2 StartingPosition() const { return PointAt(0.0f); }
    Vec2 NextStopPosition() const;
    Vec2 LastStopPosition() const;
    // The route point at a fraction of its length.
    Vec2 PointAt(float _fraction) const;

    const std::vector<float>& StopsPercents() const { return stopsPercents; }
    const std::vector<Vec2>& Route() const { return route; }
    const std::vector<Dash>& Dashes() const { return dashes; }
    int NextStopIndex() const { return nextStopIndex; }
    const ExpeditionPathGrid* Grid() const { return grid.get(); }
    // The points the search found, before roughening.
    int FoundPathLength() const { return foundPathLength; }

    // Recursive midpoint displacement of the segment at `_index`; returns the points inserted.
    int ApplyCenteredDisplacement_rec(std::vector<Vec2>& _points, int _index, float _max);
    // The smallest k >= 1 with max / 2^k <= min: each segment of the found path becomes 2^k.
    static int NaturalifyDepth(float _min, float _max);
    // Whether the scene's values can build a route: a positive smoothing floor and a grid at
    // least 6 points wide.
    bool ValuesAreSound() const;

    // The scene's values; "groundTexture" names the ground's displacement picture. Values that
    // cannot build a route are reported here.
    void Read(Engine::FieldReader& _fields) override;
    // Loads the ground picture by resource path; false (and an empty texture) when it cannot.
    bool LoadGroundTexture(const std::string& _resourcePath);

    static void Register();

protected:
    void Awake() override;
    void Update() override;

private:
    void GenerateGrid();
    void FillPath(std::vector<Tools::IPathItem*>& _path);
    void NaturalifyPath(const std::vector<Tools::IPathItem*>& _path);
    void UpdateVisualProgress();

    std::optional<Tools::SeededRandomizer> randomizer;
    std::unique_ptr<ExpeditionPathGrid> grid;
    std::vector<Vec2> route;
    std::vector<float> lengths;  // running length at each route point
    std::vector<float> stopsPercents;
    std::vector<Dash> dashes;
    std::vector<Tools::IPathItem*> foundPath;
    float timeWalked = 0.0f;
    float lastPercentDash = 0.0f;
    bool walking = false;
    int nextStopIndex = 0;
    int foundPathLength = 0;
};

}  // namespace Velmora::Expedition
