#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Vector2.h"

namespace Velmora::Navigation {

class NavigationGraphViz;
class NavigationSystemViz;

// The click catcher behind the open hover panel: a tap on a system goes through to that system,
// a tap elsewhere raises onClick (the screen closes the panel with it), and a long press on the
// hovered system (or on the Exit system) asks for the jump there.
class NavigationSystemHoverUnderlay : public Engine::ComponentOf<NavigationSystemHoverUnderlay> {
public:
    NavigationSystemHoverUnderlay() = default;
    NavigationSystemHoverUnderlay(const NavigationSystemHoverUnderlay& _other);

    void SetGraphViz(NavigationGraphViz* _graphViz);
    NavigationSystemViz* GetSystemVizUnderPointer(Engine::Vector2 _screen) const;

    void OnPointerClick(Engine::Vector2 _screen, int _button);
    bool ValidateLongPressStart(Engine::Vector2 _screen, int _button);
    void OnPointerLongPressStart();
    void OnPointerLongPressCancel();
    void OnPointerLongPressEnd();
    NavigationSystemViz* LongPressStartSystem() const;

    Engine::Event<> onClick;

private:
    Engine::ObjectHandle<NavigationGraphViz> graphViz;
    Engine::ObjectHandle<NavigationSystemViz> longPressStartSystem;
};

}  // namespace Velmora::Navigation
