#pragma once

#include "ui/IConfirmPanel.h"

#include <functional>
#include <string>
#include <string_view>

namespace Velmora::UI {

// Where model code asks the player to confirm. The question goes to the registered panel; while
// none is registered (a headless game) it waits, and whoever drives the game answers it with
// Answer, as a player would close the panel. Nothing answers on the player's behalf.
class ConfirmPanel {
public:
    static void Display(std::string_view _title, std::string_view _message, std::string_view _confirmText,
                        std::string_view _dismissText, std::function<void(bool)> _onClosed);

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
};

}  // namespace Velmora::UI
