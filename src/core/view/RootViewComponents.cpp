/*
 * Registers the root view's components through one call, each by its own Register.
 * PlaceholderScreen is not among them: it has a separate Register, which has to be called on its
 * own.
 */
#include "core/view/RootViewComponents.h"

#include "core/view/ConfirmPanelView.h"
#include "core/view/LoadingController.h"
#include "core/view/MouseFeedbackView.h"
#include "core/view/SceneTransition.h"
#include "core/view/TooltipPanelView.h"
#include "core/view/UserReportForm.h"

namespace Velmora::RootView {

void RootViewComponents::Register() {
    LoadingController::Register();
    SceneTransition::Register();
    ConfirmPanelView::Register();
    UserReportForm::Register();
    TooltipPanelView::Register();
    MouseFeedbackView::Register();
}

}  // namespace Velmora::RootView
