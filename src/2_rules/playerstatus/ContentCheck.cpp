/*
 * Checks the game's content and tells what is wrong as lines of text, without stopping at the
 * first. CheckFolder leads: it loads the configuration from a folder, passes it to Run and
 * Warnings, then has layouts, cutscenes and sounds checked from the same folder. Run hands over to
 * a Checker, whose methods walk the databases and add to one list of problems. Much of the
 * checking works by calling the game's own parsers and collecting what they log, so the log must
 * be emptied after each step for a message to land at the right place.
 */
#include "2_rules/playerstatus/ContentCheck.h"

#include "1_foundation/core/SceneNameExtensions.h"
#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/AuxiliarySystemDatabase.h"
#include "1_foundation/definitions/AuxiliarySystemTypeExtension.h"
#include "1_foundation/definitions/BattleshipCosmeticDatabase.h"
#include "1_foundation/definitions/BattleshipDatabase.h"
#include "1_foundation/definitions/BattleshipWeaponDatabase.h"
#include "1_foundation/definitions/BossSuperPowerDatabase.h"
#include "1_foundation/definitions/BossSuperPowerDefinition.h"
#include "1_foundation/definitions/CodeBuiltTemplates.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/DialogDatabase.h"
#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/DialogLocalizerDefinition.h"
#include "1_foundation/definitions/EnvironmentDatabase.h"
#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/FactionNameExtensions.h"
#include "1_foundation/definitions/FightDatabase.h"
#include "1_foundation/definitions/FightEffectIds.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/IconPaths.h"
#include "1_foundation/definitions/NameGenerator.h"
#include "1_foundation/definitions/OfficerDatabase.h"
#include "1_foundation/definitions/OutcomeDatabase.h"
#include "1_foundation/definitions/OutcomeDefinition.h"
#include "1_foundation/definitions/OutcomeItemGenerator.h"
#include "1_foundation/definitions/OutcomeItemType.h"
#include "1_foundation/definitions/PicturePaths.h"
#include "1_foundation/definitions/PrefabDatabase.h"
#include "1_foundation/definitions/SkillsAndJobs.h"
#include "1_foundation/definitions/SquadronDatabase.h"
#include "1_foundation/definitions/SquadronTypeExtensions.h"
#include "1_foundation/definitions/StoryEventConditionType.h"
#include "1_foundation/definitions/StoryEventItem.h"
#include "1_foundation/definitions/TagFilterDatabase.h"
#include "1_foundation/definitions/TagFilterDefinition.h"
#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneLayoutReader.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/ShapePicture.h"
#include "1_foundation/engine/SoundTable.h"
#include "1_foundation/engine/VectorIcon.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/SoundLinkCheck.h"
#include "1_foundation/tools/SoundLoudnessCheck.h"
#include "1_foundation/tools/SupportedLanguagesExtensions.h"
#include "1_foundation/tools/TagFilter.h"
#include "1_foundation/tools/TagFilterLeaf.h"
#include "1_foundation/tools/TagFilterOperator.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/NotificationType.h"
#include "1_foundation/ui/VolumePreview.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/FightDescriptor.h"
#include "2_rules/playerstatus/NotificationType.h"
#include "2_rules/profile/SaveState.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Velmora::PlayerStatus {
namespace {

// What is logged while it lives (errors, assertions and warnings), kept from the log's listeners
// and its echo: a report the check did not ask for becomes a problem of the check, which its
// callers read. Lives on the main thread, which keeps no messages otherwise.
class CheckLog {
public:
    // The log is given the address of this object's list, which is why it can be neither copied
    // nor assigned. The destructor switches the keeping off and does not bring back an earlier
    // list, so two of these must not overlap on a thread: the end of the inner one would leave the
    // outer one deaf.
    CheckLog() { Engine::PlatformLog::KeepOnThisThread(&messages); }
    ~CheckLog() { Engine::PlatformLog::KeepOnThisThread(nullptr); }
    CheckLog(const CheckLog&) = delete;
    CheckLog& operator=(const CheckLog&) = delete;

    // Hands over the kept messages and empties the list, so each message is told once. Plain log
    // lines are dropped; warnings count here, unlike in TakeFaults. The texts are moved out, which
    // is fine because the emptied messages are cleared right after.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        for (Engine::LogMessage& message : messages) {
            if (message.type != Engine::LogType::Log) taken.push_back(std::move(message.text));
        }
        messages.clear();
        return taken;
    }
    // The errors, assertions and exceptions logged so far, the warnings left out.
    std::vector<std::string> TakeFaults() {
        // The warnings left out are gone as well, since the whole list is cleared: a Take that
        // follows does not find them.
        std::vector<std::string> taken;
        for (Engine::LogMessage& message : messages) {
            if (message.type != Engine::LogType::Log && message.type != Engine::LogType::Warning)
                taken.push_back(std::move(message.text));
        }
        messages.clear();
        return taken;
    }

private:
    std::vector<Engine::LogMessage> messages;
};

// "@" leaves resolve through the checked configuration while the check runs, then through the
// configuration in use again.
class NamedFiltersOf {
public:
    // The lookup holds a reference to the definitions, so they must outlive this object. It
    // answers null for a missing database, an empty id or an unknown one; FilterText tells such
    // names as problems of their own.
    explicit NamedFiltersOf(const Definitions& _definitions) {
        Tools::TagFilterLeaf::SetNamedFilterLookup(
            [&_definitions](std::string_view _id) -> Tools::TagFilter* {
                const Tools::TagFilterDatabase* filters = _definitions.TagFilters();
                if (filters == nullptr || _id.empty() || !filters->IdExists(_id)) return nullptr;
                return filters->Item(_id)->Filter();
            });
    }
    // Puts the game's own lookup back, not the one that stood before. CheckFightData builds a
    // second object of this type inside a Checker that already has one, so once it ends, "@" names
    // resolve through the game again. A check that needs the checked definitions for them must
    // therefore run before CheckFightData.
    ~NamedFiltersOf() {
        Tools::TagFilterLeaf::SetNamedFilterLookup(
            [](std::string_view _id) { return Detail::FindNamedTagFilter(_id); });
    }
    NamedFiltersOf(const NamedFiltersOf&) = delete;
    NamedFiltersOf& operator=(const NamedFiltersOf&) = delete;
};

// The checked configuration as the game's while fight data is read, when no configuration is in use:
// the fight data parser looks its battleground filters up there. A configuration already in use
// stays (the callers that install one check that one).
class ConfigurationInUse {
public:
    // When a holder is already active, this returns with scene still null and the destructor then
    // does nothing. Otherwise the pointer lent to the holder is built on an empty owner: it points
    // at the configuration but has no count behind it, so dropping it deletes nothing. The caller
    // must keep the configuration alive as long as this object.
    explicit ConfigurationInUse(const Configuration& _configuration) {
        if (Engine::SceneManager::FindFirstActive<ConfigurationHolder>() != nullptr) return;
        // Not owned: the check's caller keeps the configuration alive for longer than this.
        std::shared_ptr<Configuration> borrowed(std::shared_ptr<Configuration>(),
                                                const_cast<Configuration*>(&_configuration));
        scene = &Engine::SceneManager::CreateScene("ContentCheckConfiguration");
        scene->CreateGameObject("Configuration")
            .AddComponent<ConfigurationHolder>()
            .SetGameConfig(std::move(borrowed));
        GameConfig::Reset();
    }
    // The scene goes first and GameConfig is reset after it, the same order as in the constructor:
    // the reset follows the change of holder, so no answer from before the change is kept.
    ~ConfigurationInUse() {
        if (scene == nullptr) return;
        Engine::SceneManager::UnloadScene(*scene);
        GameConfig::Reset();
    }
    ConfigurationInUse(const ConfigurationInUse&) = delete;
    ConfigurationInUse& operator=(const ConfigurationInUse&) = delete;

private:
    // Null means that nothing was installed, which is how the destructor knows whether it has a
    // scene to take down.
    Engine::Scene* scene = nullptr;
};

// The cutscene scene a dialog's "scene" tag names ("cs002-jail": CS002_Jail), if any.
std::optional<SceneName> CutsceneOfTag(const std::string& _value) {
    // Compares in one spelling: "cs002-jail" becomes "cs002_jail", and the scene name CS002_Jail
    // is put in lower case to match it. The tag itself is not lowered, so it must be written in
    // lower case.
    std::string wanted = _value;
    std::replace(wanted.begin(), wanted.end(), '-', '_');
    // The walk relies on the scene values being consecutive from 0 and on CS006_Earth_Ending being
    // the last one. A cutscene added after it needs this bound moved, here and in CheckCutscenes.
    for (int value = 0; value <= static_cast<int>(SceneName::CS006_Earth_Ending); ++value) {
        const auto scene = static_cast<SceneName>(value);
        std::string name(SceneNameExtensions::ToString(scene));
        if (!name.starts_with("CS")) continue;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char _c) { return static_cast<char>(std::tolower(_c)); });
        if (name == wanted) return scene;
    }
    return std::nullopt;
}

// The chapters a player can play through so far, each with a story in every sector.
constexpr int WRITTEN_CHAPTERS = 6;
// With six chapters, StoryGaps looks at 6 x 3 = 18 sectors.
constexpr int SECTORS_PER_CHAPTER = 3;

// What a written chapter lacks: a sector without a story event or without the boss event its
// exit plays, a chapter without a recap.
std::vector<std::string> StoryGaps(const Configuration& _configuration) {
    using Condition = StoryEventConditionType;
    // Chapter by chapter, looks for a recap and then, in each sector, for something told and for a
    // boss. Disabled items count for neither. Each lack gives its own line, so an empty chapter
    // yields up to seven: one for the recap and two for each of its three sectors.
    std::vector<std::string> gaps;
    const Events::EventDatabase* events = _configuration.GameDefinitions().Events();
    const std::vector<StoryEventItem>& items = _configuration.StoryConfiguration().StoryEvents();
    for (int chapter = 1; chapter <= WRITTEN_CHAPTERS; ++chapter) {
        const std::string name = "chapter " + std::to_string(chapter);
        const bool recap = std::any_of(items.begin(), items.end(), [chapter](const StoryEventItem& _item) {
            return !_item.disabled && _item.chapterNumber == chapter &&
                   _item.conditionType == Condition::AwakeningSummary;
        });
        if (!recap) gaps.push_back(name + " has no recap (no AwakeningSummary item)");
        for (int sector = 1; sector <= SECTORS_PER_CHAPTER; ++sector) {
            const std::string where = name + " sector " + std::to_string(sector);
            // A recap or a locked optional quest does not make a sector told: the first looks back
            // at the story, and the second may not be in a run at all.
            const bool told = std::any_of(items.begin(), items.end(), [&](const StoryEventItem& _item) {
                return !_item.disabled && _item.chapterNumber == chapter && _item.sectorNumber == sector &&
                       _item.conditionType != Condition::AwakeningSummary &&
                       _item.conditionType != Condition::LockedOptionalStoryQuest;
            });
            if (!told) gaps.push_back(where + " has no story event");
            const std::string faction =
                FactionNameExtensions::ToString(Configuration::GetMainFaction(chapter, sector));
            // Builds the filter for the boss of this exit. For chapter 2, sector 3 it asks for a
            // boss of the sector's main faction whose chapter tag is absent or 2 and whose sector
            // tag is absent or 3, so a boss event without these tags serves any chapter or sector
            // of its faction.
            const std::unique_ptr<Tools::TagFilter> filter = Tools::TagFilter::FromString(
                "boss && faction=" + faction + " && (!chapter || chapter=" + std::to_string(chapter) +
                ") && (!sector || sector=" + std::to_string(sector) + ")");
            // Stays false when the events did not load or the filter did not parse, so the sector
            // is then reported as having no boss.
            bool boss = false;
            if (events != nullptr && filter != nullptr) {
                for (const auto& event : events->Entries())
                    if (event != nullptr && filter->IsMatching(*event)) boss = true;
            }
            if (!boss) gaps.push_back(where + " has no boss event of " + faction + " for its exit");
        }
    }
    return gaps;
}

// Every leaf of a filter tree.
void ForEachLeaf(const Tools::TagFilter& _filter,
                 const std::function<void(const Tools::TagFilterLeaf&)>& _visit) {
    // A filter is a single leaf or an operator. An operator keeps nested groups and direct leaves
    // in separate lists, so the groups are walked by recursion and the leaves visited here. A
    // filter of some other kind is passed over in silence; a new kind with leaves of its own needs
    // a branch here.
    if (const auto* leaf = dynamic_cast<const Tools::TagFilterLeaf*>(&_filter)) {
        _visit(*leaf);
        return;
    }
    if (const auto* node = dynamic_cast<const Tools::TagFilterOperator*>(&_filter)) {
        for (const auto& group : node->Groups()) ForEachLeaf(*group.filter, _visit);
        for (const auto& leaf : node->Leaves()) _visit(*leaf.filter);
    }
}

