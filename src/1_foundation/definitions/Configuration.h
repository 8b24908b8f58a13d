/*
 * Gathers the tuning records into one object that a visitor can fill field by field and the game
 * then reads through const getters. Visit pairs a data name with each stored field; after that,
 * LinkDifficulties ties the three chapter sets to the shared difficulty records by id. The getters
 * hand out references and spans into the object, so it has to outlive whoever holds them. A few
 * members live outside the data: the databases, the invincibility flags, the change event and the
 * event text table, which is made on demand.
 */
#pragma once

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/ChaptersConfiguration.h"
#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/CursorsConfiguration.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/DefinitionsAssets.h"
#include "1_foundation/definitions/DialogSpeakerPictures.h"
#include "1_foundation/definitions/Difficulty.h"
#include "1_foundation/definitions/DifficultyConfiguration.h"
#include "1_foundation/definitions/DifficultyConfigurationsChapter.h"
#include "1_foundation/definitions/EventsConfiguration.h"
#include "1_foundation/definitions/ExpeditionConfiguration.h"
#include "1_foundation/definitions/FactionName.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/GenericDefinition.h"
#include "1_foundation/definitions/IconsConfiguration.h"
#include "1_foundation/definitions/NavigationConfiguration.h"
#include "1_foundation/definitions/OfficerConfiguration.h"
#include "1_foundation/definitions/PlayMode.h"
#include "1_foundation/definitions/RiskyDialogOverride.h"
#include "1_foundation/definitions/ShopConfiguration.h"
#include "1_foundation/definitions/StoryConfiguration.h"
#include "1_foundation/definitions/TimingsConfiguration.h"
#include "1_foundation/definitions/UpgradeConfiguration.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/tools/SupportedLanguages.h"
#include "1_foundation/ui/InputIconsConfiguration.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Tools::Internationalization {
// A forward declaration is enough here, as the header handles i18n only through a reference and a
// shared_ptr; the .cpp that creates the table includes the full type.
class i18n;
}

namespace Velmora {

namespace Fight {
class BattleshipDefinition;
}

// The configuration root: every tuning record, the definitions record with all the databases, the
// languages offered, the start values of a run and the debug switches. One data asset, found
// through the root scene's ConfigurationHolder and shared read-only through GameConfig. The debug
// flags change in memory only.
//
// This is the shipped Normal build: the play mode and the debug switches give fixed answers.
class Configuration : public GenericDefinition {
public:
    // These limits are published for other code to apply: nothing in this class clamps a value to
    // them, neither when a record is visited nor when it is read.
    static constexpr float AI_INTERVAL_ADJUSTMENT_FACTOR_MAX = 10.0f;
    static constexpr float RESOURCE_ADJUSTMENT_FACTOR_MIN = 0.5f;
    static constexpr float RESOURCE_ADJUSTMENT_FACTOR_MAX = 2.0f;
    static constexpr float CRITICS_ADJUSTMENT_FACTOR_MIN = 0.0f;
    static constexpr float CRITICS_ADJUSTMENT_FACTOR_MAX = 2.0f;
    static constexpr std::string_view EVENTS_TRANSLATION_PACK_PATH = "LanguagePacksEvents/";
    static constexpr std::string_view CSV_TEXT_TRANSLATION_BASE_PATH = "SerializedTranslations/";
    // The path is spelled out in full and repeats the base folder above, so moving that folder
    // means changing both constants.
    static constexpr std::string_view INTERFACE_TRANSLATION_IMPORT_CSV_MASTER_PATH =
        "SerializedTranslations/SerializedLanguagePacks/CSVTranslationPackMaster.csv";
    // CurrentLanguage falls back to an EN of its own, not to this constant; changing the master
    // language here leaves that fallback as it is.
    static constexpr Tools::SupportedLanguages MASTER_LANG_FOR_TRANSLATED_TEXTS =
        Tools::SupportedLanguages::EN;
    // The closing dot belongs to the prefix, so a full key is formed by plain appending.
    static constexpr std::string_view LANGUAGE_SELECTION_TRANSLATION_PREFFIX =
        "velx.menu.language.selection.label.";
    static constexpr std::string_view eventsSourceFileRoot = "MasterEventsSources/";

