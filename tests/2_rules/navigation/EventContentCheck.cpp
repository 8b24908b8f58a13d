/*
 * Rebuilds the filters points of interest draw events with and compares them with the events a
 * configuration holds, giving back a list of problems as text. Data flows one way: situations
 * become filter texts, texts become sets of kept ids, and an id in none of those sets marks an
 * event that cannot be drawn. After that, each event is checked alone for the scenery it names and
 * the hull its dialog can take. The checks share one problem list, a cache of filter results and a
 * log capture, and what was logged on the way joins the list at the end.
 */
#include "2_rules/navigation/EventContentCheck.h"

#include "2_rules/navigation/NavigationTestSupport.h"
#include "support/LogCapture.h"

#include "1_foundation/definitions/DialogDatabase.h"
#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/definitions/EventsConfiguration.h"
#include "1_foundation/definitions/OutcomeDatabase.h"
#include "1_foundation/definitions/OutcomeDefinition.h"
#include "1_foundation/definitions/PrefabDatabase.h"
#include "1_foundation/definitions/StoryConfiguration.h"
#include "1_foundation/definitions/TagFilterDatabase.h"
#include "1_foundation/definitions/TagFilterDefinition.h"
#include "1_foundation/tools/TagFilter.h"
#include "2_rules/events/DialogModel.h"

#include <map>
#include <set>

namespace Velmora::Navigation::TestSupport {
namespace {

// Filters are built per category, so one missing here leaves its filters unchecked and can make
// events that only it draws look unreachable.
constexpr POICategory CATEGORIES[] = {POICategory::Sun, POICategory::Planet, POICategory::Station,
                                      POICategory::Beacon};
// Draws of the anomaly kind and faction tried per situation; the rarest pair comes up about once
// in 300 draws.
constexpr int THREAT_DRAWS = 3000;

// The situation of a pick: the point of interest's flags and the player's state.
struct Situation {
    // Stands for all the restrictions at once: only the two extremes are tried, not the mixtures
    // between them.
    bool narrowest = false;  // a shop, a forge, the last sector, one hull part left, never died, chapter 1
    bool invisibility = false;
};

// Meant for a single Run: the cache, the failing filters and the problems only grow, so a second
// call would report the first one's findings again.
class Checker {
public:
    explicit Checker(const Configuration& _configuration)
        : configuration(_configuration), definitions(_configuration.GameDefinitions()) {}

    // The null check has to come first, since Kept reads the events without asking again. The
    // picking runs over the whole database, while scenery and hull loss are looked at event by
    // event.
    std::vector<std::string> Run() {
        const Events::EventDatabase* events = definitions.Events();
        if (events == nullptr) return {"no Events database"};
        CheckNamedFilters();
        CheckPicking(*events);
        for (std::size_t i = 0; i < events->Entries().size(); ++i) {
            // A null entry is passed over but still counted, so the index in a problem remains the
            // position in Entries().
            if (events->Entries()[i] == nullptr) continue;
            const Events::EventDefinition& event = *events->Entries()[i];
            CheckScenery(event, i);
            CheckHullLoss(event, i);
        }
        // Taken after all the checks, so a message logged while filters were built or applied
        // counts as a problem even when the checks themselves found nothing.
        std::vector<std::string> logged = log.TakeAsserts();
        for (std::string& line : log.TakeErrors()) logged.push_back(std::move(line));
        for (const std::string& message : logged) problems.push_back("logged while checking: " + message);
        return problems;
    }

private:
    // The tests compare these texts whole, so the wording is part of the contract. The position
    // points at the tags for hull loss too, because what is missing there is a tag.
    void Problem(const Events::EventDefinition& _event, std::size_t _index, const std::string& _what) {
        problems.push_back(_event.AssetName() + ": entries[" + std::to_string(_index) +
                           "].tags: " + _event.Id() + ": " + _what);
    }

