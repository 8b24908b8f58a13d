/*
 * Builds a winding route across the ground and moves a walker along it from stop to stop. Init
 * builds the route first, then draws the stops, and Walk turns elapsed time into a fraction of the
 * route. That fraction drives the position, the dashes and the arrival test, all through PointAt
 * and the running lengths. The route and its lengths must stay the same size, which BuildPath
 * ensures by filling them together. Reaching a stop ends the walk, and StartMoving must be called
 * again for the next leg.
 */
#include "6_screens/expedition/view/ExpeditionPathViz.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/Pathfinder.h"
#include "1_foundation/tools/RandomDistributor.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/TimeManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Velmora::Expedition {

namespace {

constexpr float DASH_STEP = 0.005f;
// FillPath divides the width by 6 to get its start and end columns, so a narrower grid would leave
// both ranges empty.
constexpr int MIN_GRID_WIDTH = 6;

using Vec2 = ExpeditionPathViz::Vec2;

Vec2 Lerp(Vec2 _a, Vec2 _b, float _t) {
    return {_a.x + (_b.x - _a.x) * _t, _a.y + (_b.y - _a.y) * _t};
}

}  // namespace

// The settings are listed by hand, so a new one must be added here or copies will fall back to its
// default. Event listeners, the randomizer and the grid stay with the source.
ExpeditionPathViz::ExpeditionPathViz(const ExpeditionPathViz& _other)
    : ComponentOf(_other),
      textureTilingX(_other.textureTilingX),
      textureTilingY(_other.textureTilingY),
      gridTextureMipMapLevel(_other.gridTextureMipMapLevel),
      avgTimeByStop(_other.avgTimeByStop),
      minNaturalifyDisplacement(_other.minNaturalifyDisplacement),
      maxNaturalifyDisplacement(_other.maxNaturalifyDisplacement),
      displayWidth(_other.displayWidth),
      groundTexture(_other.groundTexture) {}

void ExpeditionPathViz::Read(Engine::FieldReader& _fields) {
    _fields.Read("textureTilingX", textureTilingX);
    _fields.Read("textureTilingY", textureTilingY);
    _fields.Read("gridTextureMipMapLevel", gridTextureMipMapLevel);
    _fields.Read("avgTimeByStop", avgTimeByStop);
    _fields.Read("minNaturalifyDisplacement", minNaturalifyDisplacement);
    _fields.Read("maxNaturalifyDisplacement", maxNaturalifyDisplacement);
    _fields.Read("displayWidth", displayWidth);
    std::string texture;
    if (_fields.Read("groundTexture", texture) && !LoadGroundTexture(texture))
        _fields.Report("groundTexture \"" + texture + "\" cannot be read");
    // The check looks at several fields together, so it runs after they have been read. An empty
    // picture is left out here, since a failed load has its own report.
    if (!groundTexture.Empty() && !ValuesAreSound())
        _fields.Report("minNaturalifyDisplacement must be above 0 and the grid at least 6 points wide");
}

bool ExpeditionPathViz::LoadGroundTexture(const std::string& _resourcePath) {
    std::string error;
    std::optional<Engine::Image> image = Engine::PngFile::ReadContent(_resourcePath, error);
    groundTexture = image ? std::move(*image) : Engine::Image();
    // Moving the picture out leaves the optional engaged, so has_value still tells whether the
    // load succeeded.
    return image.has_value();
}

void ExpeditionPathViz::Awake() {
    ClearPath();
}

bool ExpeditionPathViz::ValuesAreSound() const {
    if (minNaturalifyDisplacement <= 0.0f) return false;
    const int mip = std::max(0, gridTextureMipMapLevel);
    // This repeats the width calculation of the grid without building it, and the two must agree.
    // A picture 8 wide at level 1 with a tiling of 3 gives 4 * 3 = 12 points, which is enough.
    const int texels = groundTexture.Empty() ? 0 : std::max(1, groundTexture.width >> mip);
    return std::max(1, textureTilingX) * texels >= MIN_GRID_WIDTH;
}

// The order matters twice. BuildPath clears the stops, so they are drawn after it, and the seed
// for them is taken from the randomizer once the route has used it.
void ExpeditionPathViz::Init(Tools::SeededRandomizer _randomizer, int _stopCount) {
    timeWalked = 0.0f;
    randomizer.emplace(_randomizer);
    BuildPath();
    const int seed = randomizer->IntValue();
    stopsPercents.clear();
    if (_stopCount > 0) {
        Tools::RandomDistributor* distributor =
            Tools::RandomDistributor::Request(_stopCount, 1.0, 0.07, 0.2, seed);
        float sum = 0.0f;
        for (int i = 0; i < _stopCount; ++i) {
            // The generated shares are added up into positions along the route: 0.3, 0.45 and 0.25
            // become stops at 0.3, 0.75 and 1. The clamp absorbs a sum that rounding pushes past
            // 1.
            sum += distributor->Generate();
            stopsPercents.push_back(std::clamp(sum, 0.0f, 1.0f));
        }
        distributor->Release();
    }
    // One dash per 0.005 makes about 200 for a whole route, so the list need not grow during the
    // walk.
    dashes.reserve(static_cast<std::size_t>(1.0f / DASH_STEP) + 2);
    UpdateVisualProgress();
}

