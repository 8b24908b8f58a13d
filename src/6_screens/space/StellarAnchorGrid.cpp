/*
 * Lays out camera anchors around the sun and draws the ones meant for points of interest.
 * Recompute builds the grid column by column, reorders it in place so that the chosen anchors come
 * first, then puts the sun anchor in front. The layout depends on the order of the random draws,
 * so changing that order changes what a seed produces.
 */
#include "6_screens/space/StellarAnchorGrid.h"

#include "1_foundation/tools/RandomDistributor.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Space {

// With 180 degrees at a spacing of 30 and 3 rows this is 3 * 6 + 1 = 19. A spacing of 0 or less
// cannot be divided by, so just the sun's anchor is counted.
int StellarAnchorGrid::AnchorCount() const {
    if (anchorAngleDistance <= 0.0f) return 1;
    return ColumnHeight() * static_cast<int>(std::ceil(maxAngle / anchorAngleDistance)) + 1;
}

// For 6 columns and 19 anchors this is 180 - 180 * 6 / 19, about 123.2 degrees.
float StellarAnchorGrid::StartingAnchorAngle() const {
    const float count = static_cast<float>(AnchorCount());
    return maxAngle - maxAngle * static_cast<float>(LineWidth()) / count;
}

std::vector<std::string> StellarAnchorGrid::TuningProblems(float _transitionDuration) const {
    std::vector<std::string> problems;
    if (anchorAngleDistance <= 0.0f)
        problems.push_back("The space scene's anchorAngleDistance must be above 0");
    if (numberOfAnchorToRandomize * horizontalMinIndexDistance > LineWidth()) {
        problems.push_back("The space scene cannot keep " + std::to_string(numberOfAnchorToRandomize) +
                           " anchors " + std::to_string(horizontalMinIndexDistance) + " columns apart in " +
                           std::to_string(LineWidth()) + " columns");
    }
    // Written as a negated range so that NaN is reported too.
    if (!(_transitionDuration >= 1.0f && _transitionDuration <= 20.0f))
        problems.push_back("The space scene's transitionDuration must lie in [1, 20] s, not " +
                           std::to_string(_transitionDuration));
    return problems;
}

void StellarAnchorGrid::Recompute(Tools::SeededRandomizer& _randomizer, const POIAnchor& _sunAnchor,
                                  std::vector<POIAnchor>& _anchors) const {
    _anchors.clear();
    const int h = ColumnHeight();
    const int count = AnchorCount();
    const float a = anchorAngleDistance;
    const float startYaw = StartingAnchorAngle();
    _anchors.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count - 1; ++i) {
        const int x = i / h;
        const int y = i % h;
        const float r = _randomizer.Range(minPoiSunDistance, maxPoiSunDistance);
        const float yaw = startYaw + a * static_cast<float>(x);
        // Centres the rows on pitch 0: 3 rows at 30 degrees give -30, 0 and 30.
        const float pitch = a * static_cast<float>(y) - a * static_cast<float>(h - 1) * 0.5f;
        const Engine::Quaternion rotation =
            Engine::Quaternion::Euler(0.0f, yaw, 0.0f) * Engine::Quaternion::Euler(pitch, 0.0f, 0.0f);
        POIAnchor anchor;
        anchor.position = rotation * Engine::Vector3(0.0f, 0.0f, r);
        anchor.orientation =
            Engine::Quaternion::LookRotation(-anchor.position) * Engine::Quaternion::Euler(0.0f, 20.0f, 0.0f);
        _anchors.push_back(anchor);
    }

    const int lineWidth = LineWidth();
    Tools::RandomDistributor* distributor =
        Tools::RandomDistributor::Request(numberOfAnchorToRandomize, lineWidth, horizontalMinIndexDistance,
                                          2.0 * lineWidth, _randomizer.IntValue());
    const auto moveToEnd = [&_anchors](int _from, int _count) {
        const int size = static_cast<int>(_anchors.size());
        _from = std::clamp(_from, 0, size);
        _count = std::clamp(_count, 0, size - _from);
        std::rotate(_anchors.begin() + _from, _anchors.begin() + _from + _count, _anchors.end());
    };
    int cursor = 0;
    // Each round skips to the chosen anchor, then past the rest of its column, so the cursor is
    // left at the start of a column. With 3 rows, a first step of 2 and row 1, anchors 0 to 3 go
    // to the end, anchor 4 is kept and anchor 5 goes too, leaving anchor 6 next.
    while (distributor != nullptr && distributor->IsDistributing()) {
        const int columns = distributor->GenerateInt();
        const int row = _randomizer.Range(0, h);
        moveToEnd(cursor, row + (columns - 1) * h);
        moveToEnd(cursor + 1, h - 1 - row);
        ++cursor;
    }
    if (distributor != nullptr) distributor->Release();
    // Added last because the cursor above counts grid anchors from 0.
    _anchors.insert(_anchors.begin(), _sunAnchor);
}

}  // namespace Velmora::Space