    Configuration() = default;
    // Copying is ruled out, and with it the implicit move. LinkDifficulties hands the chapter sets
    // pointers into this object's own records, and any pointer a set kept would still aim at the
    // source after a member-wise copy. Create the object where it will live and pass it by
    // reference or pointer.
    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;

    std::string_view ClassName() const override { return "Configuration"; }
    bool ShouldTestDatabasePresence() const override { return false; }

    // --- Tuning
    const DifficultyConfigurationsChapter& EasyDifficultyConfiguration() const {
        return easyDifficultyConfiguration;
    }
    const DifficultyConfigurationsChapter& NormalDifficultyConfiguration() const {
        return normalDifficultyConfiguration;
    }
    const DifficultyConfigurationsChapter& HardDifficultyConfiguration() const {
        return hardDifficultyConfiguration;
    }
    // The difficulty records the three chapter sets name by id.
    std::span<const DifficultyConfiguration> DifficultyConfigurations() const {
        return difficultyConfigurations;
    }
    // The story of the Normal build.
    const Velmora::StoryConfiguration& StoryConfiguration() const { return normalStoryConfiguration; }
    // The return type carries its namespace because the getter has the same name and hides the
    // type inside the class; without the qualifier the name would mean the function. The same goes
    // for the similar getters below.
    const Velmora::ExpeditionConfiguration& ExpeditionConfiguration() const {
        return expeditionConfiguration;
    }
    const Velmora::NavigationConfiguration& NavigationConfiguration() const {
        return navigationConfiguration;
    }
    const Velmora::FightConfiguration& FightConfiguration() const { return fightConfiguration; }
    const Velmora::ColorsConfiguration& ColorsConfiguration() const { return colorsConfiguration; }
    const Velmora::UpgradeConfiguration& UpgradeConfiguration() const { return upgradeConfiguration; }
    const Velmora::TimingsConfiguration& TimingsConfiguration() const { return timingsConfiguration; }
    const Velmora::CursorsConfiguration& CursorsConfiguration() const { return cursorsConfiguration; }
    const Velmora::IconsConfiguration& IconsConfiguration() const { return iconsConfiguration; }
    const AuxiliarySystemConfiguration& AuxiliarySystemsConfig() const { return auxiliarySystemsConfig; }
    const Velmora::OfficerConfiguration& OfficerConfiguration() const { return officerConfiguration; }
    const Velmora::EventsConfiguration& EventsConfiguration() const { return eventsConfiguration; }
    const Velmora::ChaptersConfiguration& ChaptersConfiguration() const { return chaptersConfiguration; }
    // Links the chapter sets to the difficulty records; returns the ids that name none.
    std::vector<std::string> LinkDifficulties();

