#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/UIImage.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {
class Sprite;
}

namespace Velmora::FrontEnd {

// A store badge picture for one language.
struct ImagePerLanguage {
    std::string language;  // a language key: "EN", "FR", …
    std::shared_ptr<const Engine::Sprite> sprite;
};

// A main-menu banner advertising the mobile editions with the store badges of the player's
// language. Closed once, it never returns ("mobileVersionBanner" = 0).
class MobileVersionBanner : public Engine::ComponentOf<MobileVersionBanner> {
public:
    static constexpr const char* BANNER_SETTING = "mobileVersionBanner";

    MobileVersionBanner() = default;
    MobileVersionBanner(const MobileVersionBanner& _other)
        : ComponentOf(_other),
          appStoreBadges(_other.appStoreBadges),
          googlePlayStoreBadges(_other.googlePlayStoreBadges) {}

    std::vector<ImagePerLanguage> appStoreBadges;
    std::vector<ImagePerLanguage> googlePlayStoreBadges;
    Engine::ObjectHandle<Engine::UIImage> appStoreImage;
    Engine::ObjectHandle<Engine::UIImage> googlePlayStoreImage;

    // The close button.
    void Hide();

    static void Register();

protected:
    void Start() override;
};

}  // namespace Velmora::FrontEnd
