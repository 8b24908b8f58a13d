/*
 * Turns a ground picture into a grid of weighted points that a path search can walk.
 * InitFromTexture shrinks the picture to a mip level, sizes the grid, creates the points, then
 * writes a weight into them once per tiled copy. The search asks a point for its neighbours, and
 * the point looks them up through the grid and shuffles them with the grid's randomizer. Positions
 * stay at zero until SetCellSize has run, so it must be called before they are read.
 */
#include "6_screens/expedition/view/ExpeditionPathGrid.h"

#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Velmora::Expedition {

// The index is computed by the grid, so the grid's width and height must already be set when a
// point is built; otherwise the index would be -1.
GridPoint::GridPoint(ExpeditionPathGrid& _grid, int _x, int _y)
    : singleIndex(_grid.IndicesToSingleIndex(static_cast<float>(_x), static_cast<float>(_y))),
      indices{static_cast<float>(_x), static_cast<float>(_y)},
      grid(&_grid) {}

// Places the point at the middle of its cell, with the grid's centre as origin. With a width of 6
// and a distance of 10, column 0 lands at 5 - 30 = -25 and column 5 at 55 - 30 = 25.
void GridPoint::RecomputePosition() {
    const float d = grid->GridPointDistance();
    position.x = (indices.x + 0.5f) * d - static_cast<float>(grid->Width() / 2) * d;
    position.y = (indices.y + 0.5f) * d - static_cast<float>(grid->Height() / 2) * d;
}

void GridPoint::FillWithNeighbours(std::vector<Tools::IPathItem*>& _list) const {
    _list.clear();
    grid->CountNeighbourFill();
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            if (GridPoint* point =
                    grid->GetAt(indices.x + static_cast<float>(dx), indices.y + static_cast<float>(dy)))
                _list.push_back(point);
        }
    }
    const int count = static_cast<int>(_list.size());
    // Shuffles in place by swapping slot i with a slot from i to the end. The last slot needs no
    // draw, so a corner with 3 neighbours takes 2 draws from the shared randomizer.
    for (int i = 0; i + 1 < count; ++i) {
        const int r = grid->Randomizer().Range(i, count);
        if (r == count)
            Engine::PlatformLog::Assert("GridPoint.FillWithNeighbours : index r (" + std::to_string(r) +
                                        ") should be different from neighbours count(" +
                                        std::to_string(count) + ")");
        // A bad draw leaves slot i as it is, because swapping with it would reach outside the
        // list.
        if (r < 0 || r >= count) {
            Engine::PlatformLog::Assert("One of index i: " + std::to_string(i) + ",r: " + std::to_string(r) +
                                        " is out of range : 0-" + std::to_string(count));
            continue;
        }
        std::swap(_list[static_cast<std::size_t>(i)], _list[static_cast<std::size_t>(r)]);
    }
}

// The randomizer is kept as a pointer, so it must outlive the grid.
ExpeditionPathGrid::ExpeditionPathGrid(const Engine::Image& _texture, int _tilingX, int _tilingY,
                                       int _mipLevel, float _cellSize, Tools::SeededRandomizer& _randomizer)
    : randomizer(&_randomizer) {
    InitFromTexture(_texture, _tilingX, _tilingY, _mipLevel);
    gridPointDistance = _cellSize;
}

// A picture of 8 by 2 goes 8, 4, 2, 1 and has 4 levels. The longer side decides, and an empty
// picture counts as 1.
int ExpeditionPathGrid::MipCount(const Engine::Image& _texture) {
    int size = std::max(_texture.width, _texture.height);
    int count = 1;
    while (size > 1) {
        size >>= 1;
        ++count;
    }
    return count;
}

