/*
 * Turns a run of seeded random draws into the orbits of a system map, and advances the cycle that
 * moves the planets along them. The order of the draws is part of the result: adding, dropping or
 * swapping one changes the values drawn after it for the same seed. Step carries the cycle's time
 * and speed factor from one call to the next.
 */
#include "6_screens/exploration/view/SystemVizLayout.h"

#include "1_foundation/tools/SeededRandomizer.h"

#include <algorithm>

namespace Velmora::Exploration {

SystemVizLayout BuildSystemVizLayout(Tools::SeededRandomizer& _randomizer, const std::vector<bool>& _isSun,
                                     int _segmentsCount) {
    SystemVizLayout layout;
    layout.tiltX = static_cast<float>(_randomizer.Range(40, 50));
    layout.tiltY = static_cast<float>(_randomizer.Range(-34, -24));
    float width = 0.0f;
    float height = 0.0f;
    for (std::size_t i = 0; i < _isSun.size(); ++i) {
        // A sun draws nothing but still counts in `i`: flags {true, false, false} give orbits with
        // indices 1 and 2.
        if (_isSun[i]) continue;
        if (layout.orbits.empty()) {
            width = _randomizer.Range(1.5f, 1.75f);
            height = _randomizer.Range(1.25f, 1.5f);
        } else {
            width += _randomizer.Range(0.4f, 0.7f);
            height += _randomizer.Range(0.4f, 0.7f);
        }
        Tools::Ellipsis ellipsis(_segmentsCount, width, height, _randomizer);
        const float turn = static_cast<float>(_randomizer.Range(0, 360)) * 0.25f;
        const float scale = _randomizer.Range(0.3f, 0.35f);
        layout.orbits.push_back({static_cast<int>(i), std::move(ellipsis), turn, scale});
    }
    return layout;
}

bool SystemVizMotion::Step(float _deltaTime, float _animationLength, bool _staticPosition) {
    bool move = false;
    if (!_staticPosition) {
        elapsedAnimationTime += _deltaTime * rotationFactor;
        if (rotationFactor > 0.0f) rotationFactor = std::clamp(rotationFactor * deceleration, 0.0f, 1.0f);
        if (elapsedAnimationTime > _animationLength) elapsedAnimationTime -= _animationLength;
        move = rotationFactor != 0.0f;
    }
    // Deceleration works per call, not per second: from 1 at 0.9 the factor reaches about 0.098 on
    // the 22nd call and is cut to 0 here, though that call still returns true.
    if (rotationFactor < STOP_BELOW) rotationFactor = 0.0f;
    return move;
}

}  // namespace Velmora::Exploration