    // The ids of the events a filter text keeps (with a positive weight), worked out once per text.
    const std::set<std::string>& Kept(const std::string& _filter) {
        // try_emplace adds an empty set for a new text, which is then filled in place; a known
        // text returns at once. The reference handed out stays valid while later texts are added,
        // because a std::map does not move its elements.
        auto [found, added] = kept.try_emplace(_filter);
        if (!added) return found->second;
        const auto filter = Tools::TagFilter::FromString(_filter);
        const auto& entries = definitions.Events()->Entries();
        std::vector<float> weights;
        filter->Filter(entries, &weights);
        // Reads one weight per entry at the same index, so it relies on Filter leaving the weights
        // as long as the entries.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (weights[i] > 0.0f) found->second.insert(entries[i]->Id());
        }
        return found->second;
    }

    // The named filters the picking builds on exist and are meant for events.
    void CheckNamedFilters() {
        // Built texts refer to such filters by name, as in "@event-boss && faction=pirate". A new
        // name used by the picking belongs in this list as well.
        for (const char* id : {"event-normal", "event-normal-interactive-poi", "event-visible-pragmah",
                               "event-phalanx-system", "event-boss", "event-suspicious", "event-hostile"}) {
            const Tools::TagFilterDatabase* filters = definitions.TagFilters();
            // Without a TagFilters database each of the seven names is reported as missing.
            if (filters == nullptr || !filters->IdExists(id)) {
                problems.push_back("definitions/TagFilters.json: the event picking needs the filter '" +
                                   std::string(id) + "'");
            } else if (filters->Item(id)->DatabaseType() != DatabaseType::Events) {
                problems.push_back(filters->Item(id)->AssetName() + ": " + id +
                                   ": the filter is meant for events");
            }
        }
    }

    // Every filter a point of interest builds, for every faction a run makes the main one, in the
    // widest and the narrowest situation, with and without the invisibility event due.
    void CheckPicking(const Events::EventDatabase& _events) {
        // The first five chapters are asked for sector 1 only, which takes one ruler per chapter
        // for granted; chapter 6 is asked for each of its four sectors. The set checks a faction
        // that rules several places once.
        std::set<FactionName> mainFactions;
        for (int chapter = 1; chapter <= 5; ++chapter)
            mainFactions.insert(Configuration::GetMainFaction(chapter, 1));
        for (int sector = 1; sector <= 4; ++sector)
            mainFactions.insert(Configuration::GetMainFaction(6, sector));
        std::set<std::string> reachable;
        for (const FactionName main : mainFactions) {
            for (const POICategory category : CATEGORIES) {
                for (const bool narrowest : {false, true}) {
                    for (const bool invisibility : {false, true}) {
                        // Four categories, two widths and two invisibility states make 16 calls
                        // for each main faction.
                        for (const std::string& filter : Filters(main, category, {narrowest, invisibility})) {
                            const auto& found = Kept(filter);
                            reachable.insert(found.begin(), found.end());
                            // Collected in a set first, so a text that several situations build is
                            // reported once.
                            if (found.empty()) failing.insert(filter);
                        }
                    }
                }
            }
        }
        for (const std::string& filter : failing) {
            problems.push_back(
                "definitions/Events.json: no event fits the filter a point of interest builds: " + filter);
        }
        // These ids serve twice: each has to exist in the database, and the events they name are
        // excused below from being kept by a filter.
        std::set<std::string> named(configuration.EventsConfiguration().FirstAnomalies().begin(),
                                    configuration.EventsConfiguration().FirstAnomalies().end());
        named.insert(configuration.EventsConfiguration().ForcedCryopod());
        const StoryConfiguration& story = configuration.StoryConfiguration();
        named.insert(
            {story.ZavozadStartEventId(), story.PhalanxStartEventId(), story.LastStoryPremiseEventId()});
        for (const auto& item : story.StoryEvents()) named.insert(item.FirstEventDefinitionId());
        // An id the configuration names is drawn as it stands: it has to be an event of the database.
        for (const std::string& id : named) {
            // An empty id names no event and is skipped.
            if (!id.empty() && !_events.IdExists(id))
                problems.push_back("Configuration.json names the event \"" + id +
                                   "\", which definitions/Events.json lacks");
        }
        for (std::size_t i = 0; i < _events.Entries().size(); ++i) {
            if (_events.Entries()[i] == nullptr) continue;
            const Events::EventDefinition& event = *_events.Entries()[i];
            // A quest is placed by the run's quest list, not drawn by a point's filter.
            if (event.HasStoryTag() || event.IsQuest() || named.contains(event.Id()) ||
                reachable.contains(event.Id()))
                continue;
            // Reachability goes by id, over the filters of all factions and situations together:
            // one filter that keeps the event is enough.
            Problem(event, i, "no filter a point of interest builds keeps the event");
        }
    }

