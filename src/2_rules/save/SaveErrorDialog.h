#pragma once

#include <functional>
#include <string>

namespace Velmora {

// One save error dialog as the confirm panel shows it, with the save-error icon. An empty confirm
// or dismiss text hides that button.
struct SaveErrorDialog {
    std::string title;
    std::string message;
    std::string confirmText;
    std::string dismissText;
};

// Shows save error dialogs: the screen installs one over its confirm panel. `_onClosed` (may be
// empty: nobody waits for the answer) is called once with true when the player confirmed, false
// when the dialog was dismissed.
class ISaveErrorDialogPresenter {
public:
    virtual ~ISaveErrorDialogPresenter() = default;
    virtual void Display(const SaveErrorDialog& _dialog, std::function<void(bool)> _onClosed) = 0;
};

}  // namespace Velmora
