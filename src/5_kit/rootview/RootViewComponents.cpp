/*
 * Calls the static Register of seven view types, one after another. A view that scene layouts are
 * to create by name needs its own line here, besides having a Register function of its own.
 */
#include "5_kit/rootview/RootViewComponents.h"

#include "5_kit/rootview/ConfirmPanelView.h"
#include "5_kit/rootview/FocusHighlightView.h"
#include "5_kit/rootview/LoadingController.h"
#include "5_kit/rootview/MouseFeedbackView.h"
#include "5_kit/rootview/SceneTransition.h"
#include "5_kit/rootview/TooltipPanelView.h"
#include "5_kit/rootview/UserReportForm.h"

namespace Velmora::RootView {

void RootViewComponents::Register() {
    LoadingController::Register();
    SceneTransition::Register();
    ConfirmPanelView::Register();
    UserReportForm::Register();
    TooltipPanelView::Register();
    MouseFeedbackView::Register();
    FocusHighlightView::Register();
}

}  // namespace Velmora::RootView