    // The context has to live until the last filter is built, as the picking reads the run's state
    // from it. Equal texts collapse in the returned set, so thousands of draws cost the caller
    // only one check per distinct text.
    std::set<std::string> Filters(FactionName _main, POICategory _category, Situation _situation) {
        FakeNavigationContext context;
        context.mainFaction = _main;
        context.lastHullPart = _situation.narrowest ? 0 : 5;
        context.hasDied = !_situation.narrowest;
        context.profileChapter = _situation.narrowest ? 1 : configuration.LastChapterNumberForAllPlayMode();
        // Negative and police anomalies are due.
        context.eventsSinceNegative = 1000;
        context.anomaliesSinceNegative = 1000;
        context.invisibility = _situation.invisibility;
        // Changes together with the flag above: the invisibility event is due when it is wanted
        // and no eligible point is left before it.
        context.eligibleBeforeInvisibility = _situation.invisibility ? 0 : 1;
        const bool narrow = _situation.narrowest;
        std::set<std::string> filters;
        // A fresh randomizer per call makes the text depend on the arguments and the context
        // alone, so a finding repeats from run to run. The width flag stands in for the shop, the
        // forge and the last sector together.
        const auto build = [&](EventType _type, int _seed, bool _zavozad, bool _phalanx) {
            Tools::SeededRandomizer randomizer(_seed);
            filters.insert(POI::BuildEventFilter(_type, _category, narrow, narrow, narrow, _main, false,
                                                 false, false, _type != EventType::Boss, randomizer, _zavozad,
                                                 _phalanx));
        };
        // Normal events are built plain, then with each of the two special flags alone. These and
        // the other types outside the threat draws use seed 0 only, so a random choice added to
        // them would be tried just once.
        build(EventType::Normal, 0, false, false);
        build(EventType::Normal, 0, true, false);
        build(EventType::Normal, 0, false, true);
        for (const EventType type : {EventType::Suspicious, EventType::Hostile}) build(type, 0, false, false);
        // Every exit whose sector's main faction this is plays a boss event.
        for (int chapter = 1; chapter <= 6; ++chapter) {
            for (int sector = 1; sector <= (chapter == 6 ? 4 : 3); ++sector) {
                if (Configuration::GetMainFaction(chapter, sector) != _main) continue;
                // Chapter and sector reach the boss filter through the context, not as arguments,
                // so they must be set before the build. Of the 19 exits (five chapters of three
                // sectors and one of four), only those ruled by this faction get here.
                context.chapter = chapter;
                context.sector = sector;
                build(EventType::Boss, 0, false, false);
            }
        }
        // At one hit in about 300 draws, 3000 seeds give the rarest pair about ten. The seeds are
        // fixed, so the same pairs come up each time.
        for (int seed = 0; seed < THREAT_DRAWS; ++seed) build(EventType::PotentialThreat, seed, false, false);
        return filters;
    }

