#pragma once

#include "1_foundation/tools/SoundEventReference.h"
#include "1_foundation/tools/WwiseEventLinkNames.h"

#include <cstdint>
#include <string>

namespace Velmora::Tools::Audio {

// One row of the link table: a named moment, or a component key with a trigger kind, bound to
// the sound event to post.
class WwiseEventLinkDescriptor {
public:
    WwiseEventLinkDescriptor() = default;
    explicit WwiseEventLinkDescriptor(WwiseEventLinkNames _linkName);
    WwiseEventLinkDescriptor(std::string _componentKey, std::int32_t _trigger);

    WwiseEventLinkNames LinkName() const { return linkName; }
    const std::string& ComponentKey() const { return componentKey; }
    std::int32_t Trigger() const { return trigger; }
    const SoundEventReference& WwiseEvent() const { return wwiseEvent; }
    void SetWwiseEvent(SoundEventReference _event) { wwiseEvent = std::move(_event); }

    bool IsComponentLink() const { return linkName == WwiseEventLinkNames::COMPONENT_LINK; }
    // The component key for a component row, else "named=" and the link's name.
    std::string DescriptorKey() const;

    // Same named link, or both component rows with the same key and trigger.
    bool operator==(const WwiseEventLinkDescriptor& _other) const;

    template <class V>
    void Visit(V& _v) {
        _v("linkName", linkName);
        _v("componentKey", componentKey);
        _v("trigger", trigger);
        _v("wwiseEvent", wwiseEvent);
    }

private:
    WwiseEventLinkNames linkName = WwiseEventLinkNames::COMPONENT_LINK;
    std::string componentKey;
    std::int32_t trigger = 0;
    SoundEventReference wwiseEvent;
};

}  // namespace Velmora::Tools::Audio
