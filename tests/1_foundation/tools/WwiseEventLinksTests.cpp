/*
 * Covers how a sound moment, given as an enumeration name, an index, a text key or an asset with a
 * context, ends in a posted sound event. The request becomes a key, the key selects rows of a
 * table loaded from the content folder, and a row's event is posted on a game object. The tests
 * read the outcome back from the sound engine's recorder, the sound log or the captured messages.
 * Table, sound engine, scenes and content root are process-wide, so they have to be reset between
 * tests.
 */
#include "1_foundation/tools/WwiseEventLinks.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/NullSoundEngine.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/SoundLog.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/WwiseEventBehaviour.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Velmora::Tools::Audio {
namespace {

using Engine::GameObject;
using Engine::SoundEngine;
using Names = WwiseEventLinkNames;
using Velmora::TestSupport::LogCapture;

// A definition with sounds, as squadrons and weapons are.
class Holder final : public IWwiseEventHolder {
public:
    Holder(std::string _path, std::vector<std::string> _contexts)
        : path(std::move(_path)), contexts(std::move(_contexts)) {}
    const std::string& AssetPath() const override { return path; }
    // The span is a view of the member vector, so it is valid only while this holder lives and its
    // contexts stay unchanged.
    std::span<const std::string> WwiseContexts() const override { return contexts; }
    bool AssetOverride() const override { return false; }

private:
    std::string path;
    std::vector<std::string> contexts;
};

class WwiseEventLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAll();
        // Has to follow ResetAll, which also resets the content paths. The table is read at the
        // first lookup, so a test can still choose another folder before that.
        Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR "/audio");
        scene = &Engine::SceneManager::CreateScene("Test");
        ship = &scene->CreateGameObject("Ship");
    }
    void TearDown() override { ResetAll(); }
    static void ResetAll() {
        // Behaviours in a scene can post when they are destroyed, so the scenes go before the
        // links and the sound engine they post through.
        Engine::SceneManager::Reset();
        WwiseEventLinks::Reset();
        SoundEngine::Reset();
        Engine::Assets::Reset();
        Engine::ContentPaths::Reset();
        Engine::EngineLoop::Reset();
        Engine::Time::Reset();
    }

    // The events posted since the last call, as (event id, object).
    static std::vector<std::pair<std::uint32_t, Engine::SoundObjectId>> TakePosted() {
        std::vector<std::pair<std::uint32_t, Engine::SoundObjectId>> posted;
        for (const auto& event : SoundEngine::Recorder()->Posted())
            posted.emplace_back(event.eventId, event.object);
        SoundEngine::Recorder()->Clear();
        return posted;
    }
    // Builds the expected entry in the form TakePosted returns, so the tests can name events and
    // objects instead of comparing raw ids.
    static std::pair<std::uint32_t, Engine::SoundObjectId> On(std::string_view _event,
                                                              const GameObject& _object) {
        return {SoundEngine::IdFromName(_event), WwiseEventLinks::SoundObjectOf(_object)};
    }

    Engine::Scene* scene = nullptr;
    GameObject* ship = nullptr;
    LogCapture log;
};