    // The foreground template, the middle-ground filter and its template, the background filter.
    void CheckScenery(const Events::EventDefinition& _event, std::size_t _index) {
        // The special values are compared with the raw text; only an ordinary value is cleaned
        // before it becomes a prefab id.
        const std::string foreground = _event.RawForegroundContext();
        if (!foreground.empty() && foreground != Events::EventDatabase::TAG_VALUE_FOREGROUND_NOTHING &&
            foreground != Events::EventDatabase::TAG_VALUE_FOREGROUND_HIDDEN) {
            std::vector<std::string> values;
            // Stands for a group of battleships, so each member needs its own template and one
            // event can raise several problems here.
            if (foreground == Events::EventDatabase::TAG_VALUE_FOREGROUND_BATTLESHIP_ANY) {
                for (std::string_view value : Events::EventDatabase::TAG_VALUES_FOREGROUND_BATTLESHIP_ANY)
                    values.emplace_back(value);
            } else {
                values.push_back(_event.CleanedForegroundContext());
            }
            for (const std::string& value : values) {
                const std::string id = Events::EventDefinition::ForegroundTagValueToPrefabId(value);
                if (definitions.Prefabs() == nullptr || !definitions.Prefabs()->IdExists(id)) {
                    Problem(_event, _index, "no Prefabs definition '" + id + "'");
                }
            }
        }
        const auto middleground =
            _event.GetTagValue(Tools::Tag(std::string(Events::EventDatabase::TAG_MIDDLEGROUND)));
        if (middleground && !middleground->empty() &&
            *middleground != Events::EventDatabase::TAG_VALUE_MIDDLEGROUND_NOTHING &&
            *middleground != Events::EventDatabase::TAG_VALUE_MIDDLEGROUND_HIDDEN) {
            // Unlike the foreground, this value leads to a filter over prefabs, which must exist
            // and also keep at least one of them.
            const std::string id = Events::EventDefinition::MiddlegroundTagValueToFilterId(*middleground);
            const TagFilterDefinition* filter = NamedFilter(id);
            if (filter == nullptr) {
                Problem(_event, _index, "no TagFilters definition '" + id + "'");
            } else if (definitions.Prefabs() != nullptr) {
                std::vector<std::string> prefabs;
                definitions.Prefabs()->FillWithDefinitionIdsFromFilter(prefabs, *filter->Filter());
                if (prefabs.empty())
                    Problem(_event, _index, "the filter '" + id + "' keeps no Prefabs definition");
            }
        }
        const auto background =
            _event.GetTagValue(Tools::Tag(std::string(Events::EventDatabase::TAG_BACKGROUND)));
        if (background && !background->empty() &&
            *background != Events::EventDatabase::TAG_VALUE_BACKGROUND_NOTHING) {
            // Only the filter's existence is checked for a background, not what it keeps.
            const std::string id = Events::EventDefinition::BackgroundTagValueToFilterId(*background);
            if (NamedFilter(id) == nullptr) Problem(_event, _index, "no TagFilters definition '" + id + "'");
        }
    }

    // Null means either no database or no such id. CheckScenery reports that, while OutcomeIds
    // takes it as giving no outcomes.
    const TagFilterDefinition* NamedFilter(const std::string& _id) const {
        const Tools::TagFilterDatabase* filters = definitions.TagFilters();
        return filters != nullptr && filters->IdExists(_id) ? filters->Item(_id) : nullptr;
    }

