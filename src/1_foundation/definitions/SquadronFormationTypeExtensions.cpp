/*
 * Turns a formation and a ship count into offsets around the squadron's centre. GetPositions picks
 * one builder, then checks that the list holds at least one offset per ship. Line, hexagon and
 * grid share a pattern: cut the unit length into equal steps and take the middle of each, so that
 * the shape is centred on zero. The grid alone is random, so two calls with the same count can
 * differ there; the other shapes depend on the count alone.
 */
#include "1_foundation/definitions/SquadronFormationTypeExtensions.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/UnseededRandom.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velmora::Fight {
namespace {

float DistanceFromOrigin(const Engine::Vector2& _point) {
    return std::sqrt(_point.x * _point.x + _point.y * _point.y);
}

// A stable sort keeps points at equal distance in the order they were built.
void SortByDistance(std::vector<Engine::Vector2>& _points) {
    std::stable_sort(_points.begin(), _points.end(),
                     [](const Engine::Vector2& _a, const Engine::Vector2& _b) {
                         return DistanceFromOrigin(_a) < DistanceFromOrigin(_b);
                     });
}

// The smallest integer not below the square root of n.
int CeilSqrt(int _n) {
    int s = 0;
    while (s * s < _n) ++s;
    return s;
}

}  // namespace

std::vector<Engine::Vector2> SquadronFormationTypeExtensions::GetPositions(SquadronFormationType _type,
                                                                           int _shipCount) {
    std::vector<Engine::Vector2> positions;
    bool built = true;
    switch (_type) {
        case SquadronFormationType::allAtCenter:
        case SquadronFormationType::centerAndFixed:
            positions = Zero(_shipCount);
            break;
        case SquadronFormationType::arrowhead:
            positions = Arrowhead(_shipCount);
            break;
        case SquadronFormationType::grid:
            positions = Grid(_shipCount);
            break;
        case SquadronFormationType::hexa:
            positions = Hexa(_shipCount);
            break;
        case SquadronFormationType::line:
            positions = Line(_shipCount);
            break;
        // A value outside the enumeration leaves the list empty, which is reported below and, for
        // a positive count, again by the size check.
        default:
            built = false;
            break;
    }
    if (!built)
        Engine::PlatformLog::Assert("No formation builder for " + std::to_string(static_cast<int>(_type)));
    // More offsets than ships is normal: the hexagon returns its whole lattice, 9 offsets for 5
    // ships.
    if (static_cast<int>(positions.size()) < _shipCount) {
        Engine::PlatformLog::Assert("There is not enough generated positions");
    }
    return positions;
}

std::vector<Engine::Vector2> SquadronFormationTypeExtensions::Zero(int _shipCount) {
    // A negative count would become a huge size in the cast, so it is raised to zero first.
    return std::vector<Engine::Vector2>(static_cast<std::size_t>(std::max(0, _shipCount)),
                                        Engine::Vector2(0.0f, 0.0f));
}

std::vector<Engine::Vector2> SquadronFormationTypeExtensions::Line(int _shipCount) {
    std::vector<Engine::Vector2> points;
    const float n = static_cast<float>(_shipCount);
    for (int i = 0; i < _shipCount; ++i) {
        // The middle of step i, centred on zero and squeezed to three quarters: 3 ships give about
        // -0.25, 0 and 0.25.
        const float x = (0.5f / n + (static_cast<float>(i) / n - 0.5f)) * 0.75f;
        points.emplace_back(x, 0.0f);
    }
    SortByDistance(points);
    return points;
}

// Builds a full s by s lattice and turns it by 45 degrees into a diamond. The sort then makes the
// first `_shipCount` entries the innermost ones.
std::vector<Engine::Vector2> SquadronFormationTypeExtensions::Hexa(int _shipCount) {
    std::vector<Engine::Vector2> points;
    const int s = CeilSqrt(_shipCount);
    const float sf = static_cast<float>(s);
    const float angle = 45.0f * 3.14159265358979f / 180.0f;
    const float cosA = std::cos(angle);
    const float sinA = std::sin(angle);
    for (int a = 0; a < s; ++a) {
        for (int b = 0; b < s; ++b) {
            const float x = (0.5f / sf + (static_cast<float>(a) / sf - 0.5f)) * 0.75f;
            const float y = (0.5f / sf + (static_cast<float>(b) / sf - 0.5f)) * 0.85f;
            points.emplace_back(x * cosA - y * sinA, x * sinA + y * cosA);
        }
    }
    SortByDistance(points);
    return points;
}

std::vector<Engine::Vector2> SquadronFormationTypeExtensions::Grid(int _shipCount) {
    const int s = CeilSqrt(_shipCount);
    // The side is widened by half, rounded down, to leave gaps between ships: 5 ships give s = 3
    // and c = 4, so 16 cells. As c is never below s, the cells cannot run out before the ships.
    const int c = static_cast<int>(1.5f * static_cast<float>(s));
    const float cf = static_cast<float>(c);
    std::vector<std::pair<int, int>> candidates;
    for (int k = 0; k < c; ++k) {
        for (int v = 0; v < c; ++v) candidates.emplace_back(k, v);
    }
    std::vector<Engine::Vector2> points;
    for (int i = 0; i < _shipCount && !candidates.empty(); ++i) {
        const int index = Engine::UnseededRandom::Range(0, static_cast<int>(candidates.size()));
        const auto [k, v] = candidates[static_cast<std::size_t>(index)];
        // Removing the drawn cell keeps two ships from sharing it.
        candidates.erase(candidates.begin() + index);
        points.emplace_back(0.5f / cf + (static_cast<float>(k) / cf - 0.5f),
                            0.5f / cf + (static_cast<float>(v) / cf - 0.5f));
    }
    return points;
}

std::vector<Engine::Vector2> SquadronFormationTypeExtensions::Arrowhead(int _shipCount) {
    std::vector<Engine::Vector2> points;
    if (_shipCount < 1) return points;
    // Finds the fewest rows of 1, 2, 3... ships that hold the squadron: 5 ships need r = 3, with
    // room for 6.
    int r = 1;
    while (r * (r + 1) / 2 < _shipCount) ++r;
    // Zero or negative: the places left over, taken from the last row. For 5 ships d = -1 and the
    // rows hold 1, 2 and 2.
    const int d = _shipCount - r * (r + 1) / 2;
    const float rf = static_cast<float>(r);
    // A non-zero d implies at least two rows, so r - 1 is never zero here.
    const float c = d != 0 ? 1.0f / static_cast<float>(r - 1) : 1.0f / rf;
    for (int j = 0; j < r; ++j) {
        const bool bottom = j == r - 1;
        const int m = bottom ? j + d : j;
        const float y = ((1.0f / rf) * (rf - 1.0f) * 0.5f + (1.0f / rf) * static_cast<float>(-j)) * 0.85f;
        for (int k = 0; k <= m; ++k) {
            float x = (c * static_cast<float>(k) - c * static_cast<float>(m) * 0.5f) * 0.75f;
            // A last row of just two ships is spread wider: for 5 ships x goes from about 0.19 to
            // 0.35 on either side.
            if (bottom && m == 1) x += k == 0 ? -c / 3.0f : c / 3.0f;
            points.emplace_back(x, y);
            if (static_cast<int>(points.size()) >= _shipCount) return points;
        }
    }
    return points;
}

}  // namespace Velmora::Fight
