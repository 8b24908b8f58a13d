/*
 * Sets up process-wide settings: the language, the tween capacity and the version text. A stored
 * language comes first; failing that, one is detected from the device and matched against the
 * production configuration. The version text is kept in one static string that InitVersionId
 * writes, VersionId reads and Reset empties, so it is empty until InitVersionId has run.
 */
#include "core/GlobalGameSettings.h"

#include "definitions/Configuration.h"
#include "definitions/GameConfig.h"
#include "engine/Device.h"
#include "engine/StoredSettings.h"
#include "engine/Tweens.h"
#include "tools/SupportedLanguagesExtensions.h"
#include "tools/i18n.h"

#include <algorithm>

namespace Velmora::Core {

namespace {

using Tools::SupportedLanguages;

// Created at first use. VersionId hands out a reference to this same string, so a caller that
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
    // Reached for a value that matches none of the cases above.
    return "Unknown";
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
        language = Engine::StoredSettings::GetString(kSelectedLanguageKey);
    }
    // An empty stored value counts as no choice. The detected language is not stored here, so
    // detection runs again next time and follows a change of the device's language.
    if (language.empty()) language = GetDetectedDefaultLanguage();
    Tools::Internationalization::i18n::SetLang(language);
}

std::string GlobalGameSettings::GetDetectedDefaultLanguage() {
    SupportedLanguages language = SupportedLanguages::EN;
    switch (Engine::Device::SystemLanguage()) {
        case Engine::SystemLanguage::English:
        // Traditional Chinese is paired with English; only the simplified setting leads to ZH.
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
            // An unlisted system language returns at once, without asking for the configuration.
            return std::string(Tools::SupportedLanguagesExtensions::GetKey(SupportedLanguages::EN));
    }
    const Configuration* configuration = GameConfig::ProdConfiguration();
    if (configuration == nullptr) {
        language = SupportedLanguages::EN;
    } else {
        const auto offered = configuration->LanguagesInGame();
        // A device set to Japanese gets JA only if the configuration lists it, and EN otherwise.
        // EN is the last resort and is returned even when the list does not hold it.
        if (std::find(offered.begin(), offered.end(), language) == offered.end())
            language = SupportedLanguages::EN;
    }
    return std::string(Tools::SupportedLanguagesExtensions::GetKey(language));
}

void GlobalGameSettings::InitVersionId() {
    std::string versionId(Engine::Device::AppVersion());
    // The play mode is taken from Configuration(), while the language check above uses
    // ProdConfiguration(). Without a configuration the mode counts as Normal.
    const Configuration* configuration = GameConfig::Configuration();
    const PlayMode mode = configuration != nullptr ? configuration->PlayMode() : PlayMode::Normal;
    // An app version of "1.2" becomes "1.2 - Demo - " in demo mode, with the closing separator
    // kept, and stays "1.2" in normal mode.
    if (mode != PlayMode::Normal) versionId += " - " + std::string(PlayModeName(mode)) + " - ";
    VersionIdStorage() = std::move(versionId);
}

void GlobalGameSettings::Reset() {
    VersionIdStorage().clear();
}

}  // namespace Velmora::Core
