/*
 * Checks the bridge's small behaviours one by one: a command bar's background, the labels on
 * civilian ships, music started by a state, and the gathering of boss figures. Most tests build
 * their objects by hand in an empty scene, while one loads the shipped cargo ship. Where a
 * component acts on being enabled, its object is switched off first, filled in and then switched
 * on. Where one acts over time, frames are stepped before the check. Random behaviour is pinned by
 * seeds, either by giving two ships the same one or by rewinding the unseeded source and comparing
 * its next value.
 */
#include "1_foundation/engine/EngineFixture.h"

#include "7_shell/commandcenter/BossCharacters.h"
#include "7_shell/commandcenter/BridgeBehaviours.h"
#include "7_shell/commandcenter/CivilianShipTextDisplay.h"
#include "7_shell/commandcenter/CommandBarUI.h"
#include "7_shell/commandcenter/MusicManagerBehaviour.h"

#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/definitions/SceneObjectTemplate.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/NullSoundEngine.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "1_foundation/tools/AudioSource.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "6_screens/space/GameObjectContentRandomizer.h"
#include "6_screens/space/StellarSystemController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

using Engine::GameObject;

// Gives each test the engine's systems on the fixture's loop and an empty scene; the subscriptions
// from the install are held until TearDown.
class BridgeBehavioursTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        systems = Engine::EngineSystems::Install(loop);
        scene = &Engine::SceneManager::CreateScene("Bridge");
    }
    void TearDown() override {
        // The scenes go first, while the systems are still subscribed, and the base fixture that
        // owns the loop goes last.
        Engine::SceneManager::Reset();
        Engine::SoundEngine::Reset();
        systems.clear();
        EngineFixture::TearDown();
    }
    // A civilian ship whose look is drawn with `_seed`, carrying three labels.
    CivilianShipTextDisplay& MakeCivilianShip(int _seed, float _chance) {
        GameObject& ship = scene->CreateGameObject("Civilian ship");
        auto& content = ship.AddComponent<Space::GameObjectContentRandomizer>();
        content.SetRandomizer(Tools::SeededRandomizer(_seed));
        GameObject& holder = ship.CreateChild("Labels");
        // Switched off before the display is added, so the first draw waits until the caller
        // enables the holder, with the chance and the labels already set.
        holder.SetActive(false);
        auto& display = holder.AddComponent<CivilianShipTextDisplay>();
        display.textDisplayChance = _chance;
        for (const char* name : {"Label A", "Label B", "Label C"}) {
            // The display lists its labels by child name, so each name goes both to a child and
            // into the list.
            holder.CreateChild(name).AddComponent<Engine::SpriteRenderer>();
            display.labelsDisplay.push_back(name);
        }
        return display;
    }
    // Counts the children whose own active flag is set, whatever the state of the holder above
    // them.
    static int ShownLabels(const CivilianShipTextDisplay& _display) {
        int shown = 0;
        const GameObject& holder = _display.gameObject();
        for (std::size_t i = 0; i < holder.ChildCount(); ++i)
            shown += holder.GetChild(i)->ActiveSelf() ? 1 : 0;
        return shown;
    }

    Engine::Scene* scene = nullptr;
    std::vector<Engine::Subscription> systems;
};

// A bar allowed two entries keeps its background hidden with two active entries and shows it as a
// third becomes active, hiding it again when one goes.
TEST_F(BridgeBehavioursTest, ACommandBarShowsItsBackgroundOnlyBeyondItsAllowance) {
    GameObject& bar = scene->CreateGameObject("Command bar");
    auto& background = bar.AddComponent<Engine::UIImage>();
    auto& commands = bar.AddComponent<CommandBarUI>();
    commands.maxActiveChildrend = 2;
    // An alpha of 0.5 is neither the hidden 0 nor the shown 1, so even the first step, which
    // toggles nothing, proves that the bar has written it.
    background.color = {0.2f, 0.4f, 0.6f, 0.5f};
    GameObject& first = bar.CreateChild("Jump");
    bar.CreateChild("Scan");
    GameObject& third = bar.CreateChild("Refuel");
    third.SetActive(false);
    // One change to the bar and the background alpha expected after it; a null entry means that
    // nothing is toggled.
    struct BarStep {
        GameObject* toggled;
        bool active;
        float alpha;
    };
    // Two, three and two active entries against an allowance of two give alphas 0, 1 and 0.
    for (const BarStep& step :
         std::vector<BarStep>{{nullptr, false, 0.0f}, {&third, true, 1.0f}, {&first, false, 0.0f}}) {
        if (step.toggled != nullptr) step.toggled->SetActive(step.active);
        StepFrames(1);
        EXPECT_FLOAT_EQ(background.color.a, step.alpha);
        // Blue must stay as set, since the bar hides its background through alpha and leaves the
        // tint alone.
        EXPECT_FLOAT_EQ(background.color.b, 0.6f);
    }
}

