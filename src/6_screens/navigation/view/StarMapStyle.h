#pragma once

#include "1_foundation/definitions/NavigationAlertLevel.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/TextSettings.h"
#include "1_foundation/engine/Vector3.h"
#include "5_kit/widgets/Palette.h"

namespace Velmora::Engine {
class GameObject;
class TextRenderer;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Navigation {

enum class SystemType : int;

// The star map's look in the game's vector style (colours from 5_kit/widgets/Palette.h): the alert
// colours of the configuration, and the shapes every view of the map draws with (discs, rings, chevrons).
class StarMapStyle {
public:
    // A system's star: the text colour, so the alert ring around it reads against it.
    static constexpr Engine::Color STAR = Widgets::Palette::TEXT;
    // Screen pixels of one world unit at the reference resolution (720 px over the camera's 10
    // units): the map's texts take their sizes in those pixels.
    static constexpr float TEXT_PIXELS_PER_UNIT = 72.0f;
    // The smallest text size, in those pixels.
    static constexpr float MIN_TEXT_SIZE = 14.0f;

    // The colour of an alert level (the configuration's alert colours).
    static Engine::Color AlertColor(NavigationAlertLevel _level);
    // Red, green and blue multiplied by `_factor`, alpha kept.
    static Engine::Color Scaled(Engine::Color _color, float _factor);
    // The radius of a system's star on the map by its kind.
    static float SystemRadius(SystemType _type);

    // A child object drawing one filled disc (a star, a glow, a pulse).
    static Engine::VectorShapeRenderer& Disc(Engine::GameObject& _parent, const char* _name, float _radius,
                                             Engine::Color _color, int _order);
    // A child object drawing one ring.
    static Engine::VectorShapeRenderer& Ring(Engine::GameObject& _parent, const char* _name, float _radius,
                                             float _width, Engine::Color _color, int _order);
    // A filled rectangle with a 1 px-like border: a panel of the map's world-space cards.
    static Engine::VectorShapeRenderer& Panel(Engine::GameObject& _parent, const char* _name, float _width,
                                              float _height, int _order);
    // A child text in world space; `_size` is in screen pixels at the reference resolution for a
    // parent of scale 1.
    static Engine::TextRenderer& Text(Engine::GameObject& _parent, const char* _name,
                                      Engine::Vector3 _position, float _size, Engine::Color _color,
                                      Engine::TextAlignment _alignment = Engine::TextAlignment::Center,
                                      int _order = 20);
    // Sets the colour of every shape of a renderer (fill and stroke).
    static void Tint(Engine::VectorShapeRenderer& _renderer, Engine::Color _color);
    static Engine::Color TintOf(const Engine::VectorShapeRenderer& _renderer);
};

}  // namespace Velmora::Navigation