    // --- Content
    const Velmora::Definitions& GameDefinitions() const { return definitions; }
    // The writable overload exists because Visit does not reach the databases: it passes the asset
    // paths instead, so the contents of definitions have to be put in through this reference.
    Velmora::Definitions& GameDefinitions() { return definitions; }
    const DefinitionsAssets& DefinitionsAssetPaths() const { return definitionsAssets; }
    int FuelStart() const { return fuelStart; }
    int CommandosStart() const { return commandosStart; }
    // The span views the vector without copying it, so it must not be kept across a change to the
    // list. An empty list gives an empty span, not an error.
    std::span<const std::string> StartingBattleshipIds() const { return startingBattleshipIds; }
    bool AllowDebugShortcuts() const { return allowDebugShortcuts; }
    const Exploration::ShopConfiguration& ShopConfiguration() const { return shopConfiguration; }
    const UI::InputIconsConfiguration& InputIconsConfiguration() const { return inputIconsConfiguration; }
    std::span<const Tools::SupportedLanguages> LanguagesInGame() const { return languagesInGame; }
    bool ForceAllLanguagesForDialogs() const { return forceAllLanguagesForDialogs; }
    // Chapter numbers as the data lists them; they are neither sorted nor checked against the
    // chapter limits here.
    std::span<const int> ChapterToExcludeFromExport() const { return chapterToExcludeFromExport; }
    // The count is part of the type. An eleventh name without raising it does not compile, but
    // removing a name without lowering it does, and leaves an empty file name at the end.
    static constexpr std::array<std::string_view, 10> eventsSourceFiles = {
        "introduction_en.txt",     "events_en.txt",
        "events_addon_en.txt",     "chapter_1_events_en.txt",
        "chapter_2_events_en.txt", "chapter_3_events_en.txt",
        "chapter_4_events_en.txt", "chapter_5_events_en.txt",
        "chapter_6_events_en.txt", "temp_text.txt"};

    // --- Play mode (fixed by the build)
    Velmora::PlayMode PlayMode() const { return Velmora::PlayMode::Normal; }
    // This and the next method go through PlayMode(), so they give the limits of Normal whatever
    // the playMode field was loaded with. The two "AllPlayMode" methods ask for the maximum and
    // take no mode.
    int LastSectorNumberForThisPlayMode() const;
    int LastChapterNumberForThisPlayMode() const;
    int LastChapterNumberForAllPlayMode() const;
    int MaxSectorNumberForAllPlayMode() const;
    float BaseTimeScale() const { return 1.0f; }

    // The language stored in "SelectedLanguage" ("EN" when none is stored); EN for a stored text
    // that names no language.
    Tools::SupportedLanguages CurrentLanguage() const;
    // The table of event and dialog texts ("LanguagePacksEvents/") in the current language, made
    // on first use and following the language setting.
    Tools::Internationalization::i18n& EventsI18n() const;
    // Searches languagesInGame and nothing else, so with an empty list even EN is unsupported.
    // CurrentLanguage does not consult it: a stored "JA" is returned as JA whether or not the list
    // offers it.
    bool IsLanguageSupported(Tools::SupportedLanguages _language) const;

    // Both the configuration in use and this record allow it.
    bool DebugEventSelectionIsVisible() const;
    // Setting true is not enough to make the selection visible: the getter also needs a
    // configuration in use whose allowDebugShortcuts is on. No change event is raised.
    void SetDebugEventSelectionIsVisible(bool _visible) { debugEventSelectionIsVisible = _visible; }

    // 1 / `_speedFactor` in single precision.
    static float ConvertSpeedFactorToCooldownPercent(float _speedFactor) { return 1.0f / _speedFactor; }

    // The faction that dominates a sector of a chapter.
    static FactionName GetMainFaction(int _chapterNumber, int _sectorNumber);

    // --- Debug switches that change in memory
    bool AllowNavTeleport() const { return allowNavTeleport; }
    bool HangarOverflowAllowed() const { return hangarOverflowAllowed; }
    bool InvincibleHCOs() const { return invincibleHCOs; }
    bool InvinciblePlayer() const { return invinciblePlayer; }
    // The two setters are independent, unlike ToggleInvincibility: one does not clear the other,
    // so both flags can be on together. They also raise no event. With both on, a toggle for the
    // player turns both off, since it clears the general flag and flips the player's.
    void SetInvincibleHCOs(bool _value) { invincibleHCOs = _value; }
    void SetInvinciblePlayer(bool _value) { invinciblePlayer = _value; }
    void ToggleNavTeleport();
    void ToggleHangarOverflowAllowed();
    void ToggleInvincibility(bool _justforPlayer);
    // Clears both flags silently, with no log line and no event, so a listener that shows them has
    // to be refreshed by other means.
    void ResetDebugInvincibility();
    // Raised after a toggle; the build overlay refreshes its text on it.
    Engine::Event<>& OnDebugSwitchesChanged() { return onDebugSwitchesChanged; }

