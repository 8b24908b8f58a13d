#pragma once

#include "7_shell/frontend/AbstractMenuRunStateUI.h"

#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SequenceHandle.h"

namespace Velmora::FrontEnd {

// The desktop run summary: it slides in from x = 0 to its position and fades in, typing its five
// lines in one after the other unless shown instantly. Its animation runs on unscaled time, so it
// plays while the game is paused under the game menu.
class MenuRunStateUI : public Engine::ComponentOf<MenuRunStateUI, AbstractMenuRunStateUI> {
public:
    MenuRunStateUI() = default;
    MenuRunStateUI(const MenuRunStateUI& _other) : ComponentOf(_other) {}
    ~MenuRunStateUI() override;

    void Init() override;
    void ActivateInteraction() override {}
    void DeactivateInteraction() override {}
    void Show(Engine::Vector2 _position, bool _instant) override;
    void Hide() override;
    void InstantHide() override;

    static void Register();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::ObjectHandle<Engine::GameObject> containerTransform;
    Engine::SequenceHandle apparitionSequence;
};

}  // namespace Velmora::FrontEnd
