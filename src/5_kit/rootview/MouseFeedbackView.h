#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <string>

namespace Velmora::Engine {
class GameObject;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::RootView {

// Builds the root scene's pointer feedback in the game's style and hands it to the toolkit's
// MouseFeedback on the same object: the text beside the cursor on a small panel that fits it, and
// the long-press ring (a disc that grows inside two rings, the action's name on a panel under
// them). Its canvas takes no pointer, so nothing of it stands between the pointer and the screen.
class MouseFeedbackView : public Engine::ComponentOf<MouseFeedbackView> {
public:
    MouseFeedbackView() = default;
    // A copy takes nothing of the built parts.
    MouseFeedbackView(const MouseFeedbackView& _other) : ComponentOf(_other) {}

    // The widest the text beside the cursor runs before it wraps.
    static constexpr float TEXT_MAX_WIDTH = 320.0f;

    static void Register();

protected:
    void Awake() override;
    // Shows the text's panel exactly while there is a text, sized to it.
    void LateUpdate() override;

private:
    void FitTextPanel();

    Engine::ObjectHandle<Engine::UIText> text;
    Engine::ObjectHandle<Engine::GameObject> textPlacement;
    Engine::ObjectHandle<Engine::GameObject> textPanel;
    std::string fittedText;
};

}  // namespace Velmora::RootView