    // --- Debug switches of the shipped build, with fixed answers
    Velmora::RiskyDialogOverride RiskyDialogOverride() const { return Velmora::RiskyDialogOverride::Normal; }
    // The answer is a null pointer, so a caller has to test it before use; the optional path below
    // calls for the same check.
    const Fight::BattleshipDefinition* DebugBattleshipDefinition() const { return nullptr; }
    std::optional<std::string> DebugRunStatePath() const { return std::nullopt; }
    bool RecordMode() const { return false; }
    bool SpeedUpforDebug() const { return false; }
    Difficulty DifficultyOverride() const { return Difficulty::None; }
    bool AllowChapterSelection() const { return false; }
    bool SkipStory() const { return false; }
    bool SkipStoryPremises() const { return false; }
    bool SkipTutorials() const { return false; }
    bool SkipFights() const { return false; }
    bool PlaySoundInConfinedMode() const { return false; }
    bool ForceAllBSUnlockedInRunCustomization() const { return false; }
    // The portraits of the dialog speakers, by speaker key.
    const std::vector<Dialogs::DialogSpeakerPictures>& SpeakerPictures() const { return speakerPictures; }

    bool ForceAllowZavozadInMap() const { return false; }
    bool ForceAllowPhalanxInMap() const { return false; }
    bool ForceIntelBroker() const { return false; }
    bool UseWorstLocalization() const { return false; }

