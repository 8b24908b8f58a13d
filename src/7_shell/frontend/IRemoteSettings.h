#pragma once

#include "1_foundation/engine/Event.h"

#include <string>
#include <string_view>

namespace Velmora::FrontEnd {

// Values served to the game from outside, by key, with an event when a delivery arrives. The
// desktop has no such service: its source never delivers (RemoteSettings::Source()).
class IRemoteSettings {
public:
    virtual ~IRemoteSettings() = default;
    // An absent string reads as empty, an absent boolean as false.
    virtual std::string GetString(std::string_view _key) const = 0;
    virtual bool GetBool(std::string_view _key) const = 0;
    virtual Engine::Event<>& OnUpdated() = 0;
    // Asks for a delivery now.
    virtual void ForceUpdate() = 0;
};

// Where the news reads its remote settings: a source that never delivers unless one is installed.
class RemoteSettings {
public:
    static IRemoteSettings& Source();
    static void Install(IRemoteSettings* _source);
};

}  // namespace Velmora::FrontEnd
