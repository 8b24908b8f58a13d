/*
 * Writes played sector maps to JSON, reads them back and compares the result with the map that was
 * saved. Write and Read are the two halves of the trip; Read returns null with a reason in its
 * error text when a document is refused. Further tests damage a saved document in one place and
 * expect either that refusal or a repaired value. The language tests change the language between
 * making, saving and reading, to show that stored names stay as they were while displayed names
 * follow the language in use.
 */
#include "2_rules/navigation/NavigationTestSupport.h"

#include "1_foundation/definitions/NameGenerator.h"
#include "1_foundation/definitions/SystemAmbianceDefinition.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/navigation/NavigationModel.h"
#include "2_rules/save/SerializableRunStateLoader.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace Velmora::Navigation {
namespace {

using Serialization::Navigation::SerializableNavigationModel;
using TestSupport::NavigationGame;

// The same size as NavigationGame::Generate uses. Positions are saved as fractions of the map, so
// they come back in place only when both sizes agree.
constexpr Engine::Vector2 SIZE(16.0f, 9.0f);

// The model first becomes a plain record, and the record becomes JSON. Nothing touches the disk,
// so a test can alter the document before reading it.
Engine::Json Write(const NavigationModel& _model) {
    return Engine::JsonRecord::ToJson(_model.ToSerializableData());
}

// Reads the map back as a run document's loader does: a fault in its structure, or any value
// the loader reports, fails the document.
std::unique_ptr<NavigationModel> Read(const Engine::Json& _json, std::string& _error) {
    // Faults reach the caller by three ways: an exception from the loader, values the loader noted
    // while carrying on, and the model's own refusal. Each ends as null, with the reason in
    // _error.
    Serialization::SerializableRunStateLoader loader;
    SerializableNavigationModel record;
    try {
        record = loader.LoadSerializableNavigationModel(&_json);
    } catch (const Core::SaveReadError& e) {
        _error = e.what();
        return nullptr;
    }
    // A value that cannot be read does not throw, so the record may look complete here. Without
    // this check a model would be built from it.
    if (loader.HasErrors()) {
        _error = loader.LoggedErrors().front().message;
        return nullptr;
    }
    return NavigationModel::CreateFromData(record, SIZE, false, _error);
}

class NavigationSaveTest : public ::testing::Test {
protected:
    // A sector played a little: turns, a visit, an event placed and done, a shop made.
    std::unique_ptr<NavigationModel> PlayedModel() {
        // The result has to hold as many kinds of saved state as possible, because the round trip
        // can only show the loss of something that was there.
        auto model = std::make_unique<NavigationModel>(game.Generate(42));
        NavigationSystem* system = model->Graph().BasePaths()[0][0];
        // The field is set directly to start at the root, which marks nothing. ChangeCurrentSystem
        // then moves the player on and marks the new system visited.
        game.context.currentSystem = model->Graph().RootSystem();
        game.context.ChangeCurrentSystem(system);
        // Four turns go one past the third, in which the root turns hostile, so the alert has
        // already begun to matter when the map is saved.
        for (int turn = 0; turn < 4; ++turn) {
            if (model->HostileAlertWillBeHere())
                model->Graph().RootSystem()->PrepareAlertLevelIncrease(NavigationAlertLevel::Hostile);
            model->NextTurn(system);
        }
        for (const auto& poi : system->PointsOfInterest()) {
            poi->visited = true;
            poi->RefreshEvent(false);
            // Called for its effect: asking for the shop is what makes it, and the result is
            // dropped.
            poi->GetShop();
        }
        // Only the last point's event is marked as done, so the document holds finished and
        // unfinished points side by side.
        system->PointsOfInterest().back()->EventProcessed();
        return model;
    }

