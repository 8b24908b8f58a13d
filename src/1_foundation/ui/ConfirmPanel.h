#pragma once

#include "1_foundation/ui/IConfirmPanel.h"

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Velmora::Engine {
class Sprite;
}

namespace Velmora::UI {

// Where game code asks the player to confirm. The question goes to the registered panel; while
// none is registered (a headless game) it waits, and whoever drives the game answers it with
// Answer, as a player would close the panel. Only a development build in confined mode answers a
// question with a confirm button by itself; consent is always the player's.
class ConfirmPanel {
public:
    static void Display(std::string_view _title, std::string_view _message, std::string_view _confirmText,
                        std::string_view _dismissText, std::function<void(bool)> _onClosed,
                        std::shared_ptr<const Engine::Sprite> _icon = nullptr);
    // A question only the player may answer (data-processing consent): never answered by itself.
    static void DisplayConsent(std::string_view _title, std::string_view _message,
                               std::string_view _confirmText, std::string_view _dismissText,
                               std::function<void(bool)> _onClosed);
    // A panel without buttons that code closes with Dismiss, up for at least `_minimumSeconds`.
    static void DisplayWithoutControl(std::string_view _title, std::string_view _message,
                                      float _minimumSeconds,
                                      std::shared_ptr<const Engine::Sprite> _icon = nullptr,
                                      std::function<void(bool)> _onClosed = {});
    // Closes a panel that has no confirm button, with the answer true.
    static void Dismiss();
    static bool IsActive();
    static void SetCurrentPanelBgColor(Engine::Color _color);

    // Raised once per displayed panel when it has closed, with the answer.
    static Engine::Event<bool>& OnPanelClosed();
    // Raised each time the panel starts showing.
    static Engine::Event<>& OnPanelShown();

    // The panel must outlive its registration.
    static void Set(IConfirmPanel* _panel);
    static IConfirmPanel* Get();

    // --- Without a panel
    // A question is waiting for its answer.
    static bool HasPendingQuestion();
    // The message of the question shown last, empty when none waits.
    static const std::string& PendingMessage();
    // Closes the panel: every question waiting gets the answer, oldest first. Reported when none waits.
    static void Answer(bool _confirmed);

    // No panel and no question (tests).
    static void Reset();

private:
    static void Show(std::string_view _title, std::string_view _message, std::string_view _confirmText,
                     std::string_view _dismissText, std::function<void(bool)> _onClosed,
                     std::shared_ptr<const Engine::Sprite> _icon, bool _consent);
};

}  // namespace Velmora::UI