TEST_F(WwiseEventLinksTest, NamedLinksPostTheirFirstRowsEvent) {
    // Reading the test table reports the unknown value in its row 9, so a test that triggers a
    // load has to announce the message before its first lookup.
    log.Expect("Wwise/WwiseEventLinks: descriptors[9].linkName: 999 names no value");
    WwiseEventLinks::TriggerNamedLink(Names::FightVictory, ship);
    WwiseEventLinks::TriggerNamedLink(Names::HullRepaired, ship);
    // FightVictory has a second row, Play_Victory_B, which is never posted: a named link uses the
    // first row under its key.
    EXPECT_EQ(TakePosted(), (std::vector{On("Play_Victory_A", *ship), On("Play_Hull_Repaired", *ship)}));

    // A row without an event, a link without a row, and the component marker post nothing; the
    // first two are warned of once a session each, by name, and a moment silent on purpose not at all.
    for (int round = 0; round < 2; ++round) {
        WwiseEventLinks::TriggerNamedLink(Names::FightDefeat, ship);
        WwiseEventLinks::TriggerNamedLink(Names::ExpeditionStart, ship);
        WwiseEventLinks::TriggerNamedLink(Names::ExpeditionDanger1, ship);
        WwiseEventLinks::TriggerNamedLink(Names::COMPONENT_LINK, ship);
        WwiseEventLinks::TriggerFromKey("named=nothing", ship);
    }
    EXPECT_TRUE(TakePosted().empty());
    EXPECT_EQ(WwiseEventLinks::GetEventFromLinkName(Names::COMPONENT_LINK), nullptr);
    EXPECT_TRUE(log.asserts.empty());
    // Two rounds of five calls make ten silent requests, yet three warnings are left. Repeats are
    // dropped, and neither ExpeditionDanger1 nor the component marker gives one.
    std::vector<std::string> warnings;
    for (const auto& message : log.messages) {
        if (message.type == Engine::LogType::Warning) warnings.push_back(message.text);
    }
    EXPECT_EQ(warnings,
              (std::vector<std::string>{
                  "the sound moment \"FightDefeat\" has a row without a sound event; it plays nothing",
                  "the sound moment \"ExpeditionStart\" has no row in Wwise/WwiseEventLinks; it "
                  "plays nothing",
                  "the sound moment \"named=nothing\" has no row in Wwise/WwiseEventLinks; it plays "
                  "nothing"}));
}

TEST_F(WwiseEventLinksTest, TheSoundLogTellsEachMomentByFrameWithWhatCameOfIt) {
    log.Expect("Wwise/WwiseEventLinks: descriptors[9].linkName: 999 names no value");
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "links-sound.log";
    std::string error;
    ASSERT_TRUE(Engine::SoundLog::Open(file, error)) << error;
    GameObject* root = nullptr;
    // The lambda captures root by reference, so assigning root later changes the default object
    // without registering the source again. The second source is left empty.
    WwiseEventLinks::SetDefaultObjectSources([&] { return root; }, {});
    WwiseEventLinks::TriggerNamedLink(Names::FightVictory);  // no object anywhere
    root = ship;
    WwiseEventLinks::TriggerNamedLink(Names::FightVictory);  // the recorder posts, says nothing
    WwiseEventLinks::TriggerNamedLink(Names::FightDefeat);
    WwiseEventLinks::TriggerNamedLink(Names::ExpeditionStart);
    WwiseEventLinks::TriggerNamedLink(Names::ExpeditionDanger1);
    WwiseEventLinks::TriggerFromKey("hangar-door", ship);
    // Closing comes before the read so that the comparison sees the finished file.
    Engine::SoundLog::Close();
    const auto text = Engine::Files::ReadAllText(file);
    ASSERT_TRUE(text);
    // Each line holds the frame, the link, the event or a dash when none was found, and the
    // outcome, with tabs between. The first two lines differ only in the outcome, because root was
    // null for the first call and ship for the second. The frame stays 0 since no loop is stepped
    // here.
    EXPECT_EQ(*text,
              "frame 0\tlink FightVictory\tevent Play_Victory_A\tsilent no object\n"
              "frame 0\tlink FightVictory\tevent Play_Victory_A\tposted\n"
              "frame 0\tlink FightDefeat\tevent -\tsilent no event\n"
              "frame 0\tlink ExpeditionStart\tevent -\tsilent no row\n"
              "frame 0\tlink ExpeditionDanger1\tevent -\tsilent silent on purpose\n"
              "frame 0\tlink hangar-door\tevent Door_Hum\tposted\n");
    // ResetAll does not cover the sound log, so the test that opened it resets it.
    Engine::SoundLog::Reset();
}

