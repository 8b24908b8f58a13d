/*
 * Gives a link table row its lookup key and its equality, both split by whether the row is a
 * component link or a named one.
 */
#include "1_foundation/tools/WwiseEventLinkDescriptor.h"

namespace Velmora::Tools::Audio {

WwiseEventLinkDescriptor::WwiseEventLinkDescriptor(WwiseEventLinkNames _linkName) : linkName(_linkName) {}

WwiseEventLinkDescriptor::WwiseEventLinkDescriptor(std::string _componentKey, std::int32_t _trigger)
    : componentKey(std::move(_componentKey)), trigger(_trigger) {}

std::string WwiseEventLinkDescriptor::DescriptorKey() const {
    if (IsComponentLink()) return componentKey;
    return "named=" + WwiseEventLinkNameText(linkName);
}

bool WwiseEventLinkDescriptor::operator==(const WwiseEventLinkDescriptor& _other) const {
    // Key and trigger do not count for a named row; against a component row the link names differ,
    // which gives false.
    if (!IsComponentLink()) return linkName == _other.linkName;
    return _other.IsComponentLink() && componentKey == _other.componentKey && trigger == _other.trigger;
}

}  // namespace Velmora::Tools::Audio
