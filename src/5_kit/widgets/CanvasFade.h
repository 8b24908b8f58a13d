#pragma once

namespace Velmora::Engine {
class CanvasGroup;
}

namespace Velmora::Widgets {

// A fade of a canvas group's alpha over a fixed time, stepped by its widget: restarting it goes
// from the alpha the group has now.
struct CanvasFade {
    float from = 0.0f;
    float to = 0.0f;
    float duration = 0.0f;
    float elapsed = 0.0f;
    bool running = false;

    void Start(const Engine::CanvasGroup* _group, float _to, float _duration);
    // Moves the group's alpha on; nothing once ended or without a group.
    void Step(Engine::CanvasGroup* _group, float _dt);
};

}  // namespace Velmora::Widgets
