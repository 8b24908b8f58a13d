/*
 * Tests how widgets obtain palette colours and feedback templates from the game's configuration
 * once UIConfigurationLinks is installed. The first test builds a template in code, the second
 * loads the shipped ones, and the third lets a template load on demand while an engine loop steps.
 * A ConfiguredGame supplies the configuration, and its prefab database decides which templates can
 * be found. The links, asset cache, component registry and content root are static state, so the
 * fixture installs the links before each test and clears the rest after it.
 */
#include "1_foundation/definitions/UIConfigurationLinks.h"

#include "DefinitionsTestSupport.h"
#include "TuningTestSupport.h"

#include "1_foundation/definitions/PrefabDatabase.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/definitions/SceneObjectTemplate.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/ui/ColorPalette.h"
#include "1_foundation/ui/GaugeFeedback.h"
#include "1_foundation/ui/UIToolkitComponents.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

using Engine::Color;
using TestSupport::ConfiguredGame;
using TestSupport::LogCapture;
using TestSupport::MakeDatabase;
using TestSupport::RecordFromJson;
using TestSupport::SharedRecordFromJson;

class UIConfigurationLinksTest : public ::testing::Test {
protected:
    void SetUp() override { UIConfigurationLinks::Install(); }
    // Takes the links out first and then clears what the tests put into static state, so that no
    // registration or content root carries over into the next test.
    void TearDown() override {
        UIConfigurationLinks::Uninstall();
        UI::GaugeFeedback::Reset();
        Engine::Assets::Reset();
        Engine::ComponentRegistry::Reset();
        Engine::ContentPaths::Reset();
    }
};

TEST_F(UIConfigurationLinksTest, WidgetsTakeTheConfigurationsColoursAndFeedbackTemplates) {
    LogCapture log;
    log.Expect("Unable to find ConfigurationHolder in the scene");
    // Runs before a ConfiguredGame exists, so the lookup reports the missing holder announced
    // above and answers with the fallback colour.
    EXPECT_EQ(UI::ColorPalette::GetByName("DefaultDanger"),
              UI::ColorPalette::Fallback());  // nothing loaded yet

    ConfiguredGame game(SharedRecordFromJson<Configuration>(R"({"colorsConfiguration": {
        "defaultDanger": {"r": 0.9, "g": 0.3, "b": 0.3, "a": 1},
        "primaryColor": {"r": 0.25, "g": 0.7, "b": 0.9, "a": 1}}})"));
    // The palette name starts with a capital while the JSON field does not; getting 0.9, 0.3, 0.3
    // back shows that the name still reaches that field.
    EXPECT_EQ(UI::ColorPalette::GetByName("DefaultDanger"), (Color{0.9f, 0.3f, 0.3f, 1}));
    EXPECT_EQ(UI::ColorPalette::GetByName(""), (Color{0.25f, 0.7f, 0.9f, 1}));  // the primary colour
    // An empty database first: with no definition to find, the CreateGaugeFeedback call below must
    // return null rather than fail.
    game.Defs().SetDatabase(DatabaseType::Prefabs, MakeDatabase<PrefabDatabase>({}));

    Engine::Scene& scene = Engine::SceneManager::CreateScene("Hud");
    Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.UseTransform<Engine::RectTransform>();
    Engine::GameObject& spot = scene.CreateGameObject("Hull");
    EXPECT_EQ(UI::GaugeFeedback::CreateGaugeFeedback("+3", spot, UI::FeedbackColorType::Auto, &canvas),
              nullptr);

    // The prototype carries the parts a feedback needs: the GaugeFeedback component and a child
    // named Text with a UIText, which the copy must later find as its own feedbackText.
    Engine::GameObject& prototype = scene.CreateGameObject("GaugeFeedbackTemplate");
    prototype.UseTransform<Engine::RectTransform>();
    prototype.AddComponent<UI::GaugeFeedback>();
    prototype.CreateChild("Text").AddComponent<Engine::UIText>();
    // The prototype sits in the same scene as the copies, so it is switched off and acts as a
    // template only.
    prototype.SetActive(false);
    auto definition = std::make_shared<PrefabDefinition>();
    definition->Init("GaugeFeedback", prototype, 0, Tools::TagsList());
    // Replaces the empty database. The call that follows has the same arguments as the one that
    // gave null, so the added definition alone makes the difference.
    game.Defs().SetDatabase(DatabaseType::Prefabs, MakeDatabase<PrefabDatabase>({definition}));
    UI::GaugeFeedback* feedback =
        UI::GaugeFeedback::CreateGaugeFeedback("+3", spot, UI::FeedbackColorType::Auto, &canvas);
    ASSERT_NE(feedback, nullptr);
    // The copy hangs under the canvas that was passed in, not under the spot it is shown for.
    EXPECT_EQ(feedback->gameObject().Parent(), &canvas);
    EXPECT_NE(feedback->feedbackText.Get(), nullptr);  // found in the copy's own tree
    // The database holds only the GaugeFeedback definition, so a notification, which uses a
    // template of its own, still has nothing to copy.
    EXPECT_EQ(
        UI::GaugeFeedback::CreateFeedbackNotification(UI::NotificationType::HullbarLost, {0, 0}, canvas),
        nullptr);
}

