/*
 * Both sounds go through TriggerFromKey with the constants that Moments returns, so a key added
 * for playing has to be added to that list too.
 */
#include "1_foundation/ui/VolumePreview.h"

#include "1_foundation/tools/WwiseEventLinks.h"

namespace Velmora::UI {

void VolumePreview::Effects() {
    Tools::Audio::WwiseEventLinks::TriggerFromKey(EFFECTS_KEY);
}

void VolumePreview::Interface() {
    Tools::Audio::WwiseEventLinks::TriggerFromKey(INTERFACE_KEY);
}

std::vector<std::string> VolumePreview::Moments() {
    return {std::string(EFFECTS_KEY), std::string(INTERFACE_KEY)};
}

}  // namespace Velmora::UI
