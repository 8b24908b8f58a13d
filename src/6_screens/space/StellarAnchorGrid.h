#pragma once

#include "6_screens/space/POIAnchor.h"

#include <string>
#include <vector>

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Space {

// The camera anchors of a star system: a grid of columns (yaw) and rows (pitch) around the sun,
// from which one anchor per point of interest is chosen at random, the columns of two chosen
// anchors kept apart. The tuning comes from the space scene.
struct StellarAnchorGrid {
    float anchorAngleDistance = 30.0f;   // degrees between neighbouring columns and rows
    float maxAngle = 180.0f;             // yaw span of the grid, degrees
    int verticalIndexDispersion = 1;     // rows above and below the middle row
    int horizontalMinIndexDistance = 1;  // least columns between two chosen anchors
    float minPoiSunDistance = 1000.0f;
    float maxPoiSunDistance = 2000.0f;
    int numberOfAnchorToRandomize = 4;

    int ColumnHeight() const { return 2 * verticalIndexDispersion + 1; }
    // Grid anchors plus the sun's.
    int AnchorCount() const;
    // The number of columns.
    int LineWidth() const { return (AnchorCount() - 1) / ColumnHeight(); }
    // The yaw of column 0.
    float StartingAnchorAngle() const;

    // What is wrong with the tuning (the chosen anchors cannot be kept apart within the grid, a
    // transition length outside [1, 20] s), one message each; empty when it is sound.
    std::vector<std::string> TuningProblems(float _transitionDuration) const;

    // Rebuilds `_anchors`: the sun anchor first, then the chosen anchors of the points of interest,
    // then the grid anchors passed over. Draws, in order: one float per grid anchor, one integer
    // seed, one row per chosen anchor.
    void Recompute(Tools::SeededRandomizer& _randomizer, const POIAnchor& _sunAnchor,
                   std::vector<POIAnchor>& _anchors) const;
};

}  // namespace Velmora::Space