    // The inherited fields go first, through VisitDefinition, then this class's own in the order
    // they are declared. Fields are passed as non-const references, so a visitor may fill them as
    // well as read them. The strings are independent of the member names: renaming a member leaves
    // the data names alone, while editing a string changes what the visitor is given. A new field
    // that belongs to the data needs a line here, or it keeps its default.
    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("easyDifficultyConfiguration", easyDifficultyConfiguration);
        _v("normalDifficultyConfiguration", normalDifficultyConfiguration);
        _v("hardDifficultyConfiguration", hardDifficultyConfiguration);
        _v("difficultyConfigurations", difficultyConfigurations);
        _v("playMode", playMode);
        // The data name and the member differ here: "definitions" stands for the asset paths in
        // definitionsAssets, not for the databases in the member called definitions.
        _v("definitions", definitionsAssets);
        _v("fuelStart", fuelStart);
        _v("commandosStart", commandosStart);
        _v("startingBattleshipIds", startingBattleshipIds);
        _v("normalStoryConfiguration", normalStoryConfiguration);
        _v("betaStoryConfiguration", betaStoryConfiguration);
        _v("demoStoryConfiguration", demoStoryConfiguration);
        _v("allowDebugShortcuts", allowDebugShortcuts);
        _v("debugEventSelectionIsVisible", debugEventSelectionIsVisible);
        _v("expeditionConfiguration", expeditionConfiguration);
        _v("shopConfiguration", shopConfiguration);
        _v("navigationConfiguration", navigationConfiguration);
        _v("fightConfiguration", fightConfiguration);
        _v("colorsConfiguration", colorsConfiguration);
        _v("upgradeConfiguration", upgradeConfiguration);
        _v("timingsConfiguration", timingsConfiguration);
        _v("cursorsConfiguration", cursorsConfiguration);
        _v("inputIconsConfiguration", inputIconsConfiguration);
        _v("iconsConfiguration", iconsConfiguration);
        _v("auxiliarySystemsConfig", auxiliarySystemsConfig);
        _v("officerConfiguration", officerConfiguration);
        _v("eventsConfiguration", eventsConfiguration);
        _v("chaptersConfiguration", chaptersConfiguration);
        _v("languagesInGame", languagesInGame);
        _v("forceAllLanguagesForDialogs", forceAllLanguagesForDialogs);
        _v("chapterToExcludeFromExport", chapterToExcludeFromExport);
        _v("allowNavTeleport", allowNavTeleport);
        _v("hangarOverflowAllowed", hangarOverflowAllowed);
        _v("speakerPictures", speakerPictures);
    }

private:
    DifficultyConfigurationsChapter easyDifficultyConfiguration;
    DifficultyConfigurationsChapter normalDifficultyConfiguration;
    DifficultyConfigurationsChapter hardDifficultyConfiguration;
    // Owns the records that the chapter sets look up. Fill it completely before LinkDifficulties
    // and do not add or remove records afterwards, because growth can move the elements and leave
    // earlier pointers dangling. After a refill, link again.
    std::vector<DifficultyConfiguration> difficultyConfigurations;
    // Takes part in Visit, while PlayMode() answers Normal whatever is stored here.
    Velmora::PlayMode playMode = Velmora::PlayMode::Normal;
    Velmora::Definitions definitions;
    DefinitionsAssets definitionsAssets;
    // The start values 20 and 10 stand unless a visitor overwrites them; no range is enforced, so
    // zero or a negative number would be returned as it is.
    int fuelStart = 20;
    int commandosStart = 10;
    std::vector<std::string> startingBattleshipIds;
    // StoryConfiguration() returns this one; the beta and demo stories beside it are visited under
    // their own names but have no getter.
    Velmora::StoryConfiguration normalStoryConfiguration;
    Velmora::StoryConfiguration betaStoryConfiguration;
    Velmora::StoryConfiguration demoStoryConfiguration;
    // DebugEventSelectionIsVisible reads this flag from the configuration in use, not from the
    // object it is called on, so the two can differ when several configurations exist.
    bool allowDebugShortcuts = false;
    bool debugEventSelectionIsVisible = false;
    Velmora::ExpeditionConfiguration expeditionConfiguration;
    Exploration::ShopConfiguration shopConfiguration;
    Velmora::NavigationConfiguration navigationConfiguration;
    Velmora::FightConfiguration fightConfiguration;
    Velmora::ColorsConfiguration colorsConfiguration;
    Velmora::UpgradeConfiguration upgradeConfiguration;
    Velmora::TimingsConfiguration timingsConfiguration;
    Velmora::CursorsConfiguration cursorsConfiguration;
    UI::InputIconsConfiguration inputIconsConfiguration;
    Velmora::IconsConfiguration iconsConfiguration;
    AuxiliarySystemConfiguration auxiliarySystemsConfig;
    Velmora::OfficerConfiguration officerConfiguration;
    Velmora::EventsConfiguration eventsConfiguration;
    Velmora::ChaptersConfiguration chaptersConfiguration;
    std::vector<Tools::SupportedLanguages> languagesInGame;
    bool forceAllLanguagesForDialogs = false;
    std::vector<int> chapterToExcludeFromExport;
    // This flag and the next start from the data, since Visit passes them, and the toggles then
    // flip the value in memory.
    bool allowNavTeleport = false;
    bool hangarOverflowAllowed = false;
    std::vector<Dialogs::DialogSpeakerPictures> speakerPictures;
    // Neither invincibility flag is passed to Visit, so a newly made configuration starts with
    // both off whatever its data says.
    bool invincibleHCOs = false;
    bool invinciblePlayer = false;
    // The three toggles raise this as their last step, so a handler that reads the getters sees
    // the new values.
    Engine::Event<> onDebugSwitchesChanged;
    // Mutable so that the const EventsI18n() can create the table on first use; null until then.
    // The shared_ptr remembers how to delete the table from where it was made, which lets this
    // class be destroyed where i18n is only declared.
    mutable std::shared_ptr<Tools::Internationalization::i18n> eventsI18n;
};

}  // namespace Velmora
