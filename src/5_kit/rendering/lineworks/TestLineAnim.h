#pragma once

#include "1_foundation/engine/Component.h"

namespace Velmora::Rendering::LineWorks {

// A development sketch some scenes still carry; nothing in the game refers to it. When it starts,
// the vector drawing on its object gets a white stroke 0.2 wide that fades out over the last
// hundredth of its outline, and its circles are cut into 20 segments. It does nothing afterwards.
class TestLineAnim : public Engine::ComponentOf<TestLineAnim> {
public:
    static constexpr float STROKE_WIDTH = 0.2f;
    static constexpr int SEGMENTATION = 20;

protected:
    void Start() override;
};

}  // namespace Velmora::Rendering::LineWorks