TEST_F(WwiseEventLinksTest, WithoutAnObjectTheRootSceneIsPreferredToTheCommandCentre) {
    log.Expect("Wwise/WwiseEventLinks: descriptors[9].linkName: 999 names no value");
    GameObject& root = scene->CreateGameObject("Root");
    GameObject& commandCenterAudio = scene->CreateGameObject("Audio");
    GameObject* rootObject = nullptr;
    WwiseEventLinks::SetDefaultObjectSources([&] { return rootObject; }, [&] { return &commandCenterAudio; });

    // 24 is the stored value of FightVictory. The root source still returns null here, so the
    // event goes to the command centre's object; after the assignment below, the next call goes to
    // root.
    EXPECT_TRUE(WwiseEventLinks::TriggerNamedLinkByIndex(24));
    rootObject = &root;
    WwiseEventLinks::TriggerNamedLink(Names::FightVictory);
    // A true result does not mean that a sound was posted: 5000 and 25 both return true, yet the
    // list below holds just the two victory events.
    EXPECT_TRUE(WwiseEventLinks::TriggerNamedLinkByIndex(5000));
    EXPECT_TRUE(WwiseEventLinks::TriggerNamedLinkByIndex(25));
    EXPECT_EQ(TakePosted(),
              (std::vector{On("Play_Victory_A", commandCenterAudio), On("Play_Victory_A", root)}));

    // An empty source and a source that returns null count the same: neither supplies an object,
    // so nothing is posted.
    WwiseEventLinks::SetDefaultObjectSources({}, [] { return nullptr; });
    WwiseEventLinks::TriggerNamedLink(Names::FightVictory);
    EXPECT_TRUE(TakePosted().empty());
}

TEST_F(WwiseEventLinksTest, ContextualLinksFallBackToTheHoldersFirstContext) {
    log.Expect("Wwise/WwiseEventLinks: descriptors[9].linkName: 999 names no value");
    log.Expect("Invalid context 'jump'");
    log.Expect("Invalid context 'move'", 2);
    WwiseEventLinks::SetDefaultObjectSources([&] { return ship; }, {});
    const Holder frigate("squadrons/Frigate", {"move", "die"});
    EXPECT_EQ(WwiseEventLinks::GetContextualKey(frigate, "die"), "asset=squadrons/Frigate|die");

    WwiseEventLinks::TriggerContextualLink(frigate, "die");
    // The holder does not list "jump", so the context is reported and "move", the first in its
    // list, takes its place. The event posted is therefore Sfx_Frigate_Move, and reordering a
    // holder's contexts would change what it falls back to.
    WwiseEventLinks::TriggerContextualLink(frigate, "jump");
    EXPECT_EQ(TakePosted(), (std::vector{On("Sfx_Frigate_Die", *ship), On("Sfx_Frigate_Move", *ship)}));
    EXPECT_EQ(log.asserts, (std::vector<std::string>{"Invalid context 'jump'"}));

    // A holder with no contexts has nothing to fall back on: reported, nothing posted.
    const Holder silent("squadrons/Drone", {});
    EXPECT_EQ(WwiseEventLinks::GetContextualKey(silent, "move"), std::nullopt);
    WwiseEventLinks::TriggerContextualLink(silent, "move");
    EXPECT_TRUE(TakePosted().empty());
    // One report for "jump" and two for "move", since asking for the key and triggering the link
    // each report the context.
    EXPECT_EQ(log.asserts.size(), 3u);
}

