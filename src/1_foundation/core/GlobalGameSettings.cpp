/*
 * Chooses the language the game starts in and builds the version text. A stored language wins if
 * it parses and is offered; otherwise the device's language is mapped to a supported one, with EN
 * as the last resort. The version text lives in one process-wide string that is empty until
 * InitVersionId fills it and again after Reset.
 */
#include "1_foundation/core/GlobalGameSettings.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/SupportedLanguagesExtensions.h"
#include "1_foundation/tools/i18n.h"

#include <algorithm>
#include <optional>

namespace Velmora::Core {

namespace {

using Tools::SupportedLanguages;

// The string is created on first use. VersionId hands out a reference to it, so a caller that
// keeps the reference sees later changes by InitVersionId and Reset.
std::string& VersionIdStorage() {
    static std::string versionId;
    return versionId;
}

constexpr std::string_view kSelectedLanguageKey = "SelectedLanguage";

std::string_view PlayModeName(PlayMode _mode) {
    switch (_mode) {
        case PlayMode::Normal:
            return "Normal";
        case PlayMode::Demo:
            return "Demo";
        case PlayMode::Beta:
            return "Beta";
    }
    // Reached only by a number outside the listed modes, for example one cast from an integer.
    return "Unknown";
}

// Whether the configuration offers the language; without a configuration only EN is.
bool IsOffered(SupportedLanguages _language) {
    // Offers are read from ProdConfiguration, while InitVersionId reads the play mode from
    // Configuration; each handles a null pointer with its own fallback.
    const Configuration* configuration = GameConfig::ProdConfiguration();
    if (configuration == nullptr) return _language == SupportedLanguages::EN;
    const auto offered = configuration->LanguagesInGame();
    return std::find(offered.begin(), offered.end(), _language) != offered.end();
}

}  // namespace

const std::string& GlobalGameSettings::VersionId() {
    return VersionIdStorage();
}

void GlobalGameSettings::GlobalSettingsInitializer() {
    InitLanguage();
    Engine::Tweens::SetCapacity(2048, 2048);
}

void GlobalGameSettings::InitLanguage() {
    std::string language;
    if (Engine::StoredSettings::HasKey(kSelectedLanguageKey)) {
        // The stored text names the language pack to read: only a language the game offers is taken.
        const std::string stored = Engine::StoredSettings::GetString(kSelectedLanguageKey);
        const std::optional<SupportedLanguages> named =
            Tools::SupportedLanguagesExtensions::TryFromKey(stored);
        // UNKNOWN is refused on its own, before the configuration is asked, so it cannot pass even
        // if it were listed there.
        if (named.has_value() && *named != SupportedLanguages::UNKNOWN && IsOffered(*named)) {
            // The key is rebuilt from the parsed value, so SetLang receives GetKey's spelling and
            // not the stored text.
            language = std::string(Tools::SupportedLanguagesExtensions::GetKey(*named));
        } else {
            Engine::PlatformLog::Write(Engine::LogType::Warning,
                                       "The stored language \"" + stored +
                                           "\" is not one the game offers: the device's language is used");
        }
    }
    // Still empty when nothing was stored or the stored text was refused, so both cases share this
    // fallback. The detected language is not written back to the settings here.
    if (language.empty()) language = GetDetectedDefaultLanguage();
    Tools::Internationalization::i18n::SetLang(language);
}

std::string GlobalGameSettings::GetDetectedDefaultLanguage() {
    SupportedLanguages language = SupportedLanguages::EN;
    switch (Engine::Device::SystemLanguage()) {
        case Engine::SystemLanguage::English:
        // Traditional Chinese goes to EN; only the simplified form selects ZH.
        case Engine::SystemLanguage::ChineseTraditional:
            language = SupportedLanguages::EN;
            break;
        case Engine::SystemLanguage::French:
            language = SupportedLanguages::FR;
            break;
        case Engine::SystemLanguage::German:
            language = SupportedLanguages::DE;
            break;
        case Engine::SystemLanguage::Japanese:
            language = SupportedLanguages::JA;
            break;
        case Engine::SystemLanguage::Russian:
            language = SupportedLanguages::RU;
            break;
        case Engine::SystemLanguage::Spanish:
            language = SupportedLanguages::ES;
            break;
        case Engine::SystemLanguage::ChineseSimplified:
            language = SupportedLanguages::ZH;
            break;
        default:
            // Returns without asking the configuration, since the check below could only lead to
            // EN as well.
            return std::string(Tools::SupportedLanguagesExtensions::GetKey(SupportedLanguages::EN));
    }
    // A French device gives FR, but with only EN and DE offered the result is "EN". EN itself is
    // returned even if the configuration does not list it.
    if (!IsOffered(language)) language = SupportedLanguages::EN;
    return std::string(Tools::SupportedLanguagesExtensions::GetKey(language));
}

void GlobalGameSettings::InitVersionId() {
    std::string versionId(Engine::Device::AppVersion());
    const Configuration* configuration = GameConfig::Configuration();
    // A missing configuration counts as Normal, which leaves the version without a suffix.
    const PlayMode mode = configuration != nullptr ? configuration->PlayMode() : PlayMode::Normal;
    // Version "1.4" becomes "1.4 - Demo - " in Demo and stays "1.4" in Normal.
    if (mode != PlayMode::Normal) versionId += " - " + std::string(PlayModeName(mode)) + " - ";
    VersionIdStorage() = std::move(versionId);
}

void GlobalGameSettings::Reset() {
    VersionIdStorage().clear();
}

}  // namespace Velmora::Core