Engine::Image ExpeditionPathGrid::MipLevel(const Engine::Image& _texture, int _level) {
    const int n = std::max(1, _texture.width >> _level);
    const int h = std::max(1, _texture.height >> _level);
    if (_level <= 0) return _texture;
    Engine::Image level(n, h);
    // The block size comes from the real ratio, since a short side stops at one texel. For 8 by 2
    // at level 2 the result is 2 by 1, and each output texel averages a block of 4 by 2.
    const int stepX = std::max(1, _texture.width / n);
    const int stepY = std::max(1, _texture.height / h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < n; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            unsigned taken = 0;
            for (int v = y * stepY; v < std::min(_texture.height, (y + 1) * stepY); ++v) {
                for (int u = x * stepX; u < std::min(_texture.width, (x + 1) * stepX); ++u) {
                    const std::uint8_t* texel = _texture.Pixel(u, v);
                    for (int c = 0; c < 4; ++c) sum[c] += texel[c];
                    ++taken;
                }
            }
            std::uint8_t* out = level.Pixel(x, y);
            // The average is truncated to a whole number. An empty picture gives no texels to
            // average, and the test avoids dividing by zero.
            for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>(taken > 0 ? sum[c] / taken : 0);
        }
    }
    return level;
}

void ExpeditionPathGrid::InitFromTexture(const Engine::Image& _texture, int _tilingX, int _tilingY,
                                         int _mipLevel) {
    if (MipCount(_texture) < _mipLevel) {
        Engine::PlatformLog::Assert("Given mipMapLevel exceed existing mipmap !");
        _mipLevel = std::max(0, MipCount(_texture) - 1);
    }
    _tilingX = std::max(1, _tilingX);
    _tilingY = std::max(1, _tilingY);
    const Engine::Image level = MipLevel(_texture, _mipLevel);
    const int n = _texture.Empty() ? 0 : level.width;
    const int h = _texture.Empty() ? 0 : level.height;
    // Both sizes must be set before the points are created, and the row by row order below makes a
    // point's place in the vector equal its single index.
    width = _tilingX * n;
    height = _tilingY * h;
    gridPoints.clear();
    gridPoints.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) gridPoints.emplace_back(*this, x, y);
    for (int i = 0; i < h; ++i) {
        // Row 0 of the grid is the bottom row of the picture.
        const int row = h - 1 - i;
        for (int j = 0; j < n; ++j) {
            const std::uint8_t* texel = level.Pixel(j, row);
            const float brightness = static_cast<float>(texel[0] + texel[1] + texel[2]) / 765.0f;
            // 765 is three channels at 255, so brightness runs from 0 to 1 and weight from 0.01 to
            // 1. A texel of 51, 51, 51 gives 0.2 and a weight of 0.208. Black ground still has a
            // cost above zero.
            const float weight = 0.01f + (1.0f - 0.01f) * brightness;
            // The same weight goes to every tiled copy, with columns counted from the right. With
            // n = 4 and two copies across, column 0 of the picture lands on grid columns 7 and 3.
            for (int l = 0; l < _tilingX; ++l)
                for (int k = 0; k < _tilingY; ++k)
                    if (GridPoint* point =
                            GetAt(static_cast<float>(width - 1 - (l * n + j)), static_cast<float>(i + h * k)))
                        point->SetWeight(weight);
        }
    }
}

int ExpeditionPathGrid::IndicesToSingleIndex(float _x, float _y) const {
    // The test comes before the casts because -0.5 would truncate to 0, and an x past the width
    // would land in the next row.
    if (_x < 0.0f || _y < 0.0f || _x >= static_cast<float>(width) || _y >= static_cast<float>(height))
        return -1;
    return static_cast<int>(_x) + width * static_cast<int>(_y);
}

// Returns null off the grid, which is how border points end up with fewer neighbours. The pointer
// leads into the vector and lasts only while the grid does.
GridPoint* ExpeditionPathGrid::GetAt(float _x, float _y) {
    const int index = IndicesToSingleIndex(_x, _y);
    if (index < 0 || index >= static_cast<int>(gridPoints.size())) return nullptr;
    return &gridPoints[static_cast<std::size_t>(index)];
}

void ExpeditionPathGrid::SetCellSize(float _cellSize) {
    gridPointDistance = _cellSize;
    for (GridPoint& point : gridPoints) point.RecomputePosition();
}

}  // namespace Velmora::Expedition
