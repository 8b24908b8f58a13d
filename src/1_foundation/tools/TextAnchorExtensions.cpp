/*
 * Splits an anchor's number into a column and a row of a three by three grid.
 */
#include "1_foundation/tools/TextAnchorExtensions.h"

namespace Velmora::Tools {

Engine::Vector2 TextAnchorExtensions::ToViewportPos(Engine::TextAnchor _anchor) {
    const int value = static_cast<int>(_anchor);
    if (value < 0 || value > 8) return {1.0f, 1.0f};
    static constexpr float columns[3] = {0.0f, 0.5f, 1.0f};
    static constexpr float rows[3] = {1.0f, 0.5f, 0.0f};
    // 5 gives column 2, row 1: (1, 0.5).
    return {columns[value % 3], rows[value / 3]};
}

}  // namespace Velmora::Tools
