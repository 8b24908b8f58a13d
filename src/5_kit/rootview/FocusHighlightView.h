#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <functional>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::RootView {

// The root's focus highlight: the widget kit's focus frame (Widgets::FocusFrame) kept around the
// control that has the keyboard and pad focus (the event system's selection), on the root's
// pointer canvas above every screen. It shows while the player steers with the keys or the pad,
// and only around a control that can be seen and used: active, on a screen-space canvas, not faded
// out, inside the screen. The fight draws its own selection, so the frame stays hidden there.
class FocusHighlightView : public Engine::ComponentOf<FocusHighlightView> {
public:
    FocusHighlightView() = default;
    // A copy takes nothing of the built frame.
    FocusHighlightView(const FocusHighlightView& _other) : ComponentOf(_other) {}

    // The control the frame is around now, or nothing when it is hidden (tests, the screen report).
    const Engine::GameObject* Framed() const { return framed.Get(); }
    static const FocusHighlightView* Instance();
    // While `_query` answers true the frame stays hidden (the program wires the lessons, which hold
    // the input and veil the screen); nothing keeps it shown.
    static void HideWhile(std::function<bool()> _query);

    static void Register();

protected:
    void Awake() override;
    void OnDestroy() override;
    // Follows the selection after every screen has moved its controls for the frame.
    void LateUpdate() override;

private:
    // Where the frame goes around `_selected`, false when it should not show.
    bool Place(Engine::GameObject& _selected);

    Engine::ObjectHandle<Engine::GameObject> frame;
    Engine::ObjectHandle<Engine::GameObject> framed;
};

}  // namespace Velmora::RootView
