#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace Velmora::Engine {
class GameObject;
class UIImage;
}  // namespace Velmora::Engine

namespace Velmora::Fight {

// One hull module of a battleship's top view: a rounded block that darkens and shows its cracks
// once broken. The fight view's module visuals take its place when they are in the scene.
class TopVizModule : public Engine::ComponentOf<TopVizModule> {
public:
    TopVizModule() = default;
    TopVizModule(const TopVizModule& _other) : ComponentOf<TopVizModule>(_other) {}

    void Build(Engine::Color _color);
    bool IsIntact() const { return intact; }
    // Breaks the module; a visual-only damage changes its look and keeps it counted as intact.
    void DamageModule(bool _finalDestruction, bool _withAnimation, bool _force, bool _visualOnly);
    void RestoreModule();
    int DamageCount() const { return damageCount; }

private:
    void RefreshLook();

    bool intact = true;
    bool looksDamaged = false;
    int damageCount = 0;
    Engine::Color color;
    Engine::UIImage* block = nullptr;
    Engine::GameObject* cracks = nullptr;
};

}  // namespace Velmora::Fight
