/*
 * Gathers the front end's registrations in one call, to be made before anything looks these
 * entries up by name. Component classes enter through their own Register; TouchMenuRunStateUI, for
 * one, adds itself to the component registry under its class name. The last two entries instead
 * tie a component name and a method name to a member function.
 */
#include "frontend/FrontEndComponents.h"

#include "frontend/CreditSceneController.h"
#include "frontend/DataDisclaimer.h"
#include "frontend/DefeatController.h"
#include "frontend/customization/RunCustomizationController.h"
#include "frontend/EndDisclaimerController.h"
#include "frontend/ExternalLinkHub.h"
#include "frontend/GameMenu.h"
#include "frontend/MainMenuControllerBehaviour.h"
#include "frontend/MenuRunStateUI.h"
#include "frontend/MobileVersionBanner.h"
#include "frontend/RemoteNewsController.h"
#include "frontend/StartDisclaimerController.h"
#include "frontend/TouchMenuRunStateUI.h"
#include "frontend/UnlockablePopup.h"
#include "frontend/chapters/ChapterSelectionUI.h"
#include "frontend/fsmactions/ComponentMethods.h"
#include "frontend/fsmactions/SceneFlowActions.h"

namespace Velmora::FrontEnd {

void FrontEndComponents::Register() {
    MainMenuControllerBehaviour::Register();
    MenuRunStateUI::Register();
    TouchMenuRunStateUI::Register();
    ChapterSelectionUI::Register();
    UnlockablePopup::Register();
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
    // The strings are the lookup keys and don't follow the C++ names: after renaming a method the
    // compiler catches the pointer, but not the text.
    ComponentMethods::Register("MainMenuControllerBehaviour", "HideBlackScreen",
                               &MainMenuControllerBehaviour::HideBlackScreen);
    ComponentMethods::Register("CreditSceneController", "QuitCredits", &CreditSceneController::QuitCredits);
}

}  // namespace Velmora::FrontEnd