void ExpeditionPathViz::BuildPath() {
    ClearPath();
    // Before Init there is no randomizer to draw from, and the route stays empty.
    if (!randomizer) return;
    if (!ValuesAreSound()) {
        // A floor of 0 would split the route for ever and a grid under 6 points has no columns
        // for its ends: the route is the straight line across.
        Engine::PlatformLog::Assert(
            "Expedition path values cannot build a route (minNaturalifyDisplacement " +
            std::to_string(minNaturalifyDisplacement) + ", texture width " +
            std::to_string(groundTexture.width) + "): the route goes straight");
        const float half = displayWidth / 2.0f;
        route = {{-half, 0.0f}, {half, 0.0f}};
    } else {
        GenerateGrid();
        FillPath(foundPath);
        NaturalifyPath(foundPath);
    }
    // Holds the distance from the start to each route point. Points (0,0), (3,4) and (3,10) give
    // 0, 5 and 11.
    lengths.clear();
    lengths.reserve(route.size());
    float total = 0.0f;
    for (std::size_t i = 0; i < route.size(); ++i) {
        if (i > 0) total += std::hypot(route[i].x - route[i - 1].x, route[i].y - route[i - 1].y);
        lengths.push_back(total);
    }
}

void ExpeditionPathViz::GenerateGrid() {
    // The grid's width is known only once it exists, so it starts with a cell size of 1 and gets
    // the real one below. Replacing the grid also frees the points foundPath refers to, so
    // FillPath must refill that list before it is used.
    grid = std::make_unique<ExpeditionPathGrid>(groundTexture, textureTilingX, textureTilingY,
                                                gridTextureMipMapLevel, 1.0f, *randomizer);
    const float d = displayWidth;
    grid->SetCellSize(d * static_cast<float>(std::max(1, textureTilingX)) /
                      static_cast<float>(grid->Width()));
}

void ExpeditionPathViz::FillPath(std::vector<Tools::IPathItem*>& _path) {
    const int width = grid->Width();
    const int height = grid->Height();
    // The four draws are separate statements so that their order is fixed; swapping them would
    // change the route of a given seed. With a width of 12 the start falls in columns 0 to 1 and
    // the end in 10 to 11.
    const int startX = randomizer->Range(0, width / 6);
    const int startY = randomizer->Range(0, height);
    const int endX = randomizer->Range(width - width / 6, width);
    const int endY = randomizer->Range(0, height);
    GridPoint* start = grid->GetAt(static_cast<float>(startX), static_cast<float>(startY));
    GridPoint* end = grid->GetAt(static_cast<float>(endX), static_cast<float>(endY));
    _path.clear();
    Tools::Pathfinder::FillWithPath(_path, start, end, std::numeric_limits<int>::max());
    foundPathLength = static_cast<int>(_path.size());
}

void ExpeditionPathViz::NaturalifyPath(const std::vector<Tools::IPathItem*>& _path) {
    route.clear();
    for (Tools::IPathItem* item : _path) route.push_back(static_cast<GridPoint*>(item)->Position());
    // Goes from the last segment to the first, because inserted points shift only the indices
    // behind them. A path of fewer than two points has no segment and skips the loop.
    for (int i = static_cast<int>(route.size()) - 2; i >= 0; --i)
        ApplyCenteredDisplacement_rec(route, i, maxNaturalifyDisplacement);
}

