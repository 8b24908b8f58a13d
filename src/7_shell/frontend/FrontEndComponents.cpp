/*
 * Gathers the registrations the front end needs into one call. Each component adds itself to the
 * engine's registry through its own Register, then the scene flow actions and two methods callable
 * by name are added.
 */
#include "7_shell/frontend/FrontEndComponents.h"

#include "7_shell/frontend/CreditSceneController.h"
#include "7_shell/frontend/DataDisclaimer.h"
#include "7_shell/frontend/DefeatController.h"
#include "7_shell/frontend/EndDisclaimerController.h"
#include "7_shell/frontend/ExternalLinkHub.h"
#include "7_shell/frontend/GameMenu.h"
#include "7_shell/frontend/MainMenuControllerBehaviour.h"
#include "7_shell/frontend/MenuRunStateUI.h"
#include "7_shell/frontend/MobileVersionBanner.h"
#include "7_shell/frontend/RemoteNewsController.h"
#include "7_shell/frontend/StartDisclaimerController.h"
#include "7_shell/frontend/TouchMenuRunStateUI.h"
#include "7_shell/frontend/UnlockablePopup.h"
#include "7_shell/frontend/chapters/ChapterSelectionUI.h"
#include "7_shell/frontend/customization/RunCustomizationController.h"
#include "7_shell/frontend/fsmactions/ComponentMethods.h"
#include "7_shell/frontend/fsmactions/SceneFlowActions.h"

#include "6_screens/battleship/BattleshipTopVizRig.h"

namespace Velmora::FrontEnd {

// A new front-end component has to be added to this list, or its own Register is not called from
// here.
void FrontEndComponents::Register() {
    MainMenuControllerBehaviour::Register();
    MenuRunStateUI::Register();
    TouchMenuRunStateUI::Register();
    ChapterSelectionUI::Register();
    UnlockablePopup::Register();
    // The battleships' pictures of the popup, the chapter badges and the ship cards are top views.
    Fight::BattleshipTopVizRig::Register();
    GameMenu::Register();
    DefeatController::Register();
    Customization::RunCustomizationController::Register();
    CreditSceneController::Register();
    StartDisclaimerController::Register();
    EndDisclaimerController::Register();
    DataDisclaimer::Register();
    MobileVersionBanner::Register();
    RemoteNewsController::Register();
    ExternalLinkHub::Register();
    SceneFlowActions::Register();
    // Binds a pair of strings to a member function. Renaming the C++ method does not change the
    // strings, so a caller that uses the old names still finds it; changing the strings means
    // changing those callers too.
    ComponentMethods::Register("MainMenuControllerBehaviour", "HideBlackScreen",
                               &MainMenuControllerBehaviour::HideBlackScreen);
    ComponentMethods::Register("CreditSceneController", "QuitCredits", &CreditSceneController::QuitCredits);
}

}  // namespace Velmora::FrontEnd
