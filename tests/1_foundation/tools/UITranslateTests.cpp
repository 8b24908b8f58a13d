/*
 * Checks the component that puts a translated text on its own object. The fixture loads the real
 * content in English, and Translated adds a UI text and a UITranslate under a shared "Menu" root.
 * The tests set the component's fields first and then step a frame, since the text appears when
 * the component starts. After that they call its refresh and update methods and read the text
 * back. Changing the language alone does not redraw texts that are already shown.
 */
#include "1_foundation/engine/EngineFixture.h"
#include "support/LogCapture.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/UITranslate.h"
#include "1_foundation/tools/i18n.h"

#include <gtest/gtest.h>

namespace Velmora::Tools::Internationalization {
namespace {

class UITranslateTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        Engine::Assets::Reset();
        i18n::Reset();
        i18n::SetLang("EN");
    }
    void TearDown() override {
        i18n::Reset();
        Engine::Assets::Reset();
        EngineFixture::TearDown();
    }

    // A UI text under a "Menu" root with a translation of `key`.
    UITranslate& Translated(const std::string& name, const std::string& key) {
        // The root is created on first use and shared afterwards, so object paths in log messages
        // start with "Menu/".
        if (menu == nullptr) menu = &Engine::SceneManager::CreateScene("Menu").CreateGameObject("Menu");
        Engine::GameObject& object = menu->CreateChild(name);
        object.AddComponent<Engine::UIText>();
        auto& translate = object.AddComponent<UITranslate>();
        translate.translationKey = key;
        return translate;
    }
    static std::string TextOf(UITranslate& t) {
        return t.gameObject().GetComponent<Engine::UIText>()->Text();
    }

    Engine::GameObject* menu = nullptr;
};

TEST_F(UITranslateTest, ShowsItsKeyWithVariablesAndPluralsFromTheStart) {
    Velmora::TestSupport::LogCapture capture;
    // The expected message has to be announced before the frame that causes it.
    capture.Expect("UITranslate: Translation key not found velx.ui.noSuchKey on");
    UITranslate& welcome = Translated("Welcome", "velx.ui.welcome");
    welcome.keyValuePairs = {"name", "Hale"};
    UITranslate& fuel = Translated("Fuel", "velx.ui.fuel");
    fuel.handlePlural = true;
    fuel.count = 1;
    UITranslate& later = Translated("Later", "velx.ui.ok");
    later.translateAtStart = false;
    UITranslate& missing = Translated("Missing", "velx.ui.noSuchKey");
    // The placeholder shows that a missing key clears the text instead of leaving the old one.
    missing.gameObject().GetComponent<Engine::UIText>()->SetText("placeholder");
    StepFrames(1);

    EXPECT_EQ(TextOf(welcome), "Welcome aboard, Admiral Hale.");
    EXPECT_EQ(TextOf(fuel), "1 unit of fuel");
    EXPECT_EQ(TextOf(later), "");
    EXPECT_EQ(TextOf(missing), "");
    ASSERT_EQ(capture.asserts.size(), 1u);
    EXPECT_EQ(capture.asserts[0],
              "UITranslate: Translation key not found velx.ui.noSuchKey on Menu/Missing in LP: EN");

    fuel.Refresh(3);
    EXPECT_EQ(TextOf(fuel), "3 units of fuel");
    welcome.Refresh(7);  // not plural: the count is ignored
    EXPECT_EQ(welcome.count, 0);
    welcome.UpdateWithValues({"name", "Ortiz"});
    EXPECT_EQ(TextOf(welcome), "Welcome aboard, Admiral Ortiz.");
    // An explicit refresh shows the text even though translation at the start was switched off.
    later.Refresh();
    EXPECT_EQ(TextOf(later), "OK");
    later.UpdateKey("velx.ui.cancel");
    EXPECT_EQ(TextOf(later), "Cancel");
    later.Clear();
    EXPECT_EQ(TextOf(later), "");
    // Still only the message for the missing key, so clearing has logged nothing.
    EXPECT_EQ(capture.asserts.size(), 1u);  // an empty key is no fault
}

TEST_F(UITranslateTest, ALanguageChangeShowsOnlyAfterARefresh) {
    UITranslate& ok = Translated("Ok", "velx.ui.welcome");
    ok.keyValuePairs = {"name", "Hale"};
    // A world text takes the translation when there is no UI text.
    Engine::GameObject& sign = menu->CreateChild("Sign");
    auto& world = sign.AddComponent<Engine::TextRenderer>();
    sign.AddComponent<UITranslate>().translationKey = "velx.ui.ok";
    StepFrames(1);
    EXPECT_EQ(world.Text(), "OK");

    i18n::SetLang("FR");
    EXPECT_EQ(TextOf(ok), "Welcome aboard, Admiral Hale.");  // keeps the language it was shown in
    // This reaches every text at once, and the variable set earlier is kept: the French sentence
    // still names Hale.
    UITranslate::RefreshAll();
    EXPECT_EQ(TextOf(ok), "Bienvenue à bord, amiral Hale.");
}

}  // namespace
}  // namespace Velmora::Tools::Internationalization