// A label shows about once in a hundred enablings, drawn from the ship's content randomizer: two
// ships of the same seed show the same labels in the same order.
TEST_F(BridgeBehavioursTest, ACivilianShipRarelyShowsALabelOfItsOwnSeed) {
    CivilianShipTextDisplay& first = MakeCivilianShip(31, 0.01f);
    CivilianShipTextDisplay& second = MakeCivilianShip(31, 0.01f);
    int shown = 0;
    // Each round enables both holders and disables them again, because a label is drawn on
    // enabling and a holder left active would not draw anew.
    for (int i = 0; i < 2000; ++i) {
        for (CivilianShipTextDisplay* display : {&first, &second}) {
            display->gameObject().SetActive(true);
            EXPECT_LE(ShownLabels(*display), 1);
        }
        EXPECT_EQ(first.DisplayedLabel(), second.DisplayedLabel());
        // A negative index means that no label is shown.
        shown += first.DisplayedLabel() >= 0 ? 1 : 0;
        first.gameObject().SetActive(false);
        second.gameObject().SetActive(false);
    }
    // 2000 rounds at a chance of 0.01 give about 20 labels. The bounds leave wide room on both
    // sides, and the fixed seed makes the count the same on each run.
    EXPECT_GE(shown, 8);
    EXPECT_LE(shown, 35);
}

// A ship whose content has drawn takes nothing from the unseeded source when its labels are
// enabled, so placing one moves none of the draws that come after it.
TEST_F(BridgeBehavioursTest, ACivilianShipOfADrawnContentLeavesTheUnseededSourceAlone) {
    CivilianShipTextDisplay& display = MakeCivilianShip(31, 0.5f);
    Engine::UnseededRandom::Seed(77);
    // The first value after seeding is noted and the source is then rewound with the same seed. A
    // single draw taken during the enablings would move the source on, and the value read after
    // the loop would differ.
    const float expected = Engine::UnseededRandom::Value();
    Engine::UnseededRandom::Seed(77);
    for (int i = 0; i < 10; ++i) {
        display.gameObject().SetActive(true);
        display.gameObject().SetActive(false);
    }
    EXPECT_FLOAT_EQ(Engine::UnseededRandom::Value(), expected);
    // The source is shared by the whole process, so the seed must not carry over into later tests.
    Engine::UnseededRandom::Reset();
}

// The shipped cargo ship carries its labels on every livery: placing it takes nothing from the
// unseeded source, and the livery drawn shows one of its painted labels when the chance falls.
TEST_F(BridgeBehavioursTest, TheCargoShipsLiveriesCarryTheirLabels) {
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    // The template loader and the component types are registered before the load, so the prefab's
    // components can be built from their names.
    SceneObjectTemplate::RegisterLoader();
    Space::StellarSystemController::Register();
    BridgeBehaviours::Register();
    const auto loaded =
        Engine::Assets::Load<SceneObjectTemplate>("scenes/prefabs/foreground-civilianship-cargo");
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->Root(), nullptr);
    Engine::UnseededRandom::Seed(5);
    // The expected value is noted before the ship is instantiated, so the comparison at the end
    // covers the placing, the choice of livery and the label's draw together.
    const float expected = Engine::UnseededRandom::Value();
    Engine::UnseededRandom::Seed(5);

    GameObject& ship = Engine::EngineObject::Instantiate(*loaded->Root(), &scene->CreateGameObject("Holder"));
    ship.SetActive(true);
    // Inactive objects are included here and in the search for the displays, since liveries that
    // are not shown would otherwise be missed.
    auto* liveries = ship.GetComponentInChildren<Space::GameObjectContentRandomizer>(true);
    ASSERT_NE(liveries, nullptr);
    ASSERT_EQ(liveries->objectsToDisplay.size(), 3u);
    std::vector<CivilianShipTextDisplay*> displays;
    ship.GetComponentsInChildren(displays, true);
    ASSERT_EQ(displays.size(), 3u) << "one set of labels a livery";
    for (CivilianShipTextDisplay* display : displays) {
        EXPECT_FLOAT_EQ(display->textDisplayChance, 0.01f);
        EXPECT_EQ(display->labelsDisplay.size(), 2u);
        // The shipped chance has been checked by now; raising it to 1 makes the drawn livery
        // certain to show a label.
        display->textDisplayChance = 1.0f;
    }
    const Tools::SeededRandomizer point(12);
    liveries->RandomizeContent(&point);
    GameObject* drawn = liveries->DisplayedObject();
    ASSERT_NE(drawn, nullptr);
    // This search leaves out inactive objects, so it succeeds only if the drawn livery's labels
    // are really switched on.
    auto* shown = drawn->GetComponentInChildren<CivilianShipTextDisplay>();
    ASSERT_NE(shown, nullptr);
    ASSERT_GE(shown->DisplayedLabel(), 0);
    EXPECT_EQ(ShownLabels(*shown), 1);
    // The index was asserted to be at least 0, so the cast to an unsigned type keeps its value;
    // the list entry is then used as a path below the holder.
    GameObject* label = Engine::FindByChildPath(
        shown->gameObject(), shown->labelsDisplay[static_cast<std::size_t>(shown->DisplayedLabel())]);
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->GetComponent<Engine::Renderer>(), nullptr) << "a label drawn in vector shapes";
    EXPECT_FLOAT_EQ(Engine::UnseededRandom::Value(), expected);
    Engine::UnseededRandom::Reset();
    Engine::ContentPaths::Reset();
}

