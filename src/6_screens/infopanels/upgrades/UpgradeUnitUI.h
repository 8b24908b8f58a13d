#pragma once

#include "1_foundation/engine/Component.h"

namespace Velmora::Engine {
class GameObject;
class UIImage;
}  // namespace Velmora::Engine

namespace Velmora::InfoPanels {

// One pip of the read-only upgrade list of the run set-up screen: bought, open (the first one in
// the warning colour), or locked with a cross when the battleship cannot reach that level.
class UpgradeUnitUI : public Engine::ComponentOf<UpgradeUnitUI> {
public:
    enum class Look { Bought, Open, Locked };

    UpgradeUnitUI() = default;
    // A copy has no parts.
    UpgradeUnitUI(const UpgradeUnitUI& _other) : ComponentOf(_other) {}

    // The pip: filled when bought (its "on" look), hollow otherwise (its "off" look).
    Engine::UIImage* image = nullptr;
    Engine::GameObject* hollow = nullptr;
    Engine::GameObject* cross = nullptr;
    Engine::UIImage* crossImage = nullptr;

    // Draws a pip under `_parent`.
    static UpgradeUnitUI& Create(Engine::GameObject& _parent, int _index, float _size = 14.0f);
    // The look of the pip of level index `_index` for an item at `_currentLevel` of `_maxLevel`.
    static Look LookFor(int _index, int _currentLevel, int _maxLevel);

    void Activate();
    void Deactivate(bool _isFirst);
    void Lock();
    Look Current() const { return look; }

private:
    Look look = Look::Open;
};

}  // namespace Velmora::InfoPanels