TEST_F(WwiseEventLinksTest, DialogSoundIdsNameTheirLinkIgnoringCase) {
    struct Case {
        const char* id;
        std::optional<Names> link;
    };
    // The id is matched after the prefix DialogTriggeredSound is put before it. "crash" finds
    // DialogTriggeredSoundCrash, while "FightVictory" becomes DialogTriggeredSoundFightVictory,
    // which is no link. Case is ignored but spaces are not trimmed, and the prefix alone matches
    // nothing.
    const Case cases[] = {
        {"crash", Names::DialogTriggeredSoundCrash},
        {"CRASH", Names::DialogTriggeredSoundCrash},
        {"neoncube", Names::DialogTriggeredSoundNeoNCube},
        {"SuckingAir", Names::DialogTriggeredSoundSuckingAir},
        {"FightVictory", std::nullopt},  // the prefix is always added
        {"", std::nullopt},
        {"crash ", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(WwiseEventLinks::GetDialogTriggeredSoundKeyFromString(c.id), c.link);
    }
}

TEST_F(WwiseEventLinksTest, TheTableIsIndexedByKeyInAssetOrder) {
    LogCapture quiet;
    quiet.Expect("Wwise/WwiseEventLinks: descriptors[9].linkName: 999 names no value");
    const auto& table = WwiseEventLinks::EventLinks();
    EXPECT_EQ(table.ExcludedPathes(), (std::vector<std::string>{"scenes/Sandbox"}));
    EXPECT_EQ(table.Descriptors().size(), 10u);
    // Lookups take the whole key: enumeration links carry the "named=" prefix, while a component's
    // key such as "hangar-door" stands bare.
    const auto* victory = table.RowsUnder("named=FightVictory");
    ASSERT_NE(victory, nullptr);
    ASSERT_EQ(victory->size(), 2u);
    // Rows under one key keep the order of the asset. That order matters, because the first row is
    // the one a named link plays.
    EXPECT_EQ((*victory)[1].WwiseEvent().Name(), "Play_Victory_B");
    const auto* door = table.RowsUnder("hangar-door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->size(), 3u);
    // A stored value that is no link is reported when the table loads.
    ASSERT_EQ(quiet.others.size(), 1u);
    EXPECT_EQ(quiet.others[0],
              "Wwise/WwiseEventLinks: descriptors[9].linkName: 999 names no value of the enumeration");

    EXPECT_EQ(WwiseEventLinkDescriptor(Names::FightVictory).DescriptorKey(), "named=FightVictory");
    EXPECT_EQ(WwiseEventLinkDescriptor("hangar-door", 1).DescriptorKey(), "hangar-door");
    EXPECT_EQ(WwiseEventLinkDescriptor(Names::FightVictory), WwiseEventLinkDescriptor(Names::FightVictory));
    // Equality needs the same key, compared with case, and the same trigger: "a" with 1 differs
    // from "a" with 2 and from "A" with 1.
    EXPECT_EQ(WwiseEventLinkDescriptor("a", 1), WwiseEventLinkDescriptor("a", 1));
    EXPECT_FALSE(WwiseEventLinkDescriptor("a", 1) == WwiseEventLinkDescriptor("a", 2));
    EXPECT_FALSE(WwiseEventLinkDescriptor("a", 1) == WwiseEventLinkDescriptor("A", 1));
    EXPECT_FALSE(WwiseEventLinkDescriptor(Names::FightVictory) == WwiseEventLinkDescriptor("a", 0));
}

TEST_F(WwiseEventLinksTest, AMissingTableIsReportedOnceAndPostsNothing) {
    // Replaces the root chosen in SetUp. Nothing has read the table yet, so the first trigger
    // looks for it in this folder.
    Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR "/audio-missing");
    LogCapture quiet;
    quiet.Expect("Missing asset \"Wwise/WwiseEventLinks\"");
    WwiseEventLinks::TriggerNamedLink(Names::FightVictory, ship);
    WwiseEventLinks::TriggerFromKey("hangar-door", ship);
    EXPECT_TRUE(TakePosted().empty());
    // Two triggers give one message, so a failed load is remembered and not reported again at each
    // lookup.
    EXPECT_EQ(quiet.others.size(), 1u);
}

TEST_F(WwiseEventLinksTest, BehavioursTakeTheFirstRowOfTheirTriggersWhenTheyWake) {
    log.Expect("Wwise/WwiseEventLinks: descriptors[9].linkName: 999 names no value");
    Engine::ManualClock clock;
    Engine::EngineLoop loop{clock};
    GameObject& door = scene->CreateGameObject("Door");
    // Start (1) and destroy (4): the first row with either trigger is the start row.
    auto& behaviour = door.AddComponent<WwiseEventBehaviour>("hangar-door", std::vector<int>{1, 4});
    ASSERT_TRUE(behaviour.Event());
    EXPECT_EQ(behaviour.Event()->Name(), "Door_Open");
    EXPECT_TRUE(TakePosted().empty());  // waking is none of its triggers
    // The start trigger fires in the loop's first step, not when the component is added, which is
    // why nothing was posted until now.
    loop.Step();
    EXPECT_EQ(TakePosted(), (std::vector{On("Door_Open", door)}));
    // A direct call posts on the object passed in, here the ship, and not on the door that owns
    // the behaviour.
    behaviour.HandleEvent(ship);
    EXPECT_EQ(TakePosted(), (std::vector{On("Door_Open", *ship)}));

    GameObject& hatch = scene->CreateGameObject("Hatch");
    // No "hangar-door" row has trigger 3, so the behaviour wakes without an event even though its
    // key exists.
    auto& unmatched = hatch.AddComponent<WwiseEventBehaviour>("hangar-door", std::vector<int>{3});
    EXPECT_FALSE(unmatched.Event());
    hatch.SetActive(false);
    // Trigger 4 is in the door's list, so destroying it posts once more. The event was fixed at
    // waking, so it is Door_Open again, whichever trigger fires. The hatch has no event and adds
    // nothing.
    Engine::EngineObject::DestroyImmediate(door);
    EXPECT_EQ(TakePosted(), (std::vector{On("Door_Open", door)}));
}

TEST(WwiseEventLinkNames, KeepTheirStoredValues) {
    const auto all = AllWwiseEventLinkNames();
    EXPECT_EQ(all.size(), 332u);
    // The enumeration compares by its numbers, so this demands ascending stored values.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    int dialogSounds = 0;
    for (const auto name : all)
        dialogSounds += WwiseEventLinkNameText(name).starts_with("DialogTriggeredSound") ? 1 : 0;
    EXPECT_EQ(dialogSounds, 35);
    struct Case {
        Names name;
        int value;
        const char* text;
    };
    // The table stores a link as a number, as the 999 in the load message shows. Shifting a value
    // would make existing rows point to another link, so samples across the range are pinned in
    // all three directions: name to number, name to text and number to name.
    const Case cases[] = {
        {Names::COMPONENT_LINK, 0, "COMPONENT_LINK"},
        {Names::FightVictory, 24, "FightVictory"},
        {Names::ExpeditionStartPreparation, 28, "ExpeditionStartPreparation"},
        {Names::ExpeditionSkillMatchingStartComputing, 32, "ExpeditionSkillMatchingStartComputing"},
        {Names::DialogTriggeredSoundNeoNCube, 168, "DialogTriggeredSoundNeoNCube"},
        {Names::FightPlayerSquadronDie, 170, "FightPlayerSquadronDie"},
        {Names::RefuelSuccess, 175, "RefuelSuccess"},
        {Names::BossFinalExplosionStart, 194, "BossFinalExplosionStart"},
        {Names::MusicMood_Event_Story_Plot, 200, "MusicMood_Event_Story_Plot"},
        {Names::Fight_Notification_Appear, 316, "Fight_Notification_Appear"},
        {Names::Omni_Forge_Open, 400, "Omni_Forge_Open"},
        {Names::Omni_Forge_Exit, 421, "Omni_Forge_Exit"},
        {Names::Music_Emperor_Ending, 1002, "Music_Emperor_Ending"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.name), c.value);
        EXPECT_EQ(WwiseEventLinkNameText(c.name), c.text);
        EXPECT_EQ(WwiseEventLinkNameFromValue(c.value), c.name);
    }
    // 29 falls in the gap between 28 and 32, so it belongs to no name. Looking it up gives
    // nothing, and asking for its text gives the number itself.
    EXPECT_EQ(WwiseEventLinkNameFromValue(29), std::nullopt);
    EXPECT_EQ(WwiseEventLinkNameText(static_cast<Names>(29)), "29");
}

