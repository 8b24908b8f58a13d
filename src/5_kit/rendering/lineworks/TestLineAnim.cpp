#include "5_kit/rendering/lineworks/TestLineAnim.h"

#include "1_foundation/engine/GameObject.h"
#include "5_kit/rendering/lineworks/LWCanvas.h"

namespace Velmora::Rendering::LineWorks {

void TestLineAnim::Start() {
    LWCanvas* canvas = gameObject().GetComponent<LWCanvas>();
    if (canvas == nullptr) return;
    LWStyle stroke;
    stroke.kind = LWStyle::Kind::Stroke;
    stroke.width = STROKE_WIDTH;
    stroke.gradient = {{0.0f, {1.0f, 1.0f, 1.0f, 1.0f}},
                       {0.99f, {1.0f, 1.0f, 1.0f, 1.0f}},
                       {1.0f, {1.0f, 1.0f, 1.0f, 0.0f}}};
    // First among the root's styles, so it is the stroke every shape without its own takes.
    canvas->root.styles.insert(canvas->root.styles.begin(), std::move(stroke));
    canvas->segmentation = SEGMENTATION;
}

}  // namespace Velmora::Rendering::LineWorks
