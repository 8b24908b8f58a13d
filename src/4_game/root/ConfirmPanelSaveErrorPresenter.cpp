/*
 * Passes a save error dialog's four texts to the confirm panel and hands the player's answer back
 * to the caller.
 */
#include "4_game/root/ConfirmPanelSaveErrorPresenter.h"

#include "1_foundation/ui/ConfirmPanel.h"

#include <utility>

namespace Velmora::Root {

void ConfirmPanelSaveErrorPresenter::Display(const SaveErrorDialog& _dialog,
                                             std::function<void(bool)> _onClosed) {
    UI::ConfirmPanel::Display(_dialog.title, _dialog.message, _dialog.confirmText, _dialog.dismissText,
                              [onClosed = std::move(_onClosed)](bool _confirmed) {
                                  // An empty std::function would throw when called.
                                  if (onClosed) onClosed(_confirmed);
                              });
}

}  // namespace Velmora::Root