// Holds the checked configuration and gathers the problems of one run. It keeps references to the
// configuration and its definitions, so both must outlive it. While it lives it also changes two
// things outside itself: where "@" filter names are looked up and where this thread's log messages
// go. Both end with it.
class Checker {
public:
    explicit Checker(const Configuration& _configuration)
        : configuration(_configuration),
          definitions(_configuration.GameDefinitions()),
          namedFilters(definitions) {}

    // Runs the checks one after another and empties the log after nearly each, so that an
    // unexpected message is put down to the step that caused it. A new check needs the same pair
    // of calls, or its messages would show up under the next one. The list of problems is not
    // cleared at the start, so a second Run on the same object would repeat the first one's.
    std::vector<std::string> Run() {
        const std::string& file = configuration.AssetName();
        Unexpected(file, "before the check");
        CheckDatabasesAndDuplicates();
        CheckBattleships();
        Unexpected(file, "checking the battleships");
        CheckOfficerFigures();
        Unexpected(file, "checking the officers' figures");
        CheckUnlocks();
        Unexpected(file, "checking the unlocks");
        CheckSquadronsAndWeapons();
        Unexpected(file, "checking the squadrons and weapons");
        CheckIcons();
        Unexpected(file, "checking the icons");
        CheckPictures();
        Unexpected(file, "checking the pictures");
        CheckFights();
        Unexpected(file, "checking the fights");
        CheckEnvironmentsAndAuxiliarySystems();
        Unexpected(file, "checking the environments and auxiliary systems");
        CheckTuning();
        Unexpected(file, "checking the tuning");
        CheckFilters();
        Unexpected(file, "checking the filters");
        CheckDialogs();
        Unexpected(file, "checking the dialogs");
        CheckRecaps();
        Unexpected(file, "checking the story's recaps");
        CheckStoryLinks();
        Unexpected(file, "checking the story's links");
        for (const std::string& gap : StoryGaps(configuration))
            Problem(file, "normalStoryConfiguration", gap);
        Unexpected(file, "checking the chapters' stories");
        CheckFightData();
        Unexpected(file, "checking the fight data");
        CheckTexts();
        Unexpected(file, "checking the texts");
        return problems;
    }

private:
    // Every template has a layout or is in the committed list of templates the game builds in
    // code, and every entry of that list names a template.
    void CheckCodeBuiltTemplates(const Definitions& _definitions) {
        // Compares two lists both ways. A template with a layout path must have that file or stand
        // in the code-built list, and a listed id must be a template. Without the list file one
        // problem is told and the rest skipped, since each code-built template would otherwise be
        // reported for its missing layout.
        const PrefabDatabase* prefabs = _definitions.Prefabs();
        if (prefabs == nullptr) return;
        const std::string listFile = std::string(CodeBuiltTemplates::RESOURCE_PATH) + ".json";
        const auto path = Engine::ContentPaths::Resolve(CodeBuiltTemplates::RESOURCE_PATH);
        const std::optional<std::string> text = Engine::Files::ReadAllText(path);
        if (!text) {
            Problem(listFile, "", "the list of code-built templates is missing");
            return;
        }
        const CodeBuiltTemplates codeBuilt = CodeBuiltTemplates::FromText(*text, listFile);
        for (std::size_t i = 0; i < prefabs->Entries().size(); ++i) {
            if (prefabs->Entries()[i] == nullptr) continue;
            const PrefabDefinition& prefab = *prefabs->Entries()[i];
            // A template without a layout path is not judged here; CheckSquadronsAndWeapons
            // reports it when it has no reference either.
            if (prefab.PrefabBase().empty() || codeBuilt.Contains(prefab.Id())) continue;
            if (!std::filesystem::exists(Engine::ContentPaths::Resolve(prefab.PrefabBase())))
                Problem(prefab.AssetName(), Entry(i, "prefabBase"),
                        "template '" + prefab.Id() + "' has no layout '" + prefab.PrefabBase() +
                            "' and is not in the code-built templates");
        }
        for (const auto& [id, builder] : codeBuilt.Entries()) {
            if (!prefabs->IdExists(id)) Problem(listFile, "templates." + id, "names no template");
        }
    }

    void Problem(const std::string& _file, const std::string& _path, const std::string& _what) {
        problems.push_back(_file + ": " + _path + ": " + _what);
    }

    // Whatever was logged since the last look, as problems at that place.
    void Unexpected(const std::string& _file, const std::string& _path) {
        // The place is the caller's claim: the log itself does not know where a message came from.
        // It is right only if the log was emptied just before the work that this call covers.
        for (const std::string& message : log.Take()) Problem(_file, _path, message);
    }