TEST(WwiseEventLinksContent, TheShippedTableReadsAndBindsEveryNamedLink) {
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    // Drops any table an earlier test loaded, so the next lookup reads the one under the new root.
    WwiseEventLinks::Reset();
    LogCapture log;
    for (const auto name : AllWwiseEventLinkNames()) {
        // The marker has no event of its own and its lookup returns null, which would end the test
        // at the assertion below.
        if (name == Names::COMPONENT_LINK) continue;
        const auto* event = WwiseEventLinks::GetEventFromLinkName(name);
        ASSERT_NE(event, nullptr) << WwiseEventLinkNameText(name);
        EXPECT_NE(event->Id(), 0u) << WwiseEventLinkNameText(name);
    }
    // The shipped table has to load without a report such as the one the test table gives for its
    // unknown value.
    EXPECT_TRUE(log.others.empty());
    // This test does not use the fixture, so it puts the process-wide state back itself.
    WwiseEventLinks::Reset();
    Engine::Assets::Reset();
    Engine::ContentPaths::Reset();
}

// Every sound a scene layout places (a sound behaviour's key and triggers) and every cutscene's
// music (a link name) finds its row in the shipped table, so a scene never plays in silence for
// want of a row. The intro's music is one of the behaviours.
TEST(WwiseEventLinksContent, EverySceneSoundAndCutsceneMusicNamesARowOfTheTable) {
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    WwiseEventLinks::Reset();
    LogCapture log;
    const WwiseEventLinks& table = WwiseEventLinks::EventLinks();
    // Problems are gathered instead of failing at the first, so one run names every scene that
    // needs a row.
    std::vector<std::string> problems;
    int behaviours = 0;
    int musics = 0;
    // A std::function, because the lambda has to call itself by name to descend into nested
    // values.
    const std::function<void(const Engine::Json&, const std::string&)> walk = [&](const Engine::Json& _value,
                                                                                  const std::string& _file) {
        if (_value.is_array()) {
            for (const Engine::Json& item : _value) walk(item, _file);
            return;
        }
        if (!_value.is_object()) return;
        const auto type = _value.find("type");
        const auto fields = _value.find("fields");
        // Both members must be present and of the right kind before an object is taken for a
        // component, since other objects in a layout may have a "type" too.
        if (type != _value.end() && type->is_string() && fields != _value.end() && fields->is_object()) {
            if (*type == "WwiseEventBehaviour") {
                ++behaviours;
                const std::string key = fields->value("key", "");
                const std::vector<int> triggers = fields->value("triggerList", std::vector<int>{});
                const auto* rows = table.RowsUnder(key);
                // The key alone is not enough: a row must also carry one of the behaviour's
                // triggers, or the behaviour would wake without an event.
                const bool found =
                    rows != nullptr && std::any_of(rows->begin(), rows->end(), [&](const auto& _row) {
                        return std::find(triggers.begin(), triggers.end(), _row.Trigger()) != triggers.end();
                    });
                if (!found)
                    problems.push_back(_file + ": the sound \"" + key + "\" has no row for its triggers");
            } else if (*type == "CutsceneController" && fields->contains("music")) {
                ++musics;
                const std::string music = fields->value("music", "");
                const auto names = AllWwiseEventLinkNames();
                // The text has to match exactly, case included, unlike the dialog sound ids.
                const auto name = std::find_if(names.begin(), names.end(), [&](Names _name) {
                    return WwiseEventLinkNameText(_name) == music;
                });
                if (name == names.end() || WwiseEventLinks::GetEventFromLinkName(*name) == nullptr)
                    problems.push_back(_file + ": the music \"" + music + "\" names no row");
            }
        }
        // The children are walked even when the object was a component, so sounds nested deeper
        // are counted as well.
        for (const auto& item : _value.items()) walk(item.value(), _file);
    };
    const std::filesystem::path scenes = std::filesystem::path(VELMORA_CONTENT_DIR) / "scenes";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scenes)) {
        if (entry.path().extension() != ".json") continue;
        const std::string file = std::filesystem::relative(entry.path(), VELMORA_CONTENT_DIR).string();
        const auto text = Engine::Files::ReadAllText(entry.path());
        ASSERT_TRUE(text) << file;
        const auto json = Engine::ParseJson(*text, file);
        ASSERT_TRUE(json) << file;
        walk(*json, file);
    }
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    // These lower bounds catch a walk that recognises nothing, which would leave the list of
    // problems empty and look like success.
    EXPECT_GE(behaviours, 1) << "the intro's music";
    EXPECT_GE(musics, 5) << "the cutscenes' music";
    EXPECT_TRUE(log.others.empty());
    WwiseEventLinks::Reset();
    Engine::Assets::Reset();
    Engine::ContentPaths::Reset();
}

}  // namespace
}  // namespace Velmora::Tools::Audio
