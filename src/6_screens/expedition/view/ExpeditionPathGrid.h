#pragma once

#include "1_foundation/engine/Image.h"
#include "1_foundation/tools/IPathItem.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <vector>

namespace Velmora::Expedition {

class ExpeditionPathGrid;

// One point of the expedition ground's grid: what the route search walks over. Its weight is the
// brightness of its texel (dark ground is cheap), its neighbours come in an order shuffled by the
// grid's randomizer, so the seed breaks the ties between equally cheap routes.
class GridPoint : public Tools::IPathItem {
public:
    struct Vec2 {
        float x = 0.0f;
        float y = 0.0f;
    };

    GridPoint(ExpeditionPathGrid& _grid, int _x, int _y);

    float Weight() const override { return weight; }
    void SetWeight(float _weight) { weight = _weight; }
    // Clears the list, then the up to eight points around this one, shuffled (n - 1 draws).
    void FillWithNeighbours(std::vector<Tools::IPathItem*>& _list) const override;
    void RecomputePosition();

    int SingleIndex() const { return singleIndex; }
    int X() const { return static_cast<int>(indices.x); }
    int Y() const { return static_cast<int>(indices.y); }
    Vec2 Position() const { return position; }

private:
    int singleIndex = -1;
    Vec2 indices;
    Vec2 position;
    float weight = 1.0f;
    ExpeditionPathGrid* grid;
};

// The weighted grid of the expedition ground, read from its displacement texture: tilingX ×
// tilingY copies of the texture at a mip level, one point per texel, mirrored left to right.
class ExpeditionPathGrid {
public:
    ExpeditionPathGrid(const Engine::Image& _texture, int _tilingX, int _tilingY, int _mipLevel,
                       float _cellSize, Tools::SeededRandomizer& _randomizer);
    ExpeditionPathGrid(const ExpeditionPathGrid&) = delete;
    ExpeditionPathGrid& operator=(const ExpeditionPathGrid&) = delete;

    // -1 outside the grid, else trunc(x) + Width × trunc(y).
    int IndicesToSingleIndex(float _x, float _y) const;
    GridPoint* GetAt(float _x, float _y);
    void SetCellSize(float _cellSize);

    int Width() const { return width; }
    int Height() const { return height; }
    float GridPointDistance() const { return gridPointDistance; }
    Tools::SeededRandomizer& Randomizer() const { return *randomizer; }
    std::vector<GridPoint>& Points() { return gridPoints; }
    // How many neighbour lists the search asked for: each point once, and once more each time a
    // cheaper way to it put it back in the queue.
    long long NeighbourFillCount() const { return neighbourFills; }
    void CountNeighbourFill() { ++neighbourFills; }

    // The number of mip levels of a picture with no chain of its own: level m is the picture
    // halved m times, down to one texel.
    static int MipCount(const Engine::Image& _texture);
    // Level m of the picture: each texel the mean of the 2^m × 2^m texels it covers.
    static Engine::Image MipLevel(const Engine::Image& _texture, int _level);

private:
    void InitFromTexture(const Engine::Image& _texture, int _tilingX, int _tilingY, int _mipLevel);

    std::vector<GridPoint> gridPoints;
    int width = 0;
    int height = 0;
    float gridPointDistance = 1.0f;
    long long neighbourFills = 0;
    Tools::SeededRandomizer* randomizer;
};

}  // namespace Velmora::Expedition
