/*
 * Stretches an object along its local x axis once, at start, by the ratio of the screen's aspect
 * to a minimum aspect, and leaves y and z alone.
 */
#include "7_shell/commandcenter/cutscenes/HorizontalScaleToFill.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Screen.h"
#include "1_foundation/engine/Transform.h"

namespace Velmora::Cutscenes {

void HorizontalScaleToFill::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("minimumApplicableAspectRatio", minimumApplicableAspectRatio);
}

float HorizontalScaleToFill::WideningFor(int _width, int _height) const {
    // A size or minimum of zero or less gives 1, which keeps both divisions defined. At 2560 by
    // 1080, 2.370 / 1.778 gives about 1.333.
    if (_width <= 0 || _height <= 0 || minimumApplicableAspectRatio <= 0.0f) return 1.0f;
    const float aspect = static_cast<float>(_width) / static_cast<float>(_height);
    return aspect > minimumApplicableAspectRatio ? aspect / minimumApplicableAspectRatio : 1.0f;
}

void HorizontalScaleToFill::Start() {
    const float widening = WideningFor(Engine::Screen::Width(), Engine::Screen::Height());
    if (widening == 1.0f) return;
    Engine::Vector3 scale = transform().LocalScale();
    scale.x *= widening;
    transform().SetLocalScale(scale);
}

}  // namespace Velmora::Cutscenes