    // The non-null entries of a database with their positions; a null entry is reported by
    // CheckDatabasesAndDuplicates.
    template <class Database, class Visit>
    static void Each(const Database* _database, Visit _visit) {
        // Passes the position in the whole list, not the count of entries visited: for A, null, B
        // the visitor gets 0 and 2, and paths built from them match the file. A database that did
        // not load is passed over, as CheckDatabasesAndDuplicates reports it. It works on whatever
        // has Entries() of pointers, so dialogs inside a localizer go through it too.
        if (_database == nullptr) return;
        const auto& entries = _database->Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i] != nullptr) _visit(i, *entries[i]);
        }
    }

    // A filter text: it parses without a report and every "@" name names a filter; with a kind,
    // it also keeps at least one definition of that kind. Returns the filter ids it names, or
    // nothing when it does not parse.
    std::optional<std::vector<std::string>> FilterText(const std::string& _file, const std::string& _path,
                                                       const std::string& _text,
                                                       std::optional<DatabaseType> _keeps) {
        // Goes in stages, each needing the one before: parse, resolve the "@" names, then try the
        // filter on real definitions. The log is emptied straight after the parsing and again
        // after the trial, so that what the parser or the filter says is told at this text's
        // place.
        const std::unique_ptr<Tools::TagFilter> filter = Tools::TagFilter::FromString(_text);
        for (const std::string& message : log.Take()) Problem(_file, _path, message);
        if (filter == nullptr) return std::nullopt;
        bool resolved = true;
        std::vector<std::string> named;
        ForEachLeaf(*filter, [&](const Tools::TagFilterLeaf& _leaf) {
            if (_leaf.Type() != Tools::TagFilterLeafType::FilterId) return;
            const std::string& id = _leaf.GetTag().Value();
            named.push_back(id);
            const Tools::TagFilterDatabase* filters = definitions.TagFilters();
            if (filters == nullptr || id.empty() || !filters->IdExists(id)) {
                Problem(_file, _path, "'" + _text + "' names no TagFilters definition '" + id + "'");
                resolved = false;
            }
        });
        // With an unresolved name the trial is skipped, as its result would just repeat the fault
        // already told. The names are still returned, unresolved ones included, so that
        // CheckFilterCycles can follow the others.
        if (!resolved || !_keeps || !definitions.HasDatabase(*_keeps)) return named;
        const std::vector<const GenericDefinition*> items =
            definitions.GetDatabase(*_keeps)->GenericEntries();
        std::vector<float> weights;
        // Filtering gives weights, and a definition is kept when its weight is above 0. Weights of
        // 0, 0 and 0.5 pass; 0 and 0 are reported. An empty database also counts as keeping
        // nothing, because none_of is true for an empty list.
        filter->Filter(items, &weights);
        for (const std::string& message : log.Take()) Problem(_file, _path, message);
        if (std::none_of(weights.begin(), weights.end(), [](float _weight) { return _weight > 0.0f; })) {
            Problem(_file, _path,
                    "'" + _text + "' keeps no " + std::string(DatabaseTypeName(*_keeps)) + " definition");
        }
        return named;
    }

    // An id that must name a definition of that kind; empty ids pass when allowed.
    void Reference(const std::string& _file, const std::string& _path, DatabaseType _type,
                   const std::string& _id, bool _allowEmpty = true) {
        // An empty id is allowed by default, for optional fields. Pass false where the field must
        // be filled: the empty id is then looked up like any other. When the database itself did
        // not load, each id that refers to it is reported as missing.
        if (_id.empty() && _allowEmpty) return;
        const GenericDatabase<>* database =
            definitions.HasDatabase(_type) ? definitions.GetDatabase(_type) : nullptr;
        if (database == nullptr || !database->IdExists(_id)) {
            Problem(_file, _path, "no " + std::string(DatabaseTypeName(_type)) + " definition '" + _id + "'");
        }
    }

    // Checks squadron slots, each of which may offer several squadrons. A slot with none is a
    // problem and so is each unknown or empty key. The second squadron of the first slot is named
    // as "[0].squadronDatas[1].squadronKey" after the path handed in.
    void Squadrons(const std::string& _file, const std::string& _path,
                   std::span<const Fight::SquadronConfiguration> _slots) {
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            const auto& datas = _slots[i].squadronDatas;
            if (datas.empty())
                Problem(_file, _path + "[" + std::to_string(i) + "]", "a slot needs a squadron");
            for (std::size_t j = 0; j < datas.size(); ++j) {
                Reference(_file,
                          _path + "[" + std::to_string(i) + "].squadronDatas[" + std::to_string(j) +
                              "].squadronKey",
                          DatabaseType::Squadrons, datas[j].squadronKey, false);
            }
        }
    }

    // Serves the weapon, officer and auxiliary system generators alike, with the caller naming the
    // database their keys belong to. An absent list is fine, since a battleship may start without
    // that kind of item; a generator that is there must offer at least one item, and each item
    // must name a definition.
    template <class G>
    void Generators(const std::string& _file, const std::string& _path,
                    const std::optional<std::vector<G>>& _generators, DatabaseType _type) {
        if (!_generators) return;
        for (std::size_t i = 0; i < _generators->size(); ++i) {
            const auto& items = (*_generators)[i].PossibileItems();
            if (items.empty())
                Problem(_file, _path + "[" + std::to_string(i) + "]", "a generator needs an item");
            for (std::size_t j = 0; j < items.size(); ++j) {
                Reference(
                    _file,
                    _path + "[" + std::to_string(i) + "].possibileItems[" + std::to_string(j) + "].itemKey",
                    _type, items[j].ItemKey(), false);
            }
        }
    }

    static std::string Entry(std::size_t _index, const char* _field) {
        // Gives the path of a field inside a database: index 3 with "icon" makes
        // "entries[3].icon". With an empty field the dot is left out too and the entry itself is
        // named, "entries[3]".
        return "entries[" + std::to_string(_index) + "]" + (*_field != '\0' ? "." : "") + _field;
    }

    // Goes through the kinds of definitions by number, so kDatabaseTypeCount must cover them all.
    // A kind without a field name has no place in the configuration file and is skipped. One that
    // has a field but no database is reported once, and its entries are not looked at.
    void CheckDatabasesAndDuplicates() {
        for (int kind = 0; kind < kDatabaseTypeCount; ++kind) {
            const auto type = static_cast<DatabaseType>(kind);
            if (Definitions::FieldName(type).empty()) continue;
            if (!definitions.HasDatabase(type)) {
                problems.push_back(configuration.AssetName() + ": definitions." +
                                   std::string(Definitions::FieldName(type)) + ": the database did not load");
                continue;
            }
            const GenericDatabase<>* database = definitions.GetDatabase(type);
            const std::vector<const GenericDefinition*> entries = database->GenericEntries();
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (entries[i] == nullptr) Problem(database->AssetName(), Entry(i, ""), "a null entry");
            }
            // Emptied before the rebuild below, so that the reports read after it come from the
            // rebuild alone.
            Unexpected(database->AssetName(), "entries");
            // Rebuilding the id dictionary makes the database log what it finds wrong with its
            // entries. These reports are taken over word for word, without a file and path put in
            // front.
            database->ForceDictionaryUpdate();
            for (const std::string& report : log.Take()) {
                // Null entries are reported above, with their positions.
                if (!report.starts_with("Definition dictionary building: null found"))
                    problems.push_back(report);
            }
        }
        if (definitions.PriceList() == nullptr)
            problems.push_back(configuration.AssetName() + ": no price list");
    }

    void CheckBattleships() {
        // Follows what a battleship names: its starting items, mutator, boss power, looks and
        // first squadrons. The mutator and the boss power may be empty; a look may not, and there
        // must be at least one.
        Each(definitions.Battleships(), [this](std::size_t i, const auto& ship) {
            const std::string& file = ship.AssetName();
            Generators(file, Entry(i, "startingWeapons"), ship.StartingWeapons(),
                       DatabaseType::BattleshipWeapons);
            Generators(file, Entry(i, "startingOfficers"), ship.StartingOfficers(), DatabaseType::Officers);
            Generators(file, Entry(i, "startingAuxiliarySystems"), ship.StartingAuxiliarySystems(),
                       DatabaseType::AuxiliarySystems);
            Reference(file, Entry(i, "mutator"), DatabaseType::AuxiliarySystems, ship.Mutator());
            Reference(file, Entry(i, "bossSuperPowerId"), DatabaseType::BossSuperPower,
                      ship.BossSuperPowerId());
            const auto cosmetics = ship.BattleshipCosmeticsCandidateIds();
            if (cosmetics.empty())
                Problem(file, Entry(i, "battleshipCosmeticsCandidates"), "a battleship needs a look");
            for (std::size_t j = 0; j < cosmetics.size(); ++j) {
                Reference(file, Entry(i, "battleshipCosmeticsCandidates") + "[" + std::to_string(j) + "]",
                          DatabaseType::BattleshipCosmetics, cosmetics[j], false);
            }
            Squadrons(file, Entry(i, "initialSquadronsConfig"), ship.InitialSquadronsConfig());
            if (!ship.HasTag(Tools::Tag("faction")))
                Problem(file, Entry(i, "tags"), "a battleship needs a faction tag");
            Unexpected(file, Entry(i, ""));
            // Called for what it logs, not for its result: reading the faction reports a tag it
            // cannot turn into one. The log is emptied just before, so that the message that
            // follows belongs to this entry's tags.
            ship.Faction();
            Unexpected(file, Entry(i, "tags"));
        });
        Each(definitions.BattleshipCosmetics(), [this](std::size_t i, const auto& look) {
            Reference(look.AssetName(), Entry(i, "shipPrefabId"), DatabaseType::Prefabs, look.ShipPrefabId(),
                      false);
            // Looks are chosen by the exact value of their faction tag.
            const std::optional<std::string> faction = look.GetTagValue(Tools::Tag("faction"));
            // Having the tag is not enough; its value must also be a known faction name. Otherwise
            // no battleship's faction would equal it and the look could not be picked.
            if (!faction || !FactionNameExtensions::IsValid(*faction)) {
                Problem(look.AssetName(), Entry(i, "tags"),
                        "a look needs a \"faction=\" tag naming a faction");
            }
        });
        // These ids stand in the configuration and not in a database, so the problems are told
        // under the configuration's own name. An empty id is refused here.
        const auto starting = configuration.StartingBattleshipIds();
        for (std::size_t i = 0; i < starting.size(); ++i) {
            Reference(configuration.AssetName(), "startingBattleshipIds[" + std::to_string(i) + "]",
                      DatabaseType::Battleships, starting[i], false);
        }
    }

    // Every unlock a profile can gain names what it unlocks, as the unlock popup and run
    // customization look it up: a battleship or an officer by the key without its prefix, a skin by
    // the template of its picture, named by the key itself.
    void CheckUnlocks() {
        // The lists of unlockable keys are constants of SaveState, while the names they lead to
        // are content. Renaming a battleship, an officer or a skin template in the databases
        // without its key is what this catches.
        const std::string& file = configuration.AssetName();
        const auto named = [this](DatabaseType _type, const std::string& _id) {
            const GenericDatabase<>* database =
                definitions.HasDatabase(_type) ? definitions.GetDatabase(_type) : nullptr;
            return database != nullptr && database->IdExists(_id);
        };
        const auto check = [&](std::string_view _key, std::string_view _prefix, DatabaseType _type,
                               const char* _what) {
            std::string id(_key);
            // The prefix is cut when it is there; a key without it is looked up whole. The message
            // shows both the key and the id that was searched, so a wrong prefix can be told from
            // a missing definition.
            if (id.starts_with(_prefix)) id.erase(0, _prefix.size());
            if (!named(_type, id))
                Problem(file, "unlocks", "'" + std::string(_key) + "' names no " + _what + " '" + id + "'");
        };
        for (std::string_view key : SaveState::UNLOCKABLE_BATTLESHIPS)
            check(key, SaveState::BATTLESHIP_UNLOCK_PREFIX, DatabaseType::Battleships, "battleship");
        for (std::string_view key : SaveState::UNLOCKABLE_OFFICERS)
            check(key, SaveState::OFFICER_UNLOCK_PREFIX, DatabaseType::Officers, "officer");
        for (std::string_view key : SaveState::UNLOCKABLE_VADAR_SKINS)
            check(key, "", DatabaseType::Prefabs, "skin picture");
    }

    // Every officer names its figure, a template of the template database whose layout is there.
    void CheckOfficerFigures() {
        // Takes three steps: a figure is named, the name is a template, and the template's layout
        // file is there. The first stops the entry, as the other two would have nothing to work
        // on.
        Each(definitions.Officers(), [this](std::size_t i, const auto& officer) {
            const std::string& file = officer.AssetName();
            if (officer.FigurePrefab().empty()) {
                Problem(file, Entry(i, "figurePrefab"), "officer '" + officer.Id() + "' names no figure");
                return;
            }
            Reference(file, Entry(i, "figurePrefab"), DatabaseType::Prefabs, officer.FigurePrefab(), false);
            const PrefabDatabase* prefabs = definitions.Prefabs();
            const PrefabDefinition* prefab = prefabs != nullptr && prefabs->IdExists(officer.FigurePrefab())
                                                 ? prefabs->Item(officer.FigurePrefab())
                                                 : nullptr;
            // An unknown template leaves prefab null, so the missing file is not reported on top
            // of the missing template.
            if (prefab != nullptr &&
                !std::filesystem::exists(Engine::ContentPaths::Resolve(prefab->PrefabBase())))
                Problem(file, Entry(i, "figurePrefab"),
                        "the figure's layout '" + prefab->PrefabBase() + "' is missing");
        });
    }

    // Checks what squadrons, templates and weapons refer to. The templates come in between because
    // the visuals of both are looked up among them. Most references here may be empty; the icon of
    // a squadron's kind may not.
    void CheckSquadronsAndWeapons() {
        if (const auto* squadrons = definitions.Squadrons()) {
            for (std::size_t i = 0; i < squadrons->Entries().size(); ++i) {
                if (squadrons->Entries()[i] == nullptr) continue;
                const auto& squadron = *squadrons->Entries()[i];
                Reference(squadron.AssetName(), Entry(i, "squadronShipVizPrefabId"), DatabaseType::Prefabs,
                          squadron.SquadronShipVizPrefabId());
                Reference(squadron.AssetName(), Entry(i, "squadronUIPrefab"), DatabaseType::Prefabs,
                          squadron.SquadronUIPrefab());
                Reference(squadron.AssetName(), Entry(i, "squadronUIHudPrefab"), DatabaseType::Prefabs,
                          squadron.SquadronUIHudPrefab());
                if (squadron.IsProcedural() && squadron.Type() == Fight::SquadronType::unknown) {
                    Problem(squadron.AssetName(), Entry(i, "type"), "a procedural squadron needs a kind");
                }
                // Panels show the icon of every kind a squadron can have.
                if (squadron.Type() != Fight::SquadronType::unknown) {
                    // The template id is put together from the kind's name and "-type-icon", so no
                    // field in the data spells it out. A new kind of squadron needs a template
                    // named this way as soon as one squadron uses it.
                    Reference(squadron.AssetName(), Entry(i, "type"), DatabaseType::Prefabs,
                              Fight::SquadronTypeExtensions::ToString(squadron.Type()) + "-type-icon", false);
                }
            }
        }
        if (const auto* prefabs = definitions.Prefabs()) {
            for (std::size_t i = 0; i < prefabs->Entries().size(); ++i) {
                if (prefabs->Entries()[i] == nullptr) continue;
                const auto& prefab = *prefabs->Entries()[i];
                // A template is given by a layout path or by a reference, and one of the two is
                // enough. Whether the path leads to a file is left to CheckCodeBuiltTemplates.
                if (prefab.PrefabBase().empty() && prefab.PrefabBaseReference().empty()) {
                    Problem(prefab.AssetName(), Entry(i, "prefabBase"), "neither a template nor a reference");
                }
            }
        }
        CheckCodeBuiltTemplates(definitions);
        if (const auto* weapons = definitions.BattleshipWeapons()) {
            for (std::size_t i = 0; i < weapons->Entries().size(); ++i) {
                if (weapons->Entries()[i] == nullptr) continue;
                const auto& weapon = *weapons->Entries()[i];
                Reference(weapon.AssetName(), Entry(i, "weaponVizId"), DatabaseType::Prefabs,
                          weapon.WeaponVizId());
                const auto& spawned = weapon.WeaponData().projectileData.weaponHcoData;
                // The spawned squadron is looked up just for weapons that have the spawning
                // switched on; a leftover key on the others does no harm and is not reported.
                if (spawned.enabled) {
                    Reference(weapon.AssetName(),
                              Entry(i, "weaponData.projectileData.weaponHcoData.spawnedHcoKey"),
                              DatabaseType::Squadrons, spawned.spawnedHcoKey);
                }
                if (weapon.Tier() < 1) Problem(weapon.AssetName(), Entry(i, "tags"), "a weapon needs a tier");
            }
        }
    }

    // The screens draw every squadron and weapon by its icon, and the resources, tier marks, rooms
    // and interface glyphs by the icons the code names: each is a vector icon that reads.
    void CheckIcons() {
        // Tests an icon in the order in which it could fail: the path has the form of an icon, the
        // file is there, and the file parses. Each failure returns, so an icon gives one problem
        // at most. The error_code form of is_regular_file reports trouble by returning false and
        // does not throw.
        const auto icon = [this](const std::string& _file, const std::string& _path, std::string_view _icon) {
            if (!Engine::VectorIcon::IsIconPath(_icon)) {
                Problem(_file, _path, "'" + std::string(_icon) + "' is no icon under icons/");
                return;
            }
            const std::filesystem::path found = Engine::ContentPaths::Resolve(_icon, ".json");
            std::error_code ec;
            if (found.empty() || !std::filesystem::is_regular_file(found, ec)) {
                Problem(_file, _path, "the icon '" + std::string(_icon) + "' is missing");
                return;
            }
            std::string error;
            if (!Engine::VectorIcon::ReadFile(found, &error))
                Problem(_file, _path, "the icon '" + std::string(_icon) + "' does not read: " + error);
        };
        if (const auto* squadrons = definitions.Squadrons()) {
            for (std::size_t i = 0; i < squadrons->Entries().size(); ++i) {
                if (const auto& squadron = squadrons->Entries()[i])
                    icon(squadron->AssetName(), Entry(i, "icon"), squadron->Icon());
            }
        }
        if (const auto* weapons = definitions.BattleshipWeapons()) {
            for (std::size_t i = 0; i < weapons->Entries().size(); ++i) {
                if (const auto& weapon = weapons->Entries()[i])
                    icon(weapon->AssetName(), Entry(i, "icon"), weapon->Icon());
            }
        }
        // These names stand in the code and not in the content, so there is no entry to point at
        // and the problem says "icons" in place of a file.
        for (std::string_view named : IconPaths::All) icon("icons", "drawn by the screens", named);
        // Every officer skill is shown by its icon (the skill grids, the expedition's step log).
        for (int skill = 0; skill < Expedition::SkillsAndJobs::kSkillCount; ++skill) {
            const auto officerSkill = static_cast<Expedition::OfficerSkill>(skill);
            icon("icons", "skill " + Expedition::SkillsAndJobs::SkillName(officerSkill),
                 IconPaths::Skill(officerSkill));
        }
        // A fight draws every unit's kind by its icon on the plate beside its life bar.
        for (const Fight::SquadronType type :
             {Fight::SquadronType::cruiser, Fight::SquadronType::fighter, Fight::SquadronType::drone,
              Fight::SquadronType::frigate, Fight::SquadronType::turret}) {
            icon("icons", "squadron type " + Fight::SquadronTypeExtensions::ToString(type),
                 IconPaths::Squadron(type));
        }
        // Each auxiliary system (a mutator too) is shown by its icon: the shop, the bridge's slots,
        // the fight's mutator badge and cards.
        if (const auto* systems = definitions.AuxiliarySystems()) {
            for (std::size_t i = 0; i < systems->Entries().size(); ++i) {
                if (const auto& system = systems->Entries()[i])
                    icon(system->AssetName(), Entry(i, "icon"), system->Icon());
            }
        }
        // Each faction's insignia.
        const auto& factions = configuration.IconsConfiguration().FactionIcons();
        // The path carries the faction's name beside its index, since an index alone says little
        // in a list of icons.
        for (std::size_t i = 0; i < factions.size(); ++i) {
            icon(configuration.AssetName(),
                 "iconsConfiguration.factionIcons[" + std::to_string(i) + "] (" +
                     FactionNameExtensions::ToString(factions[i].FactionName) + ")",
                 factions[i].Icon);
        }
        // The boss's power shows its icon in the banner over the fight and in its card.
        if (const auto* powers = definitions.BossSuperPower()) {
            for (std::size_t i = 0; i < powers->Entries().size(); ++i) {
                if (const auto& power = powers->Entries()[i])
                    icon(power->AssetName(), Entry(i, "icon"), power->Icon());
            }
        }
        // Each officer ability is shown by its icon: the officer's seat in a fight, the cards and
        // the ability panel. Every icon the officers' tuning names is one.
        OfficerConfiguration officers = configuration.OfficerConfiguration();
        // Visits the fields of the officers' tuning by name. Fields that are not strings are
        // dropped while compiling, and of the strings those whose name ends in "Icon" are tested.
        // An ability added later is covered without a change here, provided that its field keeps
        // to that ending. The visit goes over a copy, so the checked configuration is not touched.
        const auto abilityIcon = [&](std::string_view _field, auto& _value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(_value)>, std::string>) {
                if (_field.ends_with("Icon"))
                    icon(configuration.AssetName(), "officerConfiguration." + std::string(_field), _value);
            }
        };
        officers.Visit(abilityIcon);
    }

    // The screens draw each chapter by its vignette, each battleship a player can command by its
    // likeness and the stronghold an event's "fortress" tag names behind the bridge: each is a
    // picture that reads.
    void CheckPictures() {
        // The same steps as for an icon, without a test of the path's form: find the file, then
        // read it. A missing file returns at once, so that it is not also told as one that does
        // not read.
        const auto picture = [this](const std::string& _file, const std::string& _path,
                                    const std::string& _picture) {
            const std::filesystem::path found = Engine::ContentPaths::Resolve(_picture, ".json");
            std::error_code ec;
            if (found.empty() || !std::filesystem::is_regular_file(found, ec)) {
                Problem(_file, _path, "the picture '" + _picture + "' is missing");
                return;
            }
            std::string error;
            if (!Engine::ShapePicture::ReadFile(found, &error))
                Problem(_file, _path, "the picture '" + _picture + "' does not read: " + error);
        };
        for (int chapter = 1; chapter <= PicturePaths::ChapterCount; ++chapter)
            picture("pictures", "chapter " + std::to_string(chapter), PicturePaths::Chapter(chapter));
        // Just the battleships a player can start with need a likeness. The picture's path is
        // derived from the id, so renaming a battleship means renaming its picture.
        for (const std::string& id : configuration.StartingBattleshipIds())
            picture(configuration.AssetName(), "startingBattleshipIds (" + id + ")",
                    PicturePaths::Battleship(id));
        if (const Events::EventDatabase* events = definitions.Events()) {
            for (std::size_t i = 0; i < events->Entries().size(); ++i) {
                const Events::EventDefinition* event = events->Entries()[i].get();
                if (event == nullptr) continue;
                const std::string fortress = event->FortressPicture();
                // An empty answer means that the event names no stronghold, which is fine.
                if (!fortress.empty()) picture(event->AssetName(), Entry(i, "tags"), fortress);
            }
        }
    }

    void CheckFights() {
        // Checks what a fight refers to, down to the squadrons of each wave of reinforcements. The
        // AI configuration is required, whereas the battleground and the forced reward may be left
        // empty.
        const auto* fights = definitions.FightConfigurations();
        if (fights == nullptr) return;
        for (std::size_t i = 0; i < fights->Entries().size(); ++i) {
            if (fights->Entries()[i] == nullptr) continue;
            const auto& fight = *fights->Entries()[i];
            const std::string& file = fight.AssetName();
            Reference(file, Entry(i, "aiConfigurationId"), DatabaseType::AiConfigs, fight.AiConfigurationId(),
                      false);
            Reference(file, Entry(i, "battlegroundDefinitionId"), DatabaseType::Battlegrounds,
                      fight.BattlegroundDefinitionId());
            Reference(file, Entry(i, "forcedRewardId"), DatabaseType::Outcomes, fight.ForcedRewardId());
            Reference(file, Entry(i, "forcedRewardFilterId"), DatabaseType::TagFilters,
                      fight.ForcedRewardFilterId());
            Squadrons(file, Entry(i, "enemySquadronsAtStart"), fight.EnemySquadronsAtStart());
            Squadrons(file, Entry(i, "playerSquadronsAtStart"), fight.PlayerSquadronsAtStart());
            const auto waves = fight.EnemySquadronReinforcements();
            for (std::size_t j = 0; j < waves.size(); ++j) {
                Squadrons(
                    file,
                    Entry(i, "enemySquadronReinforcements") + "[" + std::to_string(j) + "].reinforcements",
                    waves[j].reinforcements);
            }
            // The filter is tried on the battleships and must keep at least one: a text that
            // parses but matches nothing would leave the fight without an enemy battleship.
            FilterText(file, Entry(i, "enemyBattleshipDefinitionFilter"),
                       fight.EnemyBattleshipDefinitionFilter(), DatabaseType::Battleships);
        }
    }

    void CheckEnvironmentsAndAuxiliarySystems() {
        // An environment needs a "type=" tag, whatever its value; the three templates it shows may
        // be empty.
        if (const auto* environments = definitions.Environments()) {
            for (std::size_t i = 0; i < environments->Entries().size(); ++i) {
                if (environments->Entries()[i] == nullptr) continue;
                const auto& environment = *environments->Entries()[i];
                const std::string& file = environment.AssetName();
                if (!environment.HasTag(Tools::Tag("type")))
                    Problem(file, Entry(i, "tags"), "no \"type=\" tag");
                Reference(file, Entry(i, "incomingDangerPrefab"), DatabaseType::Prefabs,
                          environment.IncomingDangerPrefab());
                Reference(file, Entry(i, "environmentRepresentationPrefab"), DatabaseType::Prefabs,
                          environment.EnvironmentRepresentationPrefab());
                Reference(file, Entry(i, "impactDangerPrefab"), DatabaseType::Prefabs,
                          environment.ImpactDangerPrefab());
            }
        }
        if (const auto* auxiliarySystems = definitions.AuxiliarySystems()) {
            for (std::size_t i = 0; i < auxiliarySystems->Entries().size(); ++i) {
                if (auxiliarySystems->Entries()[i] == nullptr) continue;
                const auto& system = *auxiliarySystems->Entries()[i];
                // An auxiliary system is known by its type in code and by its id in content.
                // Holding the two to the same name keeps a lookup by either on the same system.
                if (system.Id() != PlayerStatus::AuxiliarySystemTypeExtension::Name(system.Type())) {
                    Problem(system.AssetName(), Entry(i, "type"), "the id should be the type's name");
                }
            }
        }
    }

    void CheckTuning() {
        // Covers the ids that stand in the tuning sections and not in a database. Most may be
        // empty; those passed with false must be filled, among them the recycled squadrons and the
        // ids the code itself names.
        const std::string& file = configuration.AssetName();
        const auto difficulties = configuration.DifficultyConfigurations();
        for (std::size_t i = 0; i < difficulties.size(); ++i) {
            const std::string path = "difficultyConfigurations[" + std::to_string(i) + "].";
            Reference(file, path + "scrapperBossSquadronKey", DatabaseType::Squadrons,
                      difficulties[i].ScrapperBossSquadronKey());
            Reference(file, path + "zavozadBeaconSquadronKey", DatabaseType::Squadrons,
                      difficulties[i].ZavozadBeaconSquadronKey());
            const auto& forbidden = difficulties[i].ForbiddenEnemyWeapons();
            for (std::size_t j = 0; j < forbidden.size(); ++j) {
                Reference(file, path + "forbiddenEnemyWeapons[" + std::to_string(j) + "]",
                          DatabaseType::BattleshipWeapons, forbidden[j]);
            }
        }
        const OfficerConfiguration& officers = configuration.OfficerConfiguration();
        Reference(file, "officerConfiguration.officerDropFilterId", DatabaseType::TagFilters,
                  officers.OfficerDropFilterId());
        Reference(file, "officerConfiguration.officerSpecialDropFilterId", DatabaseType::TagFilters,
                  officers.OfficerSpecialDropFilterId());
        Reference(file, "officerConfiguration.proximityDefenseImpactPrefab", DatabaseType::Prefabs,
                  officers.ProximityDefenseImpactPrefab());
        const auto& recycled = officers.RecycledSquadronIdPerTier();
        // The list has one squadron per tier, so an empty place would leave a tier without one;
        // that is why empty ids are refused here.
        for (std::size_t index = 0; index < recycled.size(); ++index) {
            Reference(file, "officerConfiguration.recycledSquadronId[" + std::to_string(index) + "]",
                      DatabaseType::Squadrons, recycled[index], false);
        }
        Reference(file, "auxiliarySystemsConfig.damagesOnShieldDownFxId", DatabaseType::Prefabs,
                  configuration.AuxiliarySystemsConfig().DamagesOnShieldDownFxId());
        // The mutators' hangar lines compare the hangars of these battleships.
        const AuxiliarySystemConfiguration& aux = configuration.AuxiliarySystemsConfig();
        Reference(file, "auxiliarySystemsConfig.baseHangarSizeDef", DatabaseType::Battleships,
                  aux.BaseHangarSizeDef());
        Reference(file, "auxiliarySystemsConfig.scrapperHangarSizeDef", DatabaseType::Battleships,
                  aux.ScrapperHangarSizeDef());
        Reference(file, "auxiliarySystemsConfig.empireVidizaHangarSizeDef", DatabaseType::Battleships,
                  aux.EmpireVidizaHangarSizeDef());
        const FightConfiguration& fight = configuration.FightConfiguration();
        Reference(file, "fightConfiguration.hcoAbilities.replicantSquadronId", DatabaseType::Squadrons,
                  fight.HcoAbilities().ReplicantSquadronId());
        Reference(file, "fightConfiguration.hcoAbilities.statisFXPrefabId", DatabaseType::Prefabs,
                  fight.HcoAbilities().StatisFXPrefabId());
        // Each id is paired with the name of its field, so that the problem can say which one is
        // wrong, for example "fightConfiguration.stunFXPrefabId". Renaming a field in the tuning
        // means changing the text here as well, since the compiler does not link the two.
        for (const auto& [field, id] :
             {std::pair{"squadronVizPrefabId", fight.SquadronVizPrefabId()},
              std::pair{"freezeFXPrefabId", fight.FreezeFXPrefabId()},
              std::pair{"stunFXPrefabId", fight.StunFXPrefabId()},
              std::pair{"invincibleFXPrefabId", fight.InvincibleFXPrefabId()},
              std::pair{"regenFXPrefabId", fight.RegenFXPrefabId()},
              std::pair{"poisonFXPrefabId", fight.PoisonFXPrefabId()},
              std::pair{"hullShieldExplosionPrefabId", fight.HullShieldExplosionPrefabId()}}) {
            Reference(file, std::string("fightConfiguration.") + field, DatabaseType::Prefabs, id);
        }
        // These ids come from the code, so no entry in the content can be blamed: either the
        // template is missing or the constant is outdated.
        for (std::string_view effect : FightEffectIds::ALL) {
            Reference(file, "fight effect the code names", DatabaseType::Prefabs, std::string(effect), false);
        }
        Reference(file, "expeditionConfiguration (treasure reward filter)", DatabaseType::TagFilters,
                  std::string(ExpeditionConfiguration::BASIC_TREASURE_REWARD_FILTER_KEY), false);
        Reference(file, "expeditionConfiguration (cryopod artefact)", DatabaseType::ExpeditionModifiers,
                  std::string(ExpeditionConfiguration::CRYOPOD_ARTEFACT_KEY), false);
        const StoryConfiguration& story = configuration.StoryConfiguration();
        Reference(file, "normalStoryConfiguration.zavozadStartEventId", DatabaseType::Events,
                  story.ZavozadStartEventId());
        Reference(file, "normalStoryConfiguration.phalanxStartEventId", DatabaseType::Events,
                  story.PhalanxStartEventId());
        Reference(file, "normalStoryConfiguration.lastStoryPremiseEventId", DatabaseType::Events,
                  story.LastStoryPremiseEventId());
        const auto& items = story.StoryEvents();
        // The first event of a story item is required, also for a disabled item. CheckStoryLinks
        // covers the events that follow it and the prerequisites.
        for (std::size_t i = 0; i < items.size(); ++i) {
            Reference(file, "normalStoryConfiguration.storyEvents[" + std::to_string(i) + "].firstEventId",
                      DatabaseType::Events, items[i].FirstEventDefinitionId(), false);
        }
    }

    // Every named filter parses and resolves its names, and keeps a definition of its kind when
    // its author asked for that; every filter id an outcome names exists.
    void CheckFilters() {
        // Works in two rounds. Each named filter is first checked alone, and those that parse are
        // kept with the names they use; then the whole set is searched for cycles, which cannot be
        // seen from one filter. A filter that does not parse has been reported and has no names to
        // follow.
        std::vector<NamedFilter> named;
        Each(definitions.TagFilters(), [&](std::size_t i, const TagFilterDefinition& filter) {
            const std::string path = Entry(i, "tagFilterToParse");
            std::optional<std::vector<std::string>> names =
                FilterText(filter.AssetName(), path, filter.TagFilterToParse(),
                           filter.CheckConsistencyForNonEmptyness() ? std::optional(filter.DatabaseType())
                                                                    : std::nullopt);
            if (names) named.push_back({filter.Id(), filter.AssetName(), path, std::move(*names)});
        });
        CheckFilterCycles(named);
        Each(definitions.Outcomes(), [this](std::size_t i, const auto& outcome) {
            const auto generators = outcome.OutcomeItems();
            for (std::size_t j = 0; j < generators.size(); ++j) {
                // The id of an outcome item's filter may be empty: not each item is drawn by one.
                Reference(outcome.AssetName(),
                          Entry(i, "outcomeItems") + "[" + std::to_string(j) + "].tagFilterId",
                          DatabaseType::TagFilters, generators[j].TagFilterId());
            }
        });
    }

    // A named filter that parses, where it stands and the filter ids it names.
    struct NamedFilter {
        std::string id;
        std::string file;
        std::string path;
        std::vector<std::string> names;
    };

    // Named filters that name themselves, directly or through others. Each one is reported under
    // its own name, whatever its flags: a filter in a cycle can never be evaluated.
    void CheckFilterCycles(const std::vector<NamedFilter>& _filters) {
        // Searches from each filter in turn, breadth first, until it meets that filter again. One
        // that merely leads into a cycle is not reported, as its own walk does not come back to
        // it; each member of the cycle is. The order list keeps the reports in the order of the
        // content, where a walk over the map would sort them by name.
        std::vector<std::string> order;
        std::map<std::string, std::vector<std::string>> names;
        std::map<std::string, std::pair<std::string, std::string>> places;
        for (const NamedFilter& filter : _filters) {
            // Of two filters with the same id the first one counts; CheckDatabasesAndDuplicates
            // deals with the double.
            if (names.contains(filter.id)) continue;
            order.push_back(filter.id);
            places[filter.id] = {filter.file, filter.path};
            names[filter.id] = filter.names;
        }
        for (const std::string& id : order) {
            // A walk from the filters it names; `cameFrom` rebuilds the way back to it.
            std::map<std::string, std::string> cameFrom;
            std::deque<std::string> waiting;
            for (const std::string& named : names[id]) {
                // The insertion does two jobs: it notes where a name was reached from and, by
                // failing the second time, keeps the walk from going round. The starting filter is
                // left out of the map on purpose, or its return could not be noticed.
                if (cameFrom.emplace(named, id).second) waiting.push_back(named);
            }
            bool cycle = false;
            while (!waiting.empty() && !cycle) {
                const std::string current = waiting.front();
                waiting.pop_front();
                if (current == id) {
                    cycle = true;
                    break;
                }
                const auto next = names.find(current);
                // A name without a parsed filter is a dead end here and has been reported where it
                // was used or defined.
                if (next == names.end()) continue;
                for (const std::string& named : next->second) {
                    if (cameFrom.emplace(named, current).second) waiting.push_back(named);
                }
            }
            if (!cycle) continue;
            std::vector<std::string> through;
            // Follows the notes backwards from the start and puts each step in front. If A names
            // B, B names C and C names A, the way back is C, then B, which gives "'A' names itself
            // through 'B', 'C'". A filter that names itself directly has no steps between, and the
            // text ends after "names itself".
            for (std::string at = cameFrom[id]; at != id; at = cameFrom[at])
                through.insert(through.begin(), at);
            std::string what = "'" + id + "' names itself";
            for (std::size_t i = 0; i < through.size(); ++i)
                what += (i == 0 ? " through '" : ", '") + through[i] + "'";
            Problem(places[id].first, places[id].second, what);
        }
    }

    // Every dialog can reach its end from its first entry: a dialog whose entries only lead back
    // to one another, with no choice out, holds the player for ever.
    void CheckDialogs() {
        // Visits each dialog in each of its localizers, so that the languages are checked apart: a
        // jump can be wrong in one and right in another. CanEnd must not be called on a dialog
        // without entries, because it starts from the first one.
        Each(definitions.Dialogs(),
             [this](std::size_t i, const Dialogs::DialogLocalizerDefinition& _localizer) {
                 Each(&_localizer, [&](std::size_t j, const Dialogs::DialogDefinition& _dialog) {
                     if (_dialog.EntryCount() > 0 && !CanEnd(_dialog))
                         Problem(definitions.Dialogs()->AssetName(),
                                 Entry(i, "entries") + "[" + std::to_string(j) + "]",
                                 "dialog '" + _dialog.Id() + "' has no way from its first entry to its end");
                     CheckQuestsGiven(i, j, _dialog);
                     CheckChoiceYields(i, j, _dialog);
                 });
             });
    }

    // A new run opens on the recap of the chapter's story so far: every stage of the story (the
    // items of one sector of a chapter) is told by a recap, an AwakeningSummary item of its chapter
    // whose prerequisites hold all of that stage's items. The Pragmah's and the Phalanx's starts
    // stand outside the chapters' stories, so no recap tells them.
    void CheckRecaps() {
        using Condition = StoryEventConditionType;
        const StoryConfiguration& story = configuration.StoryConfiguration();
        const std::vector<StoryEventItem>& items = story.StoryEvents();
        // Groups the story by chapter and sector. If sector 1 of chapter 2 has the items a and b,
        // the pair (2, 1) holds both, and one recap of chapter 2 must list both as prerequisites.
        std::map<std::pair<int, int>, std::vector<std::string>> stages;
        for (const StoryEventItem& item : items) {
            if (item.disabled || item.conditionType == Condition::AwakeningSummary ||
                item.conditionType == Condition::LockedOptionalStoryQuest ||
                item.firstEventId == story.ZavozadStartEventId() ||
                item.firstEventId == story.PhalanxStartEventId())
                continue;
            stages[{item.chapterNumber, item.sectorNumber}].push_back(item.firstEventId);
        }
        for (const auto& [stage, ids] : stages) {
            // One recap has to hold the whole stage. Two recaps that each list half of it do not
            // count together, since each is tested alone.
            const bool told = std::any_of(items.begin(), items.end(), [&](const StoryEventItem& _recap) {
                return !_recap.disabled && _recap.conditionType == Condition::AwakeningSummary &&
                       _recap.chapterNumber == stage.first &&
                       std::all_of(ids.begin(), ids.end(), [&_recap](const std::string& _id) {
                           return std::find(_recap.prerequisiteEvents.begin(),
                                            _recap.prerequisiteEvents.end(),
                                            _id) != _recap.prerequisiteEvents.end();
                       });
            });
            if (told) continue;
            std::string list;
            for (const std::string& id : ids) list += (list.empty() ? "" : ", ") + id;
            Problem(configuration.AssetName(), "normalStoryConfiguration.storyEvents",
                    "chapter " + std::to_string(stage.first) + " sector " + std::to_string(stage.second) +
                        " (" + list +
                        ") has no recap: no AwakeningSummary item of the chapter follows all of it");
        }
    }

    // What the story names is there and can be reached: every id a story item names is an event,
    // every prerequisite is a story item that can end before the item starts (of its own or an
    // earlier sector, not waiting on the item itself), every "scene" tag names a cutscene scene,
    // every dialog a dialog opens exists, and every cutscene dialog is reached from a story item's
    // event or a placed event's dialog.
    void CheckStoryLinks() {
        using Condition = StoryEventConditionType;
        // Has two parts. The first follows the story items: their events, prerequisites and cycles
        // among these. The second follows the dialogs from where a run can enter them and then
        // looks for broken openings and unreached cutscenes. Both need the events and the dialogs,
        // so if either database is missing nothing is checked here; CheckDatabasesAndDuplicates
        // has told of it.
        const std::string& file = configuration.AssetName();
        const Events::EventDatabase* events = definitions.Events();
        const Dialogs::DialogDatabase* dialogs = definitions.Dialogs();
        if (events == nullptr || dialogs == nullptr) return;
        const std::vector<StoryEventItem>& items = configuration.StoryConfiguration().StoryEvents();
        std::map<std::string, std::size_t> byId;
        // With two items on the same event, the first keeps the place: emplace does not overwrite.
        for (std::size_t i = 0; i < items.size(); ++i) byId.emplace(items[i].firstEventId, i);
        const auto stage = [](const StoryEventItem& _item) {
            // Pairs compare by chapter first and by sector second, so (2, 1) is later than (1, 3).
            return std::pair{_item.chapterNumber, _item.sectorNumber};
        };
        for (std::size_t i = 0; i < items.size(); ++i) {
            const StoryEventItem& item = items[i];
            const std::string path = "normalStoryConfiguration.storyEvents[" + std::to_string(i) + "]";
            for (std::size_t k = 0; k < item.subsequentEventId.size(); ++k)
                Reference(file, path + ".subsequentEventId[" + std::to_string(k) + "]", DatabaseType::Events,
                          item.subsequentEventId[k], false);
            // A recap only reads its prerequisites; a story quest enters a run by its unlock.
            const bool played = item.conditionType != Condition::AwakeningSummary &&
                                item.conditionType != Condition::LockedOptionalStoryQuest;
            for (std::size_t k = 0; k < item.prerequisiteEvents.size(); ++k) {
                const std::string& id = item.prerequisiteEvents[k];
                const std::string at = path + ".prerequisiteEvents[" + std::to_string(k) + "]";
                const auto found = byId.find(id);
                // The branches go from the gravest fault to the least, and one prerequisite gives
                // one problem at most. An item of chapter 1 sector 2 that waits on one of chapter
                // 2 sector 1 falls in the second branch, as (2, 1) is greater than (1, 2); two
                // items of the same sector pass. The last branch is silent when the waiting item
                // is disabled too.
                if (found == byId.end()) {
                    Problem(
                        file, at,
                        "'" + id + "' is no story item's event, so '" + item.firstEventId + "' never starts");
                } else if (played && !items[found->second].disabled &&
                           stage(items[found->second]) > stage(item) &&
                           items[found->second].conditionType != Condition::LockedOptionalStoryQuest) {
                    Problem(file, at,
                            "'" + id + "' happens later in the story (chapter " +
                                std::to_string(items[found->second].chapterNumber) + " sector " +
                                std::to_string(items[found->second].sectorNumber) + "), so '" +
                                item.firstEventId + "' never starts");
                } else if (items[found->second].disabled && !item.disabled) {
                    Problem(file, at,
                            "'" + id + "' is disabled and never ends, so '" + item.firstEventId +
                                "' never starts");
                }
            }
        }
        // A prerequisite chain that comes back to its start waits for ever.
        std::vector<int> mark(items.size(), 0);  // 0 not seen, 1 on the path, 2 done
        std::function<bool(std::size_t)> cycles = [&](std::size_t _i) {
            // Walks the prerequisites depth first. Meeting an item marked 1 means that it is still
            // on the path being walked, hence a loop; one marked 2 is finished and not walked
            // again. On the way out each item of the path is marked 2, so that if a waits on b and
            // b on a, the loop is told once, at a, and not again at b.
            if (mark[_i] == 1) return true;
            if (mark[_i] == 2) return false;
            mark[_i] = 1;
            for (const std::string& id : items[_i].prerequisiteEvents) {
                const auto found = byId.find(id);
                if (found != byId.end() && cycles(found->second)) {
                    mark[_i] = 2;
                    return true;
                }
            }
            mark[_i] = 2;
            return false;
        };
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (mark[i] == 0 && cycles(i))
                Problem(file,
                        "normalStoryConfiguration.storyEvents[" + std::to_string(i) + "].prerequisiteEvents",
                        "'" + items[i].firstEventId +
                            "' waits on a chain of prerequisites that leads back to it");
        }

        // The dialogs played in runs: the story items' events, the events drawn at points (every
        // event without the story tag), the awakening's; then whatever those open, one after another.
        const std::string dialogsFile = dialogs->AssetName();
        std::set<std::string> reached;
        // The walk starts from these two ids as well, because no story item or placed event has to
        // lead to them. They are plain text: renaming either dialog means changing it here.
        std::vector<std::string> waiting = {"introduction_localizer", "dididod-tells-the-truth_localizer"};
        const auto eventDialog = [&](const std::string& _eventId) {
            // An unknown event is passed over in silence; CheckTuning and the first part of this
            // method report the ids of story items that name none.
            if (!_eventId.empty() && events->IdExists(_eventId) && events->Item(_eventId) != nullptr)
                waiting.push_back(events->Item(_eventId)->DialogLocalizerId());
        };
        for (const StoryEventItem& item : items) {
            // A disabled item does not start in a run, so a cutscene that only it leads to counts
            // as unreached.
            if (item.disabled) continue;
            eventDialog(item.firstEventId);
            for (const std::string& id : item.subsequentEventId) eventDialog(id);
        }
        Each(events, [&](std::size_t, const Events::EventDefinition& _event) {
            if (!_event.HasStoryTag()) waiting.push_back(_event.DialogLocalizerId());
        });
        // The id a dialog trigger names, as the dialog controller completes it.
        const auto opened = [](std::string _id) {
            // Completes a short name: "arrival" becomes "arrival_localizer", while a name that
            // already has the ending, or an empty one, stays as it is. Both the walk and the test
            // for missing dialogs go through this, so they agree on what a trigger opens.
            if (!_id.empty() && _id.find("_localizer") == std::string::npos) _id += "_localizer";
            return _id;
        };
        std::map<std::string, std::size_t> dialogIndex;
        Each(dialogs, [&](std::size_t i, const Dialogs::DialogLocalizerDefinition& _localizer) {
            dialogIndex.emplace(_localizer.Id(), i);
        });
        // Takes ids from the back until none is left. The insertion into the set fails for an id
        // seen before, so two dialogs that open each other do not keep the loop running. An id the
        // dialogs lack leads nowhere here and is reported in the pass below.
        while (!waiting.empty()) {
            const std::string id = waiting.back();
            waiting.pop_back();
            if (!reached.insert(id).second) continue;
            const auto found = dialogIndex.find(id);
            if (found == dialogIndex.end()) continue;
            const Dialogs::DialogLocalizerDefinition* localizer = dialogs->Entries()[found->second].get();
            Each(localizer, [&](std::size_t, const Dialogs::DialogDefinition& _dialog) {
                for (const Dialogs::DialogEntry& entry : _dialog.Entries()) {
                    // A dialog can open another at the end of an entry or by a choice, and both
                    // count. The walk goes through each language's version, so reaching a dialog
                    // in one is enough.
                    for (const Dialogs::DialogTrigger& trigger : entry.EndTriggers())
                        if (trigger.TriggerType() == Dialogs::DialogTriggerType::Dialog)
                            waiting.push_back(opened(trigger.TriggerData()));
                    for (const Dialogs::DialogChoiceEntry& choice : entry.ChoiceEntries())
                        for (const Dialogs::DialogTrigger& trigger : choice.EndTriggers())
                            if (trigger.TriggerType() == Dialogs::DialogTriggerType::Dialog)
                                waiting.push_back(opened(trigger.TriggerData()));
                }
            });
        }
        Each(dialogs, [&](std::size_t i, const Dialogs::DialogLocalizerDefinition& _localizer) {
            Each(&_localizer, [&](std::size_t j, const Dialogs::DialogDefinition& _dialog) {
                const std::string at = Entry(i, "entries") + "[" + std::to_string(j) + "]";
                for (std::size_t e = 0; e < _dialog.Entries().size(); ++e) {
                    const Dialogs::DialogEntry& entry = _dialog.Entries()[e];
                    // Gathers the triggers of the entry and of its choices, so that one loop can
                    // test them. A problem names the entry but not which choice.
                    std::vector<const Dialogs::DialogTrigger*> triggers;
                    for (const Dialogs::DialogTrigger& trigger : entry.EndTriggers())
                        triggers.push_back(&trigger);
                    for (const Dialogs::DialogChoiceEntry& choice : entry.ChoiceEntries())
                        for (const Dialogs::DialogTrigger& trigger : choice.EndTriggers())
                            triggers.push_back(&trigger);
                    for (const Dialogs::DialogTrigger* trigger : triggers) {
                        if (trigger->TriggerType() != Dialogs::DialogTriggerType::Dialog) continue;
                        const std::string target = opened(trigger->TriggerData());
                        if (!target.empty() && !dialogIndex.contains(target))
                            Problem(dialogsFile, at + ".entries[" + std::to_string(e) + "]",
                                    "opens the dialog '" + target + "', which the dialogs lack");
                    }
                }
                const std::optional<std::string> scene = _dialog.GetTagValue(Tools::Tag("scene"));
                if (!scene) return;
                // A tag that names no scene ends the test of this dialog; whether it can be
                // reached is asked for known cutscenes alone. The walk above must be complete by
                // now, or dialogs reached late would be told as unreached.
                if (!CutsceneOfTag(*scene)) {
                    Problem(dialogsFile, at + ".tags", "scene '" + *scene + "' names no cutscene scene");
                } else if (!reached.contains(_localizer.Id())) {
                    Problem(dialogsFile, at,
                            "the cutscene dialog '" + _localizer.Id() +
                                "' is reached by no story item's event and no dialog");
                }
            });
        });
    }

    // A choice must do what its kind promises against the other choices of its entry: a risky
    // choice's success gives more than a safe choice gives for nothing (else the risk buys nothing),
    // and a choice that costs resources gives what no free choice gives.
    void CheckChoiceYields(std::size_t _i, std::size_t _j, const Dialogs::DialogDefinition& _dialog) {
        using Dialogs::DialogChoiceConditionType;
        using Dialogs::DialogChoiceEntryType;
        // Compares the choices of one entry with each other. What each gives is worked out first,
        // since the comparison needs each choice against the others; entries without choices are
        // skipped.
        for (const Dialogs::DialogEntry& entry : _dialog.Entries()) {
            if (!entry.HasChoiceEntries()) continue;
            struct Way {
                const Dialogs::DialogChoiceEntry* choice;
                std::optional<std::set<std::string>> yield;
                bool paid;
            };
            std::vector<Way> ways;
            for (const Dialogs::DialogChoiceEntry& choice : entry.ChoiceEntries()) {
                ways.push_back({&choice, ChoiceYield(_dialog, choice, false),
                                choice.HasConditionOfType(DialogChoiceConditionType::Resources)});
            }
            const std::string place = Entry(_i, "entries") + "[" + std::to_string(_j) + "]";
            const auto name = [&](const Dialogs::DialogChoiceEntry& _choice) {
                return "dialog '" + _dialog.Id() + "' " + entry.Bookmark() + " choice " +
                       std::to_string(_choice.GetChoiceIndex());
            };
            for (const Way& way : ways) {
                const bool risky = way.choice->Risky();
                // For a risky choice its success is followed separately, because the yield stored
                // in ways follows the plain course, which a choice decided by a WinFail trigger
                // does not have.
                const std::optional<std::set<std::string>> success =
                    risky ? ChoiceYield(_dialog, *way.choice, true) : std::nullopt;
                for (const Way& other : ways) {
                    // The yardstick is a choice that is free, without risk and has a known yield.
                    // A choice is not compared with itself, nor with another risky or paid one.
                    if (other.choice == way.choice || !other.yield || other.paid || other.choice->Risky())
                        continue;
                    // Tests for equal sets: a success that gives {a} beside a free choice that
                    // gives {a} is reported, one that gives {a, b} is not. Different sets are not
                    // weighed against each other, as ids say nothing of their worth.
                    if (risky && success && *success == *other.yield) {
                        Problem(definitions.Dialogs()->AssetName(), place,
                                name(*way.choice) + " is risky but its success gives what choice " +
                                    std::to_string(other.choice->GetChoiceIndex()) + " gives without risk");
                    }
                    // A choice can be both risky and paid. The two tests are independent, so each
                    // can report it.
                    if (way.paid && way.yield && *way.yield == *other.yield) {
                        Problem(definitions.Dialogs()->AssetName(), place,
                                name(*way.choice) + " costs resources but gives what choice " +
                                    std::to_string(other.choice->GetChoiceIndex()) + " gives for nothing");
                    }
                }
            }
        }
    }

    // What taking a choice gives: the outcome ids (the cost its condition takes left out) and the
    // fights met on the way from the choice to the dialog's end, through the entries that offer no
    // choice. For a risky choice, `_success` follows its success; otherwise a risky choice, a
    // choice that leads back to choices (a question, a way back) and a way that does not end give
    // nothing to compare.
    static std::optional<std::set<std::string>> ChoiceYield(const Dialogs::DialogDefinition& _dialog,
                                                            const Dialogs::DialogChoiceEntry& _choice,
                                                            bool _success) {
        using Dialogs::DialogTriggerType;
        // A set, so the order of the outcomes and repeats along the way do not matter when two
        // choices are compared. Fights and dialogs carry a word in front so that they cannot be
        // mistaken for an outcome id of the same text.
        std::set<std::string> yield;
        const auto collect = [&yield](const std::vector<Dialogs::DialogTrigger>& _triggers) {
            for (const Dialogs::DialogTrigger& trigger : _triggers) {
                if (trigger.TriggerType() == DialogTriggerType::Fight) {
                    yield.insert("fight " + trigger.TriggerData());
                } else if (trigger.TriggerType() == DialogTriggerType::Dialog) {
                    yield.insert("dialog " + trigger.TriggerData());
                } else if (trigger.TriggerType() == DialogTriggerType::Outcome) {
                    std::string data = trigger.TriggerData();
                    // One trigger can list several outcomes joined by "&". Spaces are removed
                    // first, so "a & fromChoiceCondition" is read as "a" and
                    // "fromChoiceCondition", and just "a" is kept: the second stands for the cost
                    // of the choice, which is no gain. Empty pieces are dropped.
                    std::erase(data, ' ');
                    std::size_t start = 0;
                    while (start <= data.size()) {
                        const std::size_t at = data.find('&', start);
                        std::string id =
                            data.substr(start, at == std::string::npos ? std::string::npos : at - start);
                        std::string lower = id;
                        for (char& c : lower)
                            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                        if (!id.empty() && lower != "fromchoicecondition") yield.insert(id);
                        if (at == std::string::npos) break;
                        start = at + 1;
                    }
                }
            }
        };
        collect(_choice.EndTriggers());
        // A choice that ends the dialog gives what its own triggers give. It has no success to
        // follow, so asking for one finds nothing to compare.
        if (_choice.EndsDialog()) return _success ? std::nullopt : std::optional(yield);
        std::string bookmark;
        if (const Dialogs::DialogTrigger* winFail =
                _choice.GetFirstTriggerOfType(DialogTriggerType::WinFail)) {
            if (!_success) return std::nullopt;
            // The data holds the bookmark of the success, then "|", then that of the failure:
            // "won|lost" gives "won". Without a "|" the whole text is taken.
            bookmark = winFail->TriggerData().substr(0, winFail->TriggerData().find('|'));
        } else if (const Dialogs::DialogTrigger* goTo =
                       _choice.GetFirstTriggerOfType(DialogTriggerType::GoToBookmark)) {
            if (_success) return std::nullopt;
            bookmark = goTo->TriggerData();
        } else {
            return std::nullopt;
        }
        const Dialogs::DialogEntry* entry = _dialog.GetBookmarkedEntry(bookmark);
        // Follows the entries one by one and gathers what they give. The bound is what ends a
        // circle: with 3 entries at most 4 steps are made, and a way that is still going after
        // that has met an entry twice. Meeting an entry with choices also ends it without a
        // result, since what follows depends on the player.
        for (std::size_t steps = 0; entry != nullptr && steps <= _dialog.Entries().size(); ++steps) {
            if (entry->HasChoiceEntries()) return std::nullopt;
            collect(entry->EndTriggers());
            if (entry->EndsDialog()) return yield;
            const Dialogs::DialogTrigger* goTo =
                entry->GetFirstTriggerOfType(DialogTriggerType::GoToBookmark);
            // An entry without a jump goes on to its next one. Null, whether there is no next
            // entry or the bookmark is unknown, ends the loop.
            entry = goTo != nullptr ? _dialog.GetBookmarkedEntry(goTo->TriggerData()) : entry->nextEntry;
        }
        // A null entry means that the way ran out, which counts as the end of the dialog. An entry
        // still at hand means that the bound was hit, so there is nothing to compare.
        return entry == nullptr ? std::optional(yield) : std::nullopt;
    }

    // "addQuest:<Name>" gives the quest whose event is "<name>_event": that event must be a quest.
    void CheckQuestsGiven(std::size_t _i, std::size_t _j, const Dialogs::DialogDefinition& _dialog) {
        const Events::EventDatabase* events = definitions.Events();
        const auto check = [&](const Dialogs::DialogTrigger& _trigger) {
            constexpr std::string_view kAddQuest = "addQuest:";
            if (_trigger.TriggerType() != Dialogs::DialogTriggerType::Custom) return;
            const std::string& data = _trigger.TriggerData();
            // Tests that the data starts with the command: a match is sought at position 0 and
            // nowhere else.
            if (data.rfind(kAddQuest, 0) != 0) return;
            std::string id = data.substr(kAddQuest.size());
            std::transform(id.begin(), id.end(), id.begin(),
                           [](unsigned char _c) { return static_cast<char>(std::tolower(_c)); });
            // For "addQuest:LostShip" the id searched is "lostship_event". The name is lowered but
            // otherwise left alone, so it must already have the separators that the event's id
            // has.
            id += "_event";
            const Events::EventDefinition* event =
                events != nullptr && events->IdExists(id) ? events->Item(id) : nullptr;
            if (event == nullptr || !event->IsQuest())
                Problem(
                    definitions.Dialogs()->AssetName(), Entry(_i, "entries") + "[" + std::to_string(_j) + "]",
                    "dialog '" + _dialog.Id() + "' gives the quest '" + id + "', which is no quest event");
        };
        // Quests are given at the end of an entry or by a choice, so both are looked through. An
        // event that exists but is not marked as a quest is reported just like a missing one.
        for (const Dialogs::DialogEntry& entry : _dialog.Entries()) {
            for (const Dialogs::DialogTrigger& trigger : entry.EndTriggers()) check(trigger);
            if (!entry.HasChoiceEntries()) continue;
            for (const Dialogs::DialogChoiceEntry& choice : entry.ChoiceEntries())
                for (const Dialogs::DialogTrigger& trigger : choice.EndTriggers()) check(trigger);
        }
    }

    // The fight data of every fight trigger of a dialog (the fights events start through their
    // dialogs) and of every Fight item of an outcome, read by the parser the fight descriptor uses
    // when the fight is played: each tag it rejects is reported at its place, with its message.
    void CheckFightData() {
        const NamedFiltersOf named(definitions);
        const ConfigurationInUse inUse(configuration);
        // Drops what was logged while the lookup and the configuration were put in place, so that
        // the first fight text is not blamed for it.
        log.Take();
        const auto parse = [this](const std::string& _file, const std::string& _path,
                                  const std::string& _data) {
            // The parsed tags are thrown away: what matters is what the parser logs about tags it
            // rejects. Its messages can hold line breaks, which are turned into spaces so that a
            // problem stays on one line.
            PlayerStatus::FightDescriptor::StringToTagList(_data);
            for (std::string message : log.Take()) {
                std::replace(message.begin(), message.end(), '\n', ' ');
                Problem(_file, _path, "fight data '" + _data + "': " + message);
            }
        };
        const Dialogs::DialogDatabase* dialogs = definitions.Dialogs();
        Each(dialogs, [&](std::size_t i, const Dialogs::DialogLocalizerDefinition& _localizer) {
            Each(&_localizer, [&](std::size_t j, const Dialogs::DialogDefinition& _dialog) {
                const std::string dialogPath = Entry(i, "entries") + "[" + std::to_string(j) + "].entries";
                const auto triggers = [&](const std::vector<Dialogs::DialogTrigger>& _triggers,
                                          const std::string& _at) {
                    // Shared by entries and choices, which differ just in the path handed in. The
                    // index counts the triggers of all types, so it matches the place in the file
                    // even though the others are skipped.
                    for (std::size_t t = 0; t < _triggers.size(); ++t) {
                        if (_triggers[t].TriggerType() != Dialogs::DialogTriggerType::Fight) continue;
                        parse(dialogs->AssetName(),
                              _at + ".endTriggers[" + std::to_string(t) + "].triggerData",
                              _triggers[t].TriggerData());
                    }
                };
                const auto& entries = _dialog.Entries();
                for (std::size_t k = 0; k < entries.size(); ++k) {
                    const std::string entryPath = dialogPath + "[" + std::to_string(k) + "]";
                    triggers(entries[k].EndTriggers(), entryPath);
                    const auto& choices = entries[k].ChoiceEntries();
                    for (std::size_t c = 0; c < choices.size(); ++c)
                        triggers(choices[c].EndTriggers(),
                                 entryPath + ".choiceEntries[" + std::to_string(c) + "]");
                }
            });
        });
        Each(definitions.Outcomes(), [&](std::size_t i, const Outcomes::OutcomeDefinition& _outcome) {
            const auto items = _outcome.OutcomeItems();
            // Outcomes can start a fight too, with the same kind of text in another field, so it
            // goes through the same parser.
            for (std::size_t n = 0; n < items.size(); ++n) {
                if (items[n].Type() != Outcomes::OutcomeItemType::Fight) continue;
                parse(_outcome.AssetName(),
                      Entry(i, "outcomeItems") + "[" + std::to_string(n) + "].additionalInformation",
                      items[n].AdditionalInformation());
            }
        });
    }

    // Searches for a way out, starting from the first entry and taking each course a player could.
    // It stops at the first end found; running out of entries without one means that the dialog
    // holds the player. The dialog must have at least one entry.
    static bool CanEnd(const Dialogs::DialogDefinition& _dialog) {
        using Dialogs::DialogTriggerType;
        const auto& entries = _dialog.Entries();
        const int count = static_cast<int>(entries.size());
        std::vector<bool> seen(entries.size(), false);
        std::vector<int> waiting{0};
        seen[0] = true;
        // A jump to a bookmark; a bookmark that names no entry is left to the dialog checks that
        // report it, and counts as a way out here.
        bool ends = false;
        const auto jump = [&](std::string_view _bookmark) {
            const Dialogs::DialogEntry* target = _dialog.GetBookmarkedEntry(_bookmark);
            if (target == nullptr) {
                ends = true;
                return;
            }
            // The index is the distance of the target from the start of the entries, which holds
            // because the bookmark lookup gives a pointer into that same array.
            const int index = static_cast<int>(target - entries.data());
            if (!seen[static_cast<std::size_t>(index)]) {
                seen[static_cast<std::size_t>(index)] = true;
                waiting.push_back(index);
            }
        };
        while (!waiting.empty() && !ends) {
            const int index = waiting.back();
            waiting.pop_back();
            const Dialogs::DialogEntry& entry = entries[static_cast<std::size_t>(index)];
            // Remembers that a trigger of the entry leads elsewhere, in which case the entry after
            // it is not reached from here by simply going on.
            bool jumps = false;
            for (const Dialogs::DialogTrigger& trigger : entry.EndTriggers()) {
                switch (trigger.TriggerType()) {
                    case DialogTriggerType::GoToBookmark:
                        jump(trigger.TriggerData());
                        jumps = true;
                        break;
                    // A fight, another dialog or a test of the player's luck leaves this dialog's
                    // own entries.
                    case DialogTriggerType::Fight:
                    case DialogTriggerType::Dialog:
                    case DialogTriggerType::WinFail:
                        ends = true;
                        break;
                    default:
                        break;
                }
            }
            bool goesOn = !jumps;
            if (entry.HasChoiceEntries()) {
                // With choices the entry does not go on by itself; one of the choices decides.
                goesOn = false;
                for (const Dialogs::DialogChoiceEntry& choice : entry.ChoiceEntries()) {
                    const Dialogs::DialogTrigger* goTo =
                        choice.GetFirstTriggerOfType(DialogTriggerType::GoToBookmark);
                    const Dialogs::DialogTrigger* winFail =
                        choice.GetFirstTriggerOfType(DialogTriggerType::WinFail);
                    // The order matters for a choice that has several of these: ending the dialog
                    // counts before a jump, and a jump before a test of luck.
                    if (choice.EndsDialog()) {
                        ends = true;
                    } else if (goTo != nullptr) {
                        jump(goTo->TriggerData());
                    } else if (winFail != nullptr) {
                        // Winning and losing are both possible, so both ways are followed. A side
                        // without a bookmark counts as a way out.
                        for (const bool win : {true, false}) {
                            if (const std::optional<std::string> bookmark = winFail->GetWinFailBookmark(win))
                                jump(*bookmark);
                            else
                                ends = true;
                        }
                    } else {
                        // A choice that neither ends nor jumps goes on to the entry that follows,
                        // unless a trigger of the entry has already led elsewhere.
                        goesOn = !jumps;
                    }
                }
            }
            if (!goesOn) continue;
            // Going on from the last entry leaves the dialog: with 2 entries, index 1 gives 1 + 1
            // >= 2. If instead the sole entry offers one choice that jumps back to it, that entry
            // is already seen, the list runs empty and the answer is no.
            if (entry.EndsDialog() || index + 1 >= count) {
                ends = true;
            } else if (!seen[static_cast<std::size_t>(index + 1)]) {
                seen[static_cast<std::size_t>(index + 1)] = true;
                waiting.push_back(index + 1);
            }
        }
        return ends;
    }

    void CheckTexts() {
        // Gathers the keys once and then looks for each of them in each language's pack. A kind of
        // definition that shows a name needs a line here, or its missing translations go
        // unnoticed.
        std::vector<std::string> keys;
        const auto name = [&keys](std::size_t, const auto& _definition) {
            keys.push_back(_definition.I18nNameKey());
        };
        Each(definitions.Squadrons(), name);
        Each(definitions.BattleshipWeapons(), name);
        Each(definitions.Officers(), name);
        Each(definitions.AuxiliarySystems(), name);
        Each(definitions.Environments(), [&keys](std::size_t, const auto& _environment) {
            keys.push_back(_environment.I18nNameKey());
            keys.push_back(_environment.I18nDescriptionKey());
        });
        // A quest's point button names it.
        Each(definitions.Events(), [&keys](std::size_t, const Events::EventDefinition& _event) {
            // The key is put together here from the event's id, so it must stay the same as the
            // one the quest's button asks for.
            if (_event.IsQuest()) keys.push_back("velx.event.quest." + _event.Id());
        });
        for (int chapter = 1; chapter <= 6; ++chapter) {
            keys.push_back(configuration.ChaptersConfiguration().GetChapterKey(chapter));
        }
        // The fight's warnings, named after their kind.
        for (const Fight::NotificationType type : Fight::FIGHT_NOTIFICATION_TYPES) {
            // The cast takes a fight warning for the interface's notification of the same number,
            // so the two enumerations must keep these values in step.
            keys.push_back(UI::NotificaitonTypeExtensions::TextKey(static_cast<UI::NotificationType>(type)));
        }
        for (Tools::SupportedLanguages language : configuration.LanguagesInGame()) {
            const std::string pack(Tools::SupportedLanguagesExtensions::GetKey(language));
            const std::string path = "LanguagePacks/" + pack + "_TranslationPack";
            // A pack that does not load leaves the set empty, and each key is then reported for
            // that language.
            const auto json = Engine::Assets::LoadJson(path);
            std::set<std::string> ids;
            if (json != nullptr && json->contains("serializedTranslations")) {
                // A key listed twice loads whichever text comes last: the other is lost unseen.
                for (const auto& entry : (*json)["serializedTranslations"]) {
                    const std::string id = entry.value("translationId", "");
                    if (!ids.insert(id).second)
                        problems.push_back(path + ".json: " + id + " is listed twice");
                }
            }
            for (const std::string& key : keys) {
                if (!ids.contains(key)) problems.push_back(path + ".json: no text for " + key);
            }
        }
    }

    // Kept by reference, like the definitions below: nothing is copied, so the caller must not let
    // go of the configuration during the check.
    const Configuration& configuration;
    const Definitions& definitions;
    // Members are built in the order they are declared, so this must stay below the definitions it
    // is built from.
    NamedFiltersOf namedFilters;
    // Starts to listen when the Checker is built, ahead of Run, whose first act is to report what
    // has come in until then.
    CheckLog log;
    std::vector<std::string> problems;
};

}  // namespace