TEST_F(UIConfigurationLinksTest, TheShippedFeedbackTemplatesHaveTheirParts) {
    // The content root, the component types and the template loader have to be in place before
    // Assets::Load below, which needs them to find and build the shipped templates.
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    Engine::UIComponents::Register();
    UI::RegisterUIToolkitComponents();
    SceneObjectTemplate::RegisterLoader();
    LogCapture log;
    ConfiguredGame game;  // the colourisers of the templates read the palette
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Hud");
    for (const std::string_view id :
         {UI::GaugeFeedback::GAUGE_TEMPLATE_ID, UI::GaugeFeedback::NOTIFICATION_TEMPLATE_ID}) {
        const auto loaded = Engine::Assets::Load<SceneObjectTemplate>("scenes/prefabs/" + std::string(id));
        ASSERT_NE(loaded, nullptr) << id;
        ASSERT_NE(loaded->Root(), nullptr) << id;
        // The parts are checked on a copy rather than on the loaded root, so the references to
        // text and image must also survive Instantiate. Each pass creates a canvas of its own as
        // the parent.
        Engine::GameObject& copy =
            Engine::EngineObject::Instantiate(*loaded->Root(), &scene.CreateGameObject("Canvas"));
        const auto* feedback = copy.GetComponent<UI::GaugeFeedback>();
        ASSERT_NE(feedback, nullptr) << id;
        EXPECT_NE(feedback->feedbackText.Get(), nullptr) << id;
        EXPECT_NE(feedback->feedbackImage.Get(), nullptr) << id;
    }
    // Clears the scenes while game is still in scope, so the copies go before the configuration
    // whose palette they read.
    Engine::SceneManager::Reset();
}

TEST_F(UIConfigurationLinksTest, ATemplateLoadedOnDemandServesTheFeedbacksAfterItsLoad) {
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    Engine::UIComponents::Register();
    UI::RegisterUIToolkitComponents();
    Engine::Time::Reset();
    Engine::ManualClock clock;
    Engine::EngineLoop loop{clock};
    // Gives Assets::Tick a place in the frame, so that a step of the loop can finish a load
    // started earlier.
    const Engine::Subscription ticker =
        loop.AddTicker(Engine::FramePhase::EarlyUpdate, [] { Engine::Assets::Tick(); });
    LogCapture log;
    ConfiguredGame game;
    // This definition names its prefab by path instead of receiving a ready object through Init,
    // so no template is at hand when the first feedback is asked for.
    const auto definition = SharedRecordFromJson<PrefabDefinition>(
        R"({"id": "GaugeFeedback", "prefabBaseReference": "scenes/prefabs/GaugeFeedback", "maxPoolSize": -1})");
    game.Defs().SetDatabase(DatabaseType::Prefabs, MakeDatabase<PrefabDatabase>({definition}));
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Hud");
    Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.UseTransform<Engine::RectTransform>();
    Engine::GameObject& spot = scene.CreateGameObject("Hull");

    // The first ask starts the load and shows nothing; once it has completed, feedbacks show.
    EXPECT_EQ(UI::GaugeFeedback::CreateGaugeFeedback("+1", spot, UI::FeedbackColorType::Auto, &canvas),
              nullptr);
    // One step is enough: the EarlyUpdate ticker runs Assets::Tick, and the next request gets an
    // instance where the first got null.
    loop.Step();
    EXPECT_NE(UI::GaugeFeedback::CreateGaugeFeedback("+2", spot, UI::FeedbackColorType::Auto, &canvas),
              nullptr);
    // The fixture's TearDown covers neither the definition's pool nor the loop nor Time, so the
    // test clears them itself, the pool first.
    definition->DeInitializePool();
    Engine::EngineLoop::Reset();
    Engine::Time::Reset();
}

}  // namespace
}  // namespace Velmora
