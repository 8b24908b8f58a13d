#pragma once

#include "7_shell/frontend/AbstractMenuRunStateUI.h"

#include "1_foundation/ui/IAndroidBackButtonListener.h"
#include "1_foundation/ui/UIGroupManager.h"

namespace Velmora::FrontEnd {

// The touch run summary: a modal panel in a fading group, with its own continue button; the
// device's back key hides it (but never while the in-run game menu is open).
class TouchMenuRunStateUI : public Engine::ComponentOf<TouchMenuRunStateUI, AbstractMenuRunStateUI>,
                            public UI::IAndroidBackButtonListener {
public:
    TouchMenuRunStateUI() = default;
    TouchMenuRunStateUI(const TouchMenuRunStateUI& _other)
        : ComponentOf(_other), platformScale(_other.platformScale) {}

    Engine::ObjectHandle<UI::UIGroupManager> groupManager;
    float platformScale = 1.0f;

    void Init() override;
    void ActivateInteraction() override;
    void DeactivateInteraction() override;
    // The position is not used: the panel is a modal.
    void Show(Engine::Vector2 _position, bool _instant) override;
    void Hide() override;
    void InstantHide() override;

    bool IsOverridingInGameMenu() const override { return false; }
    void TriggerAndroidBackButtonReaction() override { Hide(); }

    void Read(Engine::FieldReader& _fields) override;
    static void Register();
};

}  // namespace Velmora::FrontEnd
