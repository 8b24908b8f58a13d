#pragma once

namespace Velmora::Platform {

// Makes the platform services' scene components known to scene layouts: the consent and region
// check, the play-time tracker, the attribution objects, the play-games connector and the inert
// connectors of other stores. None of them reads a key or a secret from a layout: those come only
// from deployment settings, so a layout that writes one is reported and the field ignored.
class PlatformComponents {
public:
    static void Register();
};

}  // namespace Velmora::Platform