    NavigationGame game;
};

TEST_F(NavigationSaveTest, ModelRoundTripsLosslessly) {
    const auto model = PlayedModel();
    const Engine::Json saved = Write(*model);
    std::string error;
    Velmora::TestSupport::LogCapture log;
    const auto restored = Read(saved, error);
    ASSERT_NE(restored, nullptr) << error;
    // GoogleTest evaluates the streamed text only when the check fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(log.asserts.empty()) << log.asserts.front();
    // Equal documents prove that whatever is written survives the trip. They cannot show a value
    // that is never written, so the loop below also compares the live systems.
    EXPECT_EQ(Write(*restored), saved);
    EXPECT_EQ(restored->CurrentTurn(), 4);
    const NavigationGraph& graph = restored->Graph();
    ASSERT_EQ(graph.SystemCount(), model->Graph().SystemCount());
    // Systems are matched by index. Saved links name their ends by index too, so the order must
    // survive the trip.
    for (int i = 0; i < graph.SystemCount(); ++i) {
        const NavigationSystem& before = *model->Graph().GetSystemByIndex(i);
        const NavigationSystem& after = *graph.GetSystemByIndex(i);
        EXPECT_EQ(after.Name(), before.Name());
        EXPECT_EQ(after.AlertLevel(), before.AlertLevel());
        EXPECT_EQ(after.ConnectedSystemsCount(), before.ConnectedSystemsCount());
        // The last system comes back in column 6 whatever column it had before; the others keep
        // theirs.
        EXPECT_EQ(after.MapGridX(), i == graph.SystemCount() - 1 ? 6 : before.MapGridX());
        EXPECT_EQ(after.MapGridY(), before.MapGridY());
        EXPECT_EQ(after.POICount(), before.POICount());
    }
    // No link is unbreakable after a reload.
    EXPECT_EQ(graph.CountStrictlyDifferentRoutes(), 0);
    EXPECT_EQ(graph.OmniForgeSystemIndices(), model->Graph().OmniForgeSystemIndices());
    // A forge picks from its point's seed, before and after the reload alike.
    int forges = 0;
    for (int i = 0; i < graph.SystemCount(); ++i) {
        const POI* before = model->Graph().GetSystemByIndex(i)->OmniForgePOI();
        const POI* after = graph.GetSystemByIndex(i)->OmniForgePOI();
        // Both maps must have a forge at this index or neither. The check is fatal because the
        // lines below dereference both pointers.
        ASSERT_EQ(after != nullptr, before != nullptr);
        if (before == nullptr) continue;
        ++forges;
        EXPECT_EQ(before->Forge()->Seed(), before->Randomizer().Seed());
        EXPECT_EQ(after->Forge()->Seed(), before->Forge()->Seed());
    }
    // Without a single forge the loop would have compared nothing and still passed.
    EXPECT_GE(forges, 1);
    // Each link once, the smaller index first.
    for (const auto& link : saved["graph"]["systemConnections"])
        EXPECT_LT(link["fromSystem"].get<int>(), link["toSystem"].get<int>());
}

TEST_F(NavigationSaveTest, RestoredPointsRelayTheirThreatChanges) {
    const auto model = PlayedModel();
    std::string error;
    const auto restored = Read(Write(*model), error);
    ASSERT_NE(restored, nullptr) << error;
    // Taken from the restored map: the relay from a point to its system is not data in the
    // document and has to be set up again while reading.
    NavigationSystem* system = restored->Graph().BasePaths()[1][1];
    int changes = 0;
    auto subscription = system->OnThreatCountChanged.Subscribe([&changes](NavigationSystem*) { ++changes; });
    // Setting the opposite of the present value makes sure there is a change to announce, whatever
    // was saved.
    system->PointsOfInterest()[1]->SetPotentialThreat(!system->PointsOfInterest()[1]->HasPotentialThreat());
    EXPECT_EQ(changes, 1);
}

// Each case makes one fault in an otherwise good document, so a refusal can be traced to that
// fault.
TEST_F(NavigationSaveTest, BrokenDocumentsAreRejectedAsCorrupt) {
    const auto model = PlayedModel();
    const Engine::Json saved = Write(*model);
    struct Case {
        const char* name;
        // Edits a copy of the saved document in place.
        std::function<void(Engine::Json&)> damage;
        // What the loader logs of a value it cannot read: the field, then the fault.
        std::vector<const char*> logged = {};
    };
    const std::vector<Case> cases = {
        {"link past the last system",
         [](Engine::Json& _j) { _j["graph"]["systemConnections"][0]["toSystem"] = 99; }},
        {"negative link index",
         [](Engine::Json& _j) { _j["graph"]["systemConnections"][1]["fromSystem"] = -1; }},
        {"link to itself",
         [](Engine::Json& _j) {
             // Both ends get the same index, which is in range, so only a check for links from a
             // system to itself can refuse it.
             _j["graph"]["systemConnections"][2]["toSystem"] =
                 _j["graph"]["systemConnections"][2]["fromSystem"];
         }},
        {"one system",
         [](Engine::Json& _j) { _j["graph"]["systems"] = Engine::Json::array({_j["graph"]["systems"][0]}); }},
        {"no system", [](Engine::Json& _j) { _j["graph"]["systems"] = Engine::Json::array(); }},
        {"more systems than generation makes",
         [](Engine::Json& _j) {
             Engine::Json& systems = _j["graph"]["systems"];
             // Stops with exactly one system more than the maximum. The copies go in at position
             // 1, so the first and last systems keep their places at the ends, and existing link
             // indices stay in range because the list only grows.
             while (static_cast<int>(systems.size()) <= NavigationGraph::MaxGeneratedSystemCount())
                 systems.insert(systems.begin() + 1, systems[1]);
         }},
        {"unknown category",
         [](Engine::Json& _j) { _j["graph"]["systems"][2]["pointsOfInterest"][1]["category"] = 9; }},
        {"ambiance index too high",
         [](Engine::Json& _j) {
             // Refused here because the system's ambiance is known. The same index is clamped
             // instead when the ambiance had to be substituted, as a later test shows.
             _j["graph"]["systems"][3]["pointsOfInterest"][0]["stellarAmbianceDefinitionIndex"] = 40;
         }},
        {"ambiance index below -1",
         [](Engine::Json& _j) {
             _j["graph"]["systems"][3]["pointsOfInterest"][1]["stellarAmbianceDefinitionIndex"] = -3;
         }},
        {"system without points",
         [](Engine::Json& _j) { _j["graph"]["systems"][4]["pointsOfInterest"] = Engine::Json::array(); }},
        {"unknown alert level", [](Engine::Json& _j) { _j["graph"]["systems"][4]["alertLevel"] = 5; }},
        {"wrong kind of value",
         [](Engine::Json& _j) { _j["graph"]["systems"][1]["name"] = 12; },
         {"Save error: name", "expected string, found number"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A fresh copy for each case, so the damage of one does not reach the next.
        Engine::Json damaged = saved;
        test.damage(damaged);
        std::string error;
        Velmora::TestSupport::LogCapture log;
        // Expected lines have to be registered before Read logs them. Cases with an empty list
        // report their fault through the error text alone.
        for (const char* line : test.logged) log.Expect(line);
        EXPECT_EQ(Read(damaged, error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

// The entry and exit labels are drawn in the language of the moment: a map made in English, whose
// saved names hold English texts, shows French labels once the language is French, before and
// after a reload.
TEST_F(NavigationSaveTest, EntryAndExitLabelsFollowTheLanguageAfterAReload) {
    using Tools::Internationalization::i18n;
    struct Case {
        int sector;
        bool lastSector;
        const char* entry;
        const char* exit;
    };
    const Case cases[] = {
        {1, false, "Départ", "Sortie"},
        {3, true, "Entrée", "Porte finale"},
    };
    // The language is shared by the whole process. A destructor puts it back even when a fatal
    // check leaves the test early.
    struct LanguageBack {
        ~LanguageBack() { i18n::Reset(); }
    } languageBack;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sector);
        // The sector values must be in the context before the map is generated, as the labels
        // depend on them: sector 1 gives one pair of texts and the last sector another.
        game.context.sector = c.sector;
        game.context.lastSector = c.lastSector;
        i18n::SetLang("en");
        const auto model = std::make_unique<NavigationModel>(game.Generate(42));
        const std::string englishEntry = model->Graph().RootSystem()->Name();
        const std::string englishExit = model->Graph().EndSystem()->Name();
        EXPECT_EQ(model->Graph().RootSystem()->VisibleName(), englishEntry);
        // Saved while the language is still English, so the document holds the English names.
        const Engine::Json saved = Write(*model);

        // From here the same live model has to answer in French, without being generated again.
        i18n::SetLang("fr");
        EXPECT_EQ(model->Graph().RootSystem()->VisibleName(), c.entry);
        EXPECT_EQ(model->Graph().EndSystem()->VisibleName(), c.exit);
        {
            std::string error;
            const auto restored = Read(saved, error);
            ASSERT_NE(restored, nullptr) << error;
            EXPECT_EQ(restored->Graph().RootSystem()->VisibleName(), c.entry);
            EXPECT_EQ(restored->Graph().EndSystem()->VisibleName(), c.exit);
            // The saved names are kept as they were written.
            EXPECT_EQ(restored->Graph().RootSystem()->Name(), englishEntry);
            EXPECT_EQ(restored->Graph().EndSystem()->Name(), englishExit);
        }
    }
}

// The generated names of systems, suns, planets, stations and beacons are saved as they were
// made, in the language of that moment; they are shown in the language in use. A map made in one language,
// saved, and read back in another shows the names a map made in that other language has, and writes the same
// document again.
TEST_F(NavigationSaveTest, GeneratedNamesShowInTheLanguageInUseWhicheverTheyWereMadeIn) {
    using Tools::Internationalization::i18n;
    // Restores the shared language on each way out of the test, including a fatal check inside the
    // loop.
    struct LanguageBack {
        ~LanguageBack() { i18n::Reset(); }
    } languageBack;
    const auto generated = [this](const char* _language) {
        // The language has to be set before generation, since names are made in it. With the name
        // cycles reset and the seed fixed, two maps differ in the language of their names, and
        // entries at the same place in the two lists can be compared.
        i18n::SetLang(_language);
        Tools::NameGenerator::ResetNamesGeneration();
        return std::make_unique<NavigationModel>(game.Generate(42));
    };
    // Every system's and point's name, in the map's order, as made or as shown.
    const auto names = [](const NavigationModel& _model, bool _shown) {
        std::vector<std::string> all;
        for (int i = 0; i < _model.Graph().SystemCount(); ++i) {
            const NavigationSystem& system = *_model.Graph().GetSystemByIndex(i);
            // Systems of other types, such as the entry and the exit, have labels that the test
            // above covers. Their own names are left out here, but their points still count.
            if (system.Type() == SystemType::Normal)
                all.push_back(_shown ? system.NameInLanguage() : system.Name());
            for (const auto& poi : system.PointsOfInterest())
                all.push_back(_shown ? poi->NameInLanguage() : poi->Name());
        }
        return all;
    };
    struct Case {
        const char* made;
        const char* shown;
    };
    for (const Case c :
         {Case{"EN", "FR"}, Case{"FR", "EN"}, Case{"EN", "ZH"}, Case{"DE", "RU"}, Case{"JA", "ES"}}) {
        SCOPED_TRACE(std::string(c.made) + " shown in " + c.shown);
        // The map in the target language is made first because generating leaves its language set.
        // The second map is then both made and saved in the source language.
        const std::vector<std::string> expected = names(*generated(c.shown), false);
        const auto model = generated(c.made);
        const std::vector<std::string> made = names(*model, false);
        ASSERT_EQ(made.size(), expected.size());
        // If both languages gave the same names, the comparisons below would pass without any
        // translation.
        EXPECT_NE(made, expected) << "the two languages name some of them apart";
        const Engine::Json saved = Write(*model);

        // For the pair EN and FR, the English map now has to show the very names that the French
        // map was given when it was made.
        i18n::SetLang(c.shown);
        EXPECT_EQ(names(*model, true), expected);
        std::string error;
        Velmora::TestSupport::LogCapture log;
        const auto restored = Read(saved, error);
        ASSERT_NE(restored, nullptr) << error;
        EXPECT_EQ(names(*restored, true), expected);
        // Reading must not rewrite the stored names in the current language, or the second save
        // would differ from the first.
        EXPECT_EQ(names(*restored, false), made) << "the saved names are kept as made";
        EXPECT_EQ(Write(*restored), saved);
        EXPECT_TRUE(log.asserts.empty()) << log.asserts.front();
    }
}

// A map saved by an earlier version of the game (a fixture of the executable's tests, made in
// English) still loads, and its stations and beacons read in French, the systems they name too.
TEST_F(NavigationSaveTest, AnEarlierSavedMapShowsItsGeneratedNamesInAnotherLanguage) {
    using Tools::Internationalization::i18n;
    struct LanguageBack {
        ~LanguageBack() { i18n::Reset(); }
    } languageBack;
    // Found from the content directory, so the test does not depend on the working directory.
    const std::filesystem::path file = std::filesystem::path(VELMORA_CONTENT_DIR).parent_path() / "tests" /
                                       "8_program" / "app" / "data" / "AtAShop" / "saves" / "save0" /
                                       "runstate_data_unobfuscated";
    std::ifstream in(file);
    // Fatal, and names the file, so a missing fixture is not mistaken for a parsing fault.
    ASSERT_TRUE(in) << file;
    const Engine::Json run = Engine::Json::parse(in);
    i18n::SetLang("FR");
    std::string error;
    Velmora::TestSupport::LogCapture log;
    // The expeditions' artefacts are not among these tests' definitions.
    log.Allow("Unknown expedition artefact");
    // The fixture is a whole run; only its map is read here.
    const auto restored = Read(run.at("sectorNavigationModel"), error);
    ASSERT_NE(restored, nullptr) << error;
    int beacons = 0;
    int stations = 0;
    for (int i = 0; i < restored->Graph().SystemCount(); ++i) {
        const NavigationSystem& system = *restored->Graph().GetSystemByIndex(i);
        if (system.Type() == SystemType::Normal) {
            // A system's name is read back under the Sun category. An empty result would mean the
            // stored name was not recognised and could not be shown in another language.
            EXPECT_TRUE(Tools::NameGenerator::ReadNameAgain(POICategory::Sun, system.Name()).has_value())
                << system.Name();
        }
        for (const auto& poi : system.PointsOfInterest()) {
            if (poi->Category() == POICategory::Beacon) {
                ++beacons;
                EXPECT_TRUE(poi->Name().starts_with("Beacon ")) << poi->Name();
                EXPECT_TRUE(poi->NameInLanguage().starts_with("Balise ")) << poi->NameInLanguage();
                // In a normal system the beacon's name ends with the system's name, and that part
                // has to be in French as well.
                if (system.Type() == SystemType::Normal) {
                    EXPECT_TRUE(poi->NameInLanguage().ends_with(" de " + system.NameInLanguage()))
                        << poi->NameInLanguage();
                }
            } else if (poi->Category() == POICategory::Station) {
                ++stations;
                EXPECT_TRUE(
                    Tools::NameGenerator::ReadNameAgain(POICategory::Station, poi->Name()).has_value())
                    << poi->Name();
            }
        }
    }
    // A map without beacons or stations would have skipped the checks above and passed.
    EXPECT_GT(beacons, 0);
    EXPECT_GT(stations, 0);
    EXPECT_TRUE(log.asserts.empty()) << log.asserts.front();
}

TEST_F(NavigationSaveTest, UnknownAmbianceGetsASeededFallback) {
    const auto model = PlayedModel();
    Engine::Json saved = Write(*model);
    // No definition has this id, so the reader has to choose a substitute. Two reads of one
    // document must choose the same one, or a system would change its look at each load.
    saved["graph"]["systems"][2]["systemAmbianceDefinitionId"] = "ambiance-gone";
    std::string error;
    Velmora::TestSupport::LogCapture log;
    const auto first = Read(saved, error);
    const auto second = Read(saved, error);
    ASSERT_NE(first, nullptr) << error;
    ASSERT_NE(first->Graph().GetSystemByIndex(2)->systemAmbiance, nullptr);
    EXPECT_EQ(first->Graph().GetSystemByIndex(2)->systemAmbiance->Id(),
              second->Graph().GetSystemByIndex(2)->systemAmbiance->Id());
}

// The saved indices named entries of the lost ambiance; the substitute's lists may be shorter, so
// an index past them is clamped with a report, and the run still loads.
TEST_F(NavigationSaveTest, IndicesPastASubstituteAmbianceAreClampedWithAReport) {
    const auto model = PlayedModel();
    Engine::Json saved = Write(*model);
    Engine::Json& system = saved["graph"]["systems"][2];
    system["systemAmbianceDefinitionId"] = "ambiance-gone";
    // Index 40 makes a document corrupt when the ambiance is known. Here it referred to a list
    // that no longer exists, so it is brought into range instead.
    for (Engine::Json& poi : system["pointsOfInterest"]) poi["stellarAmbianceDefinitionIndex"] = 40;
    std::string error;
    Velmora::TestSupport::LogCapture log;
    const auto restored = Read(saved, error);
    ASSERT_NE(restored, nullptr) << error;
    const NavigationSystem& restoredSystem = *restored->Graph().GetSystemByIndex(2);
    const std::size_t points = restoredSystem.PointsOfInterest().size();
    // One report is expected for each point of the damaged system, no more and no fewer.
    EXPECT_EQ(std::count_if(log.others.begin(), log.others.end(),
                            [](const std::string& _text) {
                                return _text.starts_with("Saved ambiance index 40 of ") &&
                                       _text.find("substitute system ambiance") != std::string::npos;
                            }),
              static_cast<std::ptrdiff_t>(points));
    const Space::SystemAmbianceDefinition& substitute = *restoredSystem.systemAmbiance;
    for (const auto& poi : restoredSystem.PointsOfInterest()) {
        const Engine::Json rewritten = Engine::JsonRecord::ToJson(poi->ToSerializableData());
        // Suns index one list of the substitute and other points another, so the highest valid
        // index depends on the category. With a list of 3 entries, 40 becomes 2.
        const int count =
            static_cast<int>(poi->Category() == POICategory::Sun ? substitute.SunAmbiances().size()
                                                                 : substitute.PlanetAmbiances().size());
        EXPECT_EQ(rewritten["stellarAmbianceDefinitionIndex"].get<int>(), count - 1) << poi->Name();
    }
}

TEST_F(NavigationSaveTest, PositionsOffTheMapComeBackOnItsEdge) {
    auto model = PlayedModel();
    // On a map of 16 by 9 this is -0.25 across and about 2.22 up. Writing clamps these to 0 and 1,
    // and reading turns the 1 back into a height of 9.
    model->Graph().GetSystemByIndex(3)->position = Engine::Vector3(-4.0f, 20.0f, 0.3f);
    const Engine::Json saved = Write(*model);
    EXPECT_EQ(saved["graph"]["systems"][3]["normalizedPosition"]["x"].get<float>(), 0.0f);
    EXPECT_EQ(saved["graph"]["systems"][3]["normalizedPosition"]["y"].get<float>(), 1.0f);
    std::string error;
    const auto restored = Read(saved, error);
    ASSERT_NE(restored, nullptr) << error;
    EXPECT_EQ(restored->Graph().GetSystemByIndex(3)->position.y, 9.0f);
}

}  // namespace
}  // namespace Velmora::Navigation