std::vector<std::string> ContentCheck::Run(const Configuration& _configuration) {
    // The Checker lives for this one statement. When it ends, the log and the filter lookup are
    // given back, and the list of problems is what remains.
    return Checker(_configuration).Run();
}

namespace {

// Whether the dialogs draw a new name for each speaker of that label ("faction.gender", or with a
// title every faction may carry): the rule of the dialogs' speaker names, read from the name tables
// without drawing a translated name.
bool NameDrawnForEachDialog(const std::string& _speaker) {
    std::string key = Engine::AsciiText::ToLower(_speaker);
    // A label can stand for another one; the alias is resolved first, and the shape of the name is
    // then judged on what it stands for.
    if (const auto alias = Tools::NameGenerator::GetAlias(key)) key = Engine::AsciiText::ToLower(*alias);
    std::vector<std::string> parts;
    // Cuts at the dots: "a.b.c" gives three parts. The loop adds the last piece before it stops,
    // so a label without a dot gives one part and is turned down just below.
    for (std::size_t start = 0;;) {
        const std::size_t dot = key.find('.', start);
        parts.push_back(key.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 3) return false;
    const std::vector<std::string>& titles = Tools::NameGenerator::DefaultAllowedTitleKey();
    // A third part has to be a title that any faction may carry. Other titles belong to particular
    // characters, so such a name is not drawn anew.
    if (parts.size() == 3 && std::find(titles.begin(), titles.end(), parts[2]) == titles.end()) return false;
    // The seed is fixed because just the presence of a name counts, not which one comes out; the
    // answer is then the same each time.
    Tools::SeededRandomizer randomizer(1);
    return Tools::NameGenerator::PickRandomFirstNameForNpc(parts[0] + "." + parts[1], randomizer).has_value();
}

}  // namespace

std::vector<std::string> ContentCheck::Warnings(const Configuration& _configuration) {
    // Looks for labels that stand for several people within one chapter. It counts story items for
    // each label and chapter and warns from two upwards. The result is kept apart from the
    // problems, as the content still plays.
    const Definitions& definitions = _configuration.GameDefinitions();
    const Events::EventDatabase* events = definitions.Events();
    const Dialogs::DialogDatabase* dialogs = definitions.Dialogs();
    if (events == nullptr || dialogs == nullptr) return {};
    // A label is a role rather than a character when its name is not drawn for each dialog and its
    // portraits offer several faces: two story items of a chapter that use it are two people under
    // one name.
    const auto isRole = [&_configuration](const std::string& _speaker) {
        // The narrator and the hero are one and the same person throughout, whatever their
        // pictures.
        if (_speaker == "NARRATOR" || _speaker.starts_with("HERO")) return false;
        if (NameDrawnForEachDialog(_speaker)) return false;
        for (const Dialogs::DialogSpeakerPictures& record : _configuration.SpeakerPictures()) {
            // The first record with the label decides; one face means one character, several mean
            // a role. A label without a record is not taken for a role.
            if (record.SpeakerKey() == _speaker) return record.AvailableSprites().size() > 1;
        }
        return false;
    };
    // label -> chapter -> the story items whose dialogs it speaks in, in the story's order
    std::map<std::string, std::map<int, std::vector<std::string>>> uses;
    for (const StoryEventItem& item : _configuration.StoryConfiguration().StoryEvents()) {
        std::vector<std::string> ids = item.subsequentEventId;
        // The item's first event is put before those that follow it, so that their dialogs are
        // read in the order in which they are played.
        ids.insert(ids.begin(), item.firstEventId);
        // A set, so a speaker with many lines, or with lines in several dialogs of one item,
        // counts once for that item.
        std::set<std::string> speakers;
        for (const std::string& id : ids) {
            if (!events->IdExists(id) || events->Item(id) == nullptr) continue;
            const std::string& localizerId = events->Item(id)->DialogLocalizerId();
            if (!dialogs->IdExists(localizerId) || dialogs->Item(localizerId) == nullptr) continue;
            // The English version stands for all languages here, which keeps a label from being
            // counted again for each translation.
            const Dialogs::DialogDefinition* dialog =
                dialogs->Item(localizerId)->GetDialogForLang(Tools::SupportedLanguages::EN);
            if (dialog == nullptr) continue;
            for (const Dialogs::DialogEntry& entry : dialog->Entries()) speakers.insert(entry.Speaker());
        }
        for (const std::string& speaker : speakers) {
            if (isRole(speaker)) uses[speaker][item.chapterNumber].push_back(item.firstEventId);
        }
    }
    std::vector<std::string> warnings;
    for (const auto& [speaker, chapters] : uses) {
        for (const auto& [chapter, items] : chapters) {
            // One item is one person. A label used by the items a and b of chapter 2 gives "speaks
            // for 2 characters in chapter 2 (a, b)", while one use in each of two chapters gives
            // no warning.
            if (items.size() < 2) continue;
            std::string list;
            for (const std::string& id : items) list += (list.empty() ? "" : ", ") + id;
            warnings.push_back(_configuration.AssetName() + ": speaker '" + speaker + "' speaks for " +
                               std::to_string(items.size()) + " characters in chapter " +
                               std::to_string(chapter) + " (" + list +
                               "): give each character its own label");
        }
    }
    return warnings;
}

std::vector<std::string> ContentCheck::CheckLayouts(const std::filesystem::path& _root) {
    // Reads each scene layout below the folder "scenes" and has it tested by the reader the game
    // loads layouts with. It works on files alone and needs no configuration, so it can tell
    // something even when that one did not load.
    std::vector<std::string> problems;
    const std::filesystem::path scenes = _root / "scenes";
    std::error_code ec;
    if (!std::filesystem::is_directory(scenes, ec)) {
        problems.push_back("scenes: the folder of the scene layouts is missing");
        return problems;
    }
    // In the order of their names, so the report reads the same on every machine.
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(scenes, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        // The name is relative to the content folder and uses forward slashes on each platform,
        // for example "scenes/Menu.json", so the reports do not depend on where the folder lies.
        const std::string name = file.lexically_relative(_root).generic_string();
        const std::optional<std::string> text = Engine::Files::ReadAllText(file);
        if (!text) {
            problems.push_back(name + ": the scene layout cannot be read");
            continue;
        }
        std::string error;
        const std::optional<Engine::Json> layout = Engine::ParseJson(*text, name, &error);
        // Parsing and structure share one error text: the second test runs only if the first
        // succeeded, so the text belongs to whichever failed. Parts and host names are looked at
        // just for a layout that passed both.
        if (!layout || !Engine::SceneLayoutReader::CheckLayout(*layout, name, error)) {
            problems.push_back(error);
            continue;
        }
        for (std::string& missing : Engine::SceneLayoutReader::MissingParts(*layout, name))
            problems.push_back(std::move(missing));
        Engine::SceneLayoutReader::HostNames(*layout, name, problems);
    }
    return problems;
}

std::vector<std::string> ContentCheck::CheckCutscenes(const std::filesystem::path& _root) {
    // Holds the list of cutscenes against two places that must both know them: the scene layouts
    // and the root graph that loads them. The events are gathered from the graph first and the
    // scenes compared after.
    std::vector<std::string> problems;
    // The events the root graph answers, from any state or from one.
    std::set<std::string> handled;
    const std::filesystem::path graphFile = _root / "fsm" / "Root.json";
    std::string error;
    const std::optional<std::string> text = Engine::Files::ReadAllText(graphFile);
    const std::optional<Engine::Json> graph =
        text ? Engine::ParseJson(*text, "fsm/Root.json", &error) : std::nullopt;
    if (!graph || !graph->is_object()) {
        problems.push_back(text ? error : "fsm/Root.json: the root graph cannot be read");
    } else {
        // Collects event names from one list of transitions. Each level is tested for its type
        // before it is read, so an odd entry in the graph is passed over and does not throw.
        const auto collect = [&handled](const Engine::Json& _transitions) {
            if (!_transitions.is_array()) return;
            for (const Engine::Json& transition : _transitions)
                if (transition.is_object() && transition.contains("event") && transition["event"].is_string())
                    handled.insert(transition["event"].get<std::string>());
        };
        if (graph->contains("globalTransitions")) collect((*graph)["globalTransitions"]);
        if (graph->contains("states") && (*graph)["states"].is_array())
            for (const Engine::Json& state : (*graph)["states"])
                if (state.is_object() && state.contains("transitions")) collect(state["transitions"]);
    }
    // Every cutscene of the game's list (the story's "CS" scenes and the credits) has its layout
    // and is loaded by the root graph on its launch event.
    for (int value = 0; value <= static_cast<int>(SceneName::CS006_Earth_Ending); ++value) {
        const auto scene = static_cast<SceneName>(value);
        const std::string name(SceneNameExtensions::ToString(scene));
        // The credits have no "CS" in front but count as a cutscene, hence the second test.
        if (name.empty() || !(name.starts_with("CS") || SceneNameExtensions::IsCutscene(scene))) continue;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(_root / "scenes" / (name + ".json"), ec))
            problems.push_back("scenes/" + name + ".json: the cutscene " + name + " has no scene layout");
        // The launch event is made from the scene's name: CS002_Jail needs a transition on
        // "start-cutscene-CS002_Jail". Without a graph this is skipped, as its absence has been
        // told once and would otherwise be repeated for each cutscene.
        if (graph && !handled.contains("start-cutscene-" + name))
            problems.push_back("fsm/Root.json: no transition answers \"start-cutscene-" + name +
                               "\", so the cutscene " + name + " never loads");
    }
    return problems;
}

