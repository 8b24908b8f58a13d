#include "core/view/RootViewComponents.h"

#include "core/view/ConfirmPromptView.h"
#include "core/view/LoadingController.h"
#include "core/view/PlaceholderScreen.h"
#include "core/view/SceneTransition.h"

namespace Velmora::RootView {

void RootViewComponents::Register() {
    LoadingController::Register();
    SceneTransition::Register();
    ConfirmPromptView::Register();
    PlaceholderScreen::Register();
}

}  // namespace Velmora::RootView
