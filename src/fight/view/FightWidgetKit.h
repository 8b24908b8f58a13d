#pragma once

#include "engine/Color.h"
#include "engine/TextSettings.h"
#include "engine/Vector2.h"

#include <string>
#include <string_view>

namespace Velmora::Engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

// Builds the fight's screen widgets in code (the boss power, the reinforcement warning, the
// environment): rectangles hung on their parent by anchors, flat images, text runs, and the small
// fades the widgets run on a canvas group.
class FightWidgetKit {
public:
    static Engine::GameObject& Rect(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _anchorMin,
                                    Engine::Vector2 _anchorMax, Engine::Vector2 _size, Engine::Vector2 _position = {},
                                    Engine::Vector2 _pivot = {0.5f, 0.5f});
    // A child stretched over its parent, inset by `_inset` on every side.
    static Engine::GameObject& Fill(Engine::GameObject& _parent, std::string _name, float _inset = 0.0f);
    static Engine::UIImage& Image(Engine::GameObject& _object, Engine::Color _color);
    static Engine::UIText& Text(Engine::GameObject& _object, std::string_view _text, float _size, Engine::Color _color,
                                Engine::TextAlignment _alignment = Engine::TextAlignment::Center);
    static Engine::RectTransform& RectOf(Engine::GameObject& _object);
    // The faint highlight over a widget while the pad or touch selects it: a "SelectedFeedback"
    // child just outside `_parent`, hidden (alpha 0) until the widget fades it in.
    static Engine::CanvasGroup& SelectedFeedback(Engine::GameObject& _parent);
};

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

}  // namespace Velmora::Fight
