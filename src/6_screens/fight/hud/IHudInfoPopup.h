#pragma once

#include "1_foundation/engine/Sprite.h"

#include <memory>
#include <string>

namespace Velmora::Engine {
class GameObject;
class RectTransform;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

class AbstractDeployable;
class CriticalEffect;

// What the battleship HUD needs of the unit information popup: show a unit, a critical effect, or
// a title and a text, placed beside a widget's rectangle (under an anchor when one is given), and
// hide it. The command centre's popup implements it.
class IHudInfoPopup {
public:
    virtual ~IHudInfoPopup() = default;
    virtual void ShowDeployable(const std::shared_ptr<AbstractDeployable>& _deployable,
                                const Engine::RectTransform& _from, Engine::GameObject* _anchor) = 0;
    virtual void ShowCritical(const std::shared_ptr<CriticalEffect>& _effect,
                              const Engine::RectTransform& _from, Engine::GameObject* _anchor) = 0;
    virtual void ShowInfo(const std::string& _title, const std::string& _info,
                          std::shared_ptr<const Engine::Sprite> _icon, const Engine::RectTransform& _from,
                          Engine::GameObject* _anchor) = 0;
    // A duration below 0 is the popup's default.
    virtual void Hide(float _duration = -1.0f) = 0;
    // The unit shown, or none.
    virtual const AbstractDeployable* ShownDeployable() const = 0;
};

}  // namespace Velmora::Fight
