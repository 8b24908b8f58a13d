/*
 * Each sound resolves to one of two event link names, picked by the meta flag, and is triggered
 * through WwiseEventLinks by that name. Nothing is stored here, so a call depends on no earlier
 * one.
 */
#include "1_foundation/ui/UISounds.h"

#include "1_foundation/tools/WwiseEventLinks.h"

namespace Velmora::UI {

using Names = Tools::Audio::WwiseEventLinkNames;

void UISounds::Hover(bool meta) {
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(meta ? Names::UI_Toggle_Gen_Meta : Names::UI_Toggle_Gen);
}

void UISounds::Validate(bool meta) {
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(meta ? Names::UI_Validate_Gen_Meta
                                                         : Names::UI_Validate_Gen);
}

void UISounds::Impossible(bool meta) {
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(meta ? Names::UI_Action_Impossible_Gen_Meta
                                                         : Names::UI_Action_Impossible_Gen);
}

}  // namespace Velmora::UI