// A ship whose content has not been drawn, or that has no content randomizer, draws freshly.
TEST_F(BridgeBehavioursTest, ACivilianShipNotYetDrawnUsesAFreshRandomizer) {
    GameObject& ship = scene->CreateGameObject("Undrawn ship");
    // The content randomizer is added but given nothing to draw with, which is the undrawn state
    // this test is about.
    ship.AddComponent<Space::GameObjectContentRandomizer>();
    GameObject& holder = ship.CreateChild("Labels");
    holder.SetActive(false);
    auto& display = holder.AddComponent<CivilianShipTextDisplay>();
    // With a chance of 1 and a single label, the result is index 0 whatever the fresh randomizer
    // yields.
    display.textDisplayChance = 1.0f;
    holder.CreateChild("Label").AddComponent<Engine::SpriteRenderer>();
    display.labelsDisplay = {"Label"};
    holder.SetActive(true);
    EXPECT_EQ(display.DisplayedLabel(), 0);
    EXPECT_TRUE(holder.GetChild(0)->ActiveSelf());
    // The fresh randomizer is not handed to the ship: its content still counts as undrawn after
    // the label was chosen.
    EXPECT_EQ(ship.GetComponent<Space::GameObjectContentRandomizer>()->Randomizer(), nullptr);
}

// The music starts when the bridge's machine enters "MainMusic", not before.
TEST_F(BridgeBehavioursTest, TheMusicStartsWithTheMainMusicState) {
    std::string error;
    // The machine starts in Silence, and the play event is its one way into MainMusic, so the test
    // decides when that state is entered.
    auto graph = Engine::StateMachineGraph::FromJson(Engine::Json::parse(R"({
      "name": "Music", "events": ["play"], "startState": "Silence",
      "states": [{"name": "Silence", "transitions": [{"event": "play", "to": "MainMusic"}]}, {"name": "MainMusic"}]})"),
                                                     "music.json", &error);
    ASSERT_TRUE(graph) << error;
    GameObject& holder = scene->CreateGameObject("Music");
    // The holder stays off until the graph, the clip and the behaviour are in place, so that they
    // are all present when it is enabled.
    holder.SetActive(false);
    holder.AddComponent<Engine::StateMachineComponent>().SetGraph(
        std::make_shared<const Engine::StateMachineGraph>(std::move(*graph)));
    holder.AddComponent<Tools::Audio::AudioSource>().clip = "Music_Bridge";
    holder.AddComponent<MusicManagerBehaviour>();
    holder.SetActive(true);
    // Two frames in Silence must post nothing, which rules out music that starts merely because
    // the holder became active.
    StepFrames(2);
    auto* recorder = Engine::SoundEngine::Recorder();
    ASSERT_NE(recorder, nullptr);
    EXPECT_TRUE(recorder->Posted().empty());
    // No frame is stepped after the event, so the sound has to be posted while the machine changes
    // state, and exactly once.
    holder.GetComponent<Engine::StateMachineComponent>()->Machine()->SendEvent("play");
    ASSERT_EQ(recorder->Posted().size(), 1u);
    EXPECT_EQ(recorder->Posted().front().eventName, "Music_Bridge");
}

// The boss figures under the holder are collected, hidden ones included.
TEST_F(BridgeBehavioursTest, BossCharactersGatherTheirHiddenFiguresToo) {
    GameObject& holder = scene->CreateGameObject("Bosses");
    // Added before any figure exists, so figures gathered at this moment would number none; the
    // frame stepped below gives the component its chance to collect them.
    holder.AddComponent<BossCharacters>();
    holder.CreateChild("Admiral").AddComponent<CharacterBehaviour>();
    GameObject& hidden = holder.CreateChild("Warden");
    hidden.AddComponent<CharacterBehaviour>();
    // Switched off before that frame, so a search limited to active objects would find one figure
    // and not two.
    hidden.SetActive(false);
    StepFrames(1);
    EXPECT_EQ(holder.GetComponent<BossCharacters>()->characters.size(), 2u);
}

}  // namespace
}  // namespace Velmora::CommandCenter
