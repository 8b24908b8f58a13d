#pragma once

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/ui/UIGroupManager.h"

#include <string>
#include <vector>

namespace Velmora::Engine {
class GameObject;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Outcomes {
class OutcomeResult;
class OutcomeSummaryPanelUI;
}  // namespace Velmora::Outcomes

namespace Velmora::UI {
class GenericButton;
}

namespace Velmora::Widgets {
class ButtonHints;
}

namespace Velmora::CommandCenter {

// The panel that offers the player to accept the enemy's surrender during a fight, with what
// accepting would bring. It reports the answer once, when it has finished hiding after a
// `Display`; a hide it was not opened for reports nothing. On desktop only a click accepts: the
// validate key is not bound to the accept button and the keyboard's selection cannot reach it.
// A hint row under the frame names the keys or the pad buttons that answer.
class SurrenderPanel : public Engine::ComponentOf<SurrenderPanel, UI::UIGroupManager> {
public:
    static constexpr float WIDTH = 560.0f;
    static constexpr float ANSWER_FADE = 0.5f;

    // True when the surrender was accepted.
    Engine::Event<bool> OnPanelClosed;

    Engine::ObjectHandle<Engine::UIText> title;
    Engine::ObjectHandle<Engine::UIText> message;
    Engine::ObjectHandle<Outcomes::OutcomeSummaryPanelUI> outcomeSummaryPanelUI;
    Engine::ObjectHandle<UI::GenericButton> validateButton;
    Engine::ObjectHandle<UI::GenericButton> refuseButton;
    // The buttons that answer, for the device in use, under the frame.
    Engine::ObjectHandle<Widgets::ButtonHints> hints;

    SurrenderPanel() = default;
    // A copy has the settings, none of the parts or state.
    SurrenderPanel(const SurrenderPanel& _other) : ComponentOf(_other) {}

    // Builds the panel, hidden, centred on a canvas child of `_parent`.
    static SurrenderPanel& Create(Engine::GameObject& _parent);

    void Display(const std::string& _titleText, const std::string& _messageText,
                 const Outcomes::OutcomeResult& _outcome);
    void OnConfirmClicked();
    void OnRefuseClicked();

    bool UserChoice() const { return userChoice; }
    bool HasBeenShown() const { return hasBeenShown; }

    // The one-argument forms play the panel's sounds; `Display` and the answers use the
    // two-argument forms, which play none.
    using UI::UIGroupManager::Hide;
    using UI::UIGroupManager::Show;
    void Hide(float _delay) override;
    void Show(float _delay) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    void OnHidden();

    bool userChoice = false;
    bool hasBeenShown = false;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Velmora::CommandCenter