    // An outcome the event's dialog can give that takes hull needs the event to say so, or the
    // picking offers it to a player it may kill.
    void CheckHullLoss(const Events::EventDefinition& _event, std::size_t _index) {
        // Follows the event to its dialog, the dialog's end triggers to outcome ids, and each
        // outcome to its hull changes. An event without a dialog has nothing to check.
        const Dialogs::DialogDefinition* dialog =
            Dialogs::DialogDatabase::GetRealDialog(_event.DialogLocalizerId(), "check");
        if (dialog == nullptr) return;
        std::set<std::string> outcomes;
        const auto collect = [&](const std::vector<Dialogs::DialogTrigger>& _triggers) {
            for (const Dialogs::DialogTrigger& trigger : _triggers) {
                if (trigger.TriggerType() == Dialogs::DialogTriggerType::Outcome)
                    OutcomeIds(trigger.TriggerData(), outcomes);
            }
        };
        // Outcomes can hang on an entry itself or on one of its choices, so both are collected;
        // the set checks an outcome given in several places once.
        for (const Dialogs::DialogEntry& entry : dialog->Entries()) {
            collect(entry.EndTriggers());
            for (const Dialogs::DialogChoiceEntry& choice : entry.ChoiceEntries())
                collect(choice.EndTriggers());
        }
        for (const std::string& id : outcomes) {
            const Outcomes::OutcomeDefinition* outcome =
                definitions.Outcomes() != nullptr && definitions.Outcomes()->IdExists(id)
                    ? definitions.Outcomes()->Item(id)
                    : nullptr;
            // An unknown outcome id is passed over here, not reported.
            if (outcome == nullptr) continue;
            int loss = 0;
            // Min is the worst case of a change, and losses are negative: a Min of -2 gives a loss
            // of 2, while a change that cannot go below zero leaves it at 0. The largest single
            // item counts.
            for (const auto& generator : outcome->OutcomeItems()) {
                if (generator.Type() == Outcomes::OutcomeItemType::HullChange)
                    loss = std::max(loss, -generator.Min());
            }
            if (loss <= 0) continue;
            // One hull is "s", two is "m", three or more is "l". The tag must match the size
            // exactly: for a loss of 2, lose-hull-s does not count. Either of the two tag forms
            // will do.
            const std::string size = loss == 1 ? "s" : loss == 2 ? "m" : "l";
            if (!_event.HasTag(Tools::Tag("outcome-id=lose-hull-" + size)) &&
                !_event.HasTag(Tools::Tag("condition=resources-lose-hull-" + size))) {
                Problem(_event, _index,
                        "its dialog can give '" + id + "', which takes " + std::to_string(loss) +
                            " hull, without the tag outcome-id=lose-hull-" + size);
            }
        }
    }

    // The outcome ids of an outcome trigger: ids joined with "&", or "@" and a filter over outcomes.
    void OutcomeIds(const std::string& _data, std::set<std::string>& _ids) {
        if (_data.starts_with('@')) {
            const TagFilterDefinition* filter = NamedFilter(_data.substr(1));
            if (filter == nullptr || definitions.Outcomes() == nullptr) return;
            std::vector<std::string> ids;
            definitions.Outcomes()->FillWithDefinitionIdsFromFilter(ids, *filter->Filter());
            _ids.insert(ids.begin(), ids.end());
            return;
        }
        // Splits at each "&" and drops the spaces: "a & b" gives "a" from the first part and "b"
        // from the rest. After a trailing "&" the start equals the length, where substr still
        // yields an empty text, which is ignored.
        std::size_t start = 0;
        while (start <= _data.size()) {
            const std::size_t at = _data.find('&', start);
            std::string id = _data.substr(start, at == std::string::npos ? std::string::npos : at - start);
            std::erase(id, ' ');
            // The condition keyword can stand among the ids but is not an outcome, so it is left
            // out.
            if (!id.empty() && id != Dialogs::DialogModel::OUTCOME_CONDITION_KEYWORD) _ids.insert(id);
            if (at == std::string::npos) break;
            start = at + 1;
        }
    }

    // Held by reference, so the configuration has to outlive the checker.
    const Configuration& configuration;
    const Definitions& definitions;
    // Captures from the checker's construction on, so it is in place before the first filter is
    // read.
    Velmora::TestSupport::LogCapture log;
    // Filter text to the ids it keeps. Entries are not refreshed, so the events must not change
    // while the checker lives.
    std::map<std::string, std::set<std::string>> kept;
    std::set<std::string> failing;
    std::vector<std::string> problems;
};

}  // namespace

// Each call makes a new checker, so no cached result survives when the events are replaced between
// two calls, as the tests do.
std::vector<std::string> EventContentCheck::Run(const Configuration& _configuration) {
    return Checker(_configuration).Run();
}

}  // namespace Velmora::Navigation::TestSupport