std::vector<std::string> ContentCheck::CheckFolder(const std::filesystem::path& _root,
                                                   std::vector<std::string>* _warnings) {
    // Runs the whole check on a content folder. It sets the content root to that folder and does
    // not set it back, so a caller that goes on to use other content has to choose its root again.
    std::vector<std::string> problems;
    std::shared_ptr<Configuration> configuration;
    {
        // This log must be gone before Run builds its own, because the end of a CheckLog stops the
        // keeping altogether. The braces around the loading see to that.
        CheckLog log;
        // Assets that are already loaded are dropped before the root changes, or files from the
        // former folder could be taken for those of the new one.
        Engine::Assets::Reset();
        Engine::ContentPaths::SetRoot(_root);
        configuration = ConfigurationLoader::Load("Configuration", &problems);
        // What the loader logged and did not hand back (a filter text that does not parse); a
        // missing asset is told as the file that could not be read.
        for (std::string& logged : log.TakeFaults()) {
            if (logged.starts_with("Missing asset ")) continue;
            // The loader may both log a fault and hand it back. A logged text that is found inside
            // a problem already listed is not added again.
            if (std::none_of(problems.begin(), problems.end(), [&logged](const std::string& _problem) {
                    return _problem.find(logged) != std::string::npos;
                }))
                problems.push_back(std::move(logged));
        }
    }
    // Without a configuration the checks that need one are left out, while those that read files
    // go on below. CheckSounds is given null in that case and does without the weapons and
    // squadrons.
    if (configuration != nullptr) {
        for (std::string& problem : Run(*configuration)) problems.push_back(std::move(problem));
        // Null means that the caller does not want the warnings, and they are then not worked out.
        if (_warnings != nullptr) {
            for (std::string& warning : Warnings(*configuration)) _warnings->push_back(std::move(warning));
        }
    }
    for (std::string& problem : CheckLayouts(_root)) problems.push_back(std::move(problem));
    for (std::string& problem : CheckCutscenes(_root)) problems.push_back(std::move(problem));
    for (std::string& problem : CheckSounds(_root, configuration.get()))
        problems.push_back(std::move(problem));
    return problems;
}

