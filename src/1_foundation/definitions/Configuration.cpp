/*
 * Works out the answers of the configuration root that take more than returning a field. Sector
 * and chapter limits come from PlayModeExtensions, the language from the stored settings, and the
 * event texts from a table kept between calls and brought into line with that language on request.
 * The debug toggles change their flags first and raise the event last, so a listener reads the new
 * state. LinkDifficulties needs the difficulty records in place before it runs, since it looks
 * them up by id.
 */
#include "1_foundation/definitions/Configuration.h"

#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PlayModeExtensions.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/tools/SupportedLanguagesExtensions.h"
#include "1_foundation/tools/i18n.h"

#include <algorithm>
#include <array>

namespace Velmora {
namespace {

// Names are matched exactly, case included: a stored "FR" gives FR, while "fr" finds no entry and
// CurrentLanguage falls back to EN. The size is written out, so a new language needs the count
// raised too.
constexpr std::array<std::pair<std::string_view, Tools::SupportedLanguages>, 8> kLanguageNames = {{
    {"UNKNOWN", Tools::SupportedLanguages::UNKNOWN},
    {"EN", Tools::SupportedLanguages::EN},
    {"FR", Tools::SupportedLanguages::FR},
    {"DE", Tools::SupportedLanguages::DE},
    {"RU", Tools::SupportedLanguages::RU},
    {"ZH", Tools::SupportedLanguages::ZH},
    {"ES", Tools::SupportedLanguages::ES},
    {"JA", Tools::SupportedLanguages::JA},
}};

}  // namespace

int Configuration::LastSectorNumberForThisPlayMode() const {
    return PlayModeExtensions::GetLastSectorNumber(PlayMode());
}

int Configuration::LastChapterNumberForThisPlayMode() const {
    return PlayModeExtensions::GetLastChapterNumber(PlayMode());
}

int Configuration::LastChapterNumberForAllPlayMode() const {
    return PlayModeExtensions::GetMaxChapterNumber();
}

int Configuration::MaxSectorNumberForAllPlayMode() const {
    return PlayModeExtensions::GetMaxSectorNumber();
}

Tools::SupportedLanguages Configuration::CurrentLanguage() const {
    const std::string stored = Engine::StoredSettings::GetString("SelectedLanguage", "EN");
    for (const auto& [name, language] : kLanguageNames) {
        if (name == stored) return language;
    }
    return Tools::SupportedLanguages::EN;
}

Tools::Internationalization::i18n& Configuration::EventsI18n() const {
    const std::string_view language = Tools::SupportedLanguagesExtensions::GetKey(CurrentLanguage());
    if (eventsI18n == nullptr) {
        eventsI18n =
            std::make_shared<Tools::Internationalization::i18n>(language, EVENTS_TRANSLATION_PACK_PATH);
    } else if (eventsI18n->LanguageKey() != language) {
        // The player changed the language in the options: the event texts follow.
        eventsI18n->ChangeLanguage(language, true);
    }
    // The table object stays the same across a language change, so a reference from an earlier
    // call remains valid; a changed setting is noticed when this method is called again.
    return *eventsI18n;
}

bool Configuration::IsLanguageSupported(Tools::SupportedLanguages _language) const {
    return std::find(languagesInGame.begin(), languagesInGame.end(), _language) != languagesInGame.end();
}

bool Configuration::DebugEventSelectionIsVisible() const {
    const Configuration* inUse = GameConfig::Configuration();
    return inUse != nullptr && inUse->allowDebugShortcuts && debugEventSelectionIsVisible;
}

void Configuration::ToggleNavTeleport() {
    allowNavTeleport = !allowNavTeleport;
    onDebugSwitchesChanged.Raise();
}

void Configuration::ToggleHangarOverflowAllowed() {
    hangarOverflowAllowed = !hangarOverflowAllowed;
    onDebugSwitchesChanged.Raise();
}

// Each branch clears the other flag, so at most one is on afterwards. From both off, a call with
// true turns the player's on; a following call with false turns that off and the general one on.
void Configuration::ToggleInvincibility(bool _justforPlayer) {
    if (_justforPlayer) {
        invincibleHCOs = false;
        invinciblePlayer = !invinciblePlayer;
    } else {
        invinciblePlayer = false;
        invincibleHCOs = !invincibleHCOs;
    }
    Engine::PlatformLog::Write(Engine::LogType::Warning,
                               std::string("[CHEAT] PlayerInvincibility: ") +
                                   (invinciblePlayer ? "True" : "False") +
                                   ", General Invincibility: " + (invincibleHCOs ? "True" : "False"));
    onDebugSwitchesChanged.Raise();
}

void Configuration::ResetDebugInvincibility() {
    invincibleHCOs = false;
    invinciblePlayer = false;
}

std::vector<std::string> Configuration::LinkDifficulties() {
    const auto find = [this](std::string_view _id) -> const DifficultyConfiguration* {
        for (const DifficultyConfiguration& record : difficultyConfigurations) {
            // The address points into difficultyConfigurations itself, so it holds only while that
            // vector is not resized or refilled. If two records share an id, the first one wins.
            if (record.Id() == _id) return &record;
        }
        return nullptr;
    };
    std::vector<std::string> missing;
    for (DifficultyConfigurationsChapter* set :
         {&easyDifficultyConfiguration, &normalDifficultyConfiguration, &hardDifficultyConfiguration}) {
        const std::vector<std::string> unknown = set->LinkDifficulties(find);
        missing.insert(missing.end(), unknown.begin(), unknown.end());
    }
    return missing;
}

FactionName Configuration::GetMainFaction(int _chapterNumber, int _sectorNumber) {
    switch (_chapterNumber) {
        case 1:
            return FactionName::scrapper;
        case 2:
            return FactionName::church;
        case 3:
            return FactionName::houseas;
        case 4:
            return FactionName::housekb;
        case 5:
            return FactionName::empire;
        case 6:
            // Chapter 6 counts down through the enum's numeric values: sector 1 gives value 3 and
            // sector 4 gives value 0. Reordering FactionName would therefore change these sectors
            // without a compile error.
            if (_sectorNumber >= 1 && _sectorNumber <= 4) return static_cast<FactionName>(4 - _sectorNumber);
            Engine::PlatformLog::Assert("Chapter 6, SectorNumber not implemented " +
                                        std::to_string(_sectorNumber));
            return FactionName::pirate;
        default:
            Engine::PlatformLog::Assert("CurrentChapterNumber not implemented " +
                                        std::to_string(_chapterNumber));
            return FactionName::scrapper;
    }
}

}  // namespace Velmora