// Pushes the middle of a segment sideways by up to half of _max, then treats both halves with _max
// halved. With 40 and a floor of 6 the passes use 40, 20 and 10, which inserts 7 points and leaves
// 8 segments. The floor must be above 0, as ValuesAreSound checks.
int ExpeditionPathViz::ApplyCenteredDisplacement_rec(std::vector<Vec2>& _points, int _index, float _max) {
    // The ends are copied because the insertion below may move the vector's storage.
    const Vec2 a = _points[static_cast<std::size_t>(_index)];
    const Vec2 b = _points[static_cast<std::size_t>(_index) + 1];
    const Vec2 s{b.x - a.x, b.y - a.y};
    const Vec2 mid{(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f};
    const float length = std::hypot(s.y, s.x);
    // Two equal points have no direction, so the midpoint stays on them. The draw below still
    // happens, which keeps the random sequence in step.
    const Vec2 normal = length > 0.0f ? Vec2{s.y / length, -s.x / length} : Vec2{};
    const float r = randomizer->Range(-_max / 2.0f, _max / 2.0f);
    _points.insert(_points.begin() + _index + 1, Vec2{mid.x + normal.x * r, mid.y + normal.y * r});
    if (_max / 2.0f <= minNaturalifyDisplacement) return 1;
    const int first = ApplyCenteredDisplacement_rec(_points, _index, _max / 2.0f);
    // The first half has grown by that many points, so the second half now starts that much
    // further on.
    const int second = ApplyCenteredDisplacement_rec(_points, _index + first + 1, _max / 2.0f);
    return first + second + 1;
}

int ExpeditionPathViz::NaturalifyDepth(float _min, float _max) {
    if (_min <= 0.0f) return 0;
    // Starts at 1 because the displacement inserts a midpoint before it looks at the floor.
    int k = 1;
    while (_max / std::pow(2.0f, static_cast<float>(k)) > _min) ++k;
    return k;
}

// Leaves timeWalked alone, since Init resets it. With the stops gone the walk duration is 0 and
// PercentForArrival returns 0.
void ExpeditionPathViz::ClearPath() {
    route.clear();
    lengths.clear();
    dashes.clear();
    stopsPercents.clear();
    walking = false;
    nextStopIndex = 0;
    lastPercentDash = 0.0f;
}

float ExpeditionPathViz::PercentForArrival() const {
    const float duration = WalkDuration();
    // Three stops at an avgTimeByStop of 2 last 6, so 1.5 walked is 0.25. The minimum holds the
    // walker at the end of the route.
    return duration > 0.0f ? std::min(1.0f, timeWalked / duration) : 0.0f;
}

float ExpeditionPathViz::NextStopPercent() const {
    // Past the last stop the target is the end of the route.
    if (nextStopIndex < 0 || nextStopIndex >= static_cast<int>(stopsPercents.size())) return 1.0f;
    return stopsPercents[static_cast<std::size_t>(nextStopIndex)];
}

Vec2 ExpeditionPathViz::NextStopPosition() const {
    const float percent = NextStopPercent();
    if (percent < 0.0f || percent > 1.0f)
        Engine::PlatformLog::Assert("Invalid stop percent at " + std::to_string(nextStopIndex) +
                                    " value is " + std::to_string(percent));
    return PointAt(percent);
}

Vec2 ExpeditionPathViz::LastStopPosition() const {
    if (nextStopIndex <= 0) {
        Engine::PlatformLog::Assert("nextStopIndex must be greater than zero for this function to be called");
        return PointAt(0.0f);
    }
    return PointAt(stopsPercents[static_cast<std::size_t>(nextStopIndex - 1)]);
}

Vec2 ExpeditionPathViz::PointAt(float _fraction) const {
    if (route.empty()) return {};
    if (route.size() == 1 || lengths.back() <= 0.0f) return route.front();
    const float target = std::clamp(_fraction, 0.0f, 1.0f) * lengths.back();
    // Finds the first route point at or beyond the wanted distance, then blends from the one
    // before it. With lengths 0, 5 and 11, half way is 5.5, which lies 0.5 into the 6 long second
    // segment.
    const auto it = std::lower_bound(lengths.begin(), lengths.end(), target);
    if (it == lengths.begin()) return route.front();
    if (it == lengths.end()) return route.back();
    const std::size_t i = static_cast<std::size_t>(it - lengths.begin());
    const float span = lengths[i] - lengths[i - 1];
    return Lerp(route[i - 1], route[i], span > 0.0f ? (target - lengths[i - 1]) / span : 0.0f);
}

void ExpeditionPathViz::StartMoving() {
    walking = true;
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(
        Tools::Audio::WwiseEventLinkNames::ExpeditionStartMovingOnPath);
}

void ExpeditionPathViz::StopMoving() {
    walking = false;
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(
        Tools::Audio::WwiseEventLinkNames::ExpeditionStopMovingOnPath);
    // Raised after walking is off, so a listener may call StartMoving at once without having its
    // flag overwritten.
    OnPathPartDone.Raise();
}

void ExpeditionPathViz::Walk(float _deltaTime) {
    if (!walking) return;
    timeWalked += _deltaTime * UI::TimeManager::Instance().UserSpeedupTimeFactor();
    UpdateVisualProgress();
    OnMoved.Raise();
    if (PercentForArrival() >= NextStopPercent()) {
        // The index moves on before StopMoving raises its event, so listeners can already ask for
        // LastStopPosition. At most one stop is reached per call.
        ++nextStopIndex;
        StopMoving();
    }
}

void ExpeditionPathViz::Update() {
    Walk(Engine::Time::DeltaTime());
}

void ExpeditionPathViz::UpdateVisualProgress() {
    // Loops so that a long frame lays each dash it passed: a jump from 0 to 0.012 adds those at
    // 0.005 and 0.01. The direction spans one step either side, cut off at the route's ends, and
    // is not normalised.
    while (PercentForArrival() > lastPercentDash + DASH_STEP) {
        lastPercentDash += DASH_STEP;
        const Vec2 ahead = PointAt(std::clamp(lastPercentDash + DASH_STEP, 0.0f, 1.0f));
        const Vec2 behind = PointAt(std::clamp(lastPercentDash - DASH_STEP, 0.0f, 1.0f));
        dashes.push_back({PointAt(lastPercentDash), {ahead.x - behind.x, ahead.y - behind.y}});
    }
}

void ExpeditionPathViz::Register() {
    Engine::ComponentRegistry::Register<ExpeditionPathViz>("ExpeditionPathViz");
}

}  // namespace Velmora::Expedition
