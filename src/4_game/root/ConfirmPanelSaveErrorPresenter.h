#pragma once

#include "2_rules/save/SaveErrorDialog.h"

namespace Velmora::Root {

// Shows the save error dialogs on the game's confirm panel, so the player answers them as any other
// question. The root scene installs it for its life.
class ConfirmPanelSaveErrorPresenter : public ISaveErrorDialogPresenter {
public:
    void Display(const SaveErrorDialog& _dialog, std::function<void(bool)> _onClosed) override;
};

}  // namespace Velmora::Root
