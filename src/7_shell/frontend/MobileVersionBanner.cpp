/*
 * Decides at start whether the banner appears, then swaps in the store badges for the current
 * language. The stored setting links the two ends: Hide writes 0, and the next Start reads it and
 * switches the object off.
 */
#include "7_shell/frontend/MobileVersionBanner.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/tools/SupportedLanguagesExtensions.h"
#include "1_foundation/tools/i18n.h"

namespace Velmora::FrontEnd {

namespace {
// The sprite of the list's first entry for the language, or none.
std::shared_ptr<const Engine::Sprite> BadgeFor(const std::vector<ImagePerLanguage>& _badges,
                                               std::string_view _language) {
    for (const ImagePerLanguage& badge : _badges) {
        if (badge.language == _language) return badge.sprite;
    }
    // Callers take null as "leave the image alone", so a language without a badge keeps the sprite
    // already set.
    return nullptr;
}
}  // namespace

void MobileVersionBanner::Start() {
    // A player who never closed the banner has no stored value, and the default of 1 lets it show.
    if (Engine::StoredSettings::GetInt(BANNER_SETTING, 1) != 1) {
        gameObject().SetActive(false);
        return;
    }
    const std::string language = Tools::Internationalization::i18n::Instance().LanguageKey();
    if (!Tools::SupportedLanguagesExtensions::TryFromKey(language)) return;
    if (auto sprite = BadgeFor(appStoreBadges, language); sprite != nullptr) {
        if (Engine::UIImage* image = appStoreImage.Get()) image->SetSprite(sprite);
    }
    if (auto sprite = BadgeFor(googlePlayStoreBadges, language); sprite != nullptr) {
        if (Engine::UIImage* image = googlePlayStoreImage.Get()) image->SetSprite(sprite);
    }
}

void MobileVersionBanner::Hide() {
    Engine::StoredSettings::SetInt(BANNER_SETTING, 0);
    // Saved right away, so the choice does not depend on a later save.
    Engine::StoredSettings::Save();
    gameObject().SetActive(false);
}

void MobileVersionBanner::Register() {
    Engine::ComponentRegistry::Register<MobileVersionBanner>("MobileVersionBanner");
}

}  // namespace Velmora::FrontEnd
