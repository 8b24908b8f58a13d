/*
 * Moves a canvas group's alpha in a straight line from its value at Start to a target, a little
 * further with each Step.
 */
#include "5_kit/widgets/CanvasFade.h"

#include "1_foundation/engine/CanvasGroup.h"

#include <algorithm>

namespace Velmora::Widgets {

void CanvasFade::Start(const Engine::CanvasGroup* _group, float _to, float _duration) {
    from = _group != nullptr ? _group->alpha : _to;
    to = _to;
    duration = _duration;
    elapsed = 0.0f;
    running = true;
}

void CanvasFade::Step(Engine::CanvasGroup* _group, float _dt) {
    if (!running) return;
    elapsed += _dt;
    // A duration of zero or less gives 1, so the first step lands on the target.
    const float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
    if (_group != nullptr) _group->alpha = from + (to - from) * t;
    if (t >= 1.0f) running = false;
}

}  // namespace Velmora::Widgets