std::vector<std::string> ContentCheck::CheckSounds(const std::filesystem::path& _root,
                                                   const Configuration* _configuration) {
    // Compares three things: the moments at which the code asks for a sound, the links from
    // moments to events, and the table of sounds with its files. The links are read from the
    // content root, so the root is set and the links are reset before they are fetched.
    std::vector<std::string> problems;
    CheckLog log;
    Engine::ContentPaths::SetRoot(_root);
    Tools::Audio::WwiseEventLinks::Reset();
    const Tools::Audio::WwiseEventLinks& links = Tools::Audio::WwiseEventLinks::EventLinks();
    const std::filesystem::path tableFile = Engine::ContentPaths::Resolve(Engine::SoundTable::resourcePath);
    const Engine::SoundTable table = Engine::SoundTable::Load(tableFile, problems);
    // The moments the code fires: every named link, the options' volume previews, the hits on a
    // battleship's shield and armour, and each weapon's and squadron's contexts.
    std::vector<std::string> moments = Tools::Audio::SoundLinkCheck::NamedMoments();
    for (std::string& preview : UI::VolumePreview::Moments()) moments.push_back(std::move(preview));
    for (std::string& hit : PlayerStatus::BattleshipLife::HitSoundMoments())
        moments.push_back(std::move(hit));
    const auto holderKeys = [&moments](const Tools::Audio::IWwiseEventHolder& _holder) {
        for (const std::string& context : _holder.WwiseContexts()) {
            // A context for which no key comes back is skipped and adds no moment.
            if (auto key = Tools::Audio::WwiseEventLinks::GetContextualKey(_holder, context))
                moments.push_back(std::move(*key));
        }
    };
    if (_configuration != nullptr) {
        const Definitions& definitions = _configuration->GameDefinitions();
        if (const auto* weapons = definitions.BattleshipWeapons()) {
            for (const auto& weapon : weapons->Entries())
                if (weapon != nullptr) holderKeys(*weapon);
        }
        if (const auto* squadrons = definitions.Squadrons()) {
            for (const auto& squadron : squadrons->Entries())
                if (squadron != nullptr) holderKeys(*squadron);
        }
    }
    // Several weapons and squadrons can give the same moment. Sorting brings equal ones together,
    // which unique needs because it removes just neighbours, so each moment is checked once.
    std::sort(moments.begin(), moments.end());
    moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
    for (std::string& problem :
         Tools::Audio::SoundLinkCheck::Check(links, table, tableFile.parent_path(), moments))
        problems.push_back(std::move(problem));
    for (std::string& problem : Tools::Audio::SoundLoudnessCheck::Check(table, tableFile.parent_path()))
        problems.push_back(std::move(problem));
    // Taken last, so that what the links, the table and both checks logged is all included.
    // Warnings are left out.
    for (std::string& logged : log.TakeFaults()) problems.push_back(std::move(logged));
    // The game reads the table afresh from wherever its content is next.
    Tools::Audio::WwiseEventLinks::Reset();
    return problems;
}

}  // namespace Velmora::PlayerStatus
