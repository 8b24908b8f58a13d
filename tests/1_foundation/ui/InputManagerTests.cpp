/*
 * Checks the static queries of the input manager, the mapping from digits to docks, and the names
 * and icons of control types. Each key event goes through Frame first, and the query is asked
 * afterwards in the same state. The queries also depend on a global on and off switch and on a
 * query about bug reports in progress, either of which can hold them at false.
 */
#include "UIInputFixture.h"

#include "1_foundation/engine/InputPlayer.h"
#include "1_foundation/ui/ControlTypeExtensions.h"
#include "1_foundation/ui/InputIconsConfiguration.h"

#include <gtest/gtest.h>

namespace Velmora::UI::Testing {

namespace {

using Engine::KeyCode;

class InputManagerTest : public UIInputFixture {};

TEST_F(InputManagerTest, DisablingInputsMakesTheGatedQueriesFalseAndSwitchesTheRuleSets) {
    struct Query {
        const char* name;
        KeyCode key;
        bool (*ask)();
    };
    const Query queries[] = {{"validate", KeyCode::Return, &InputManager::HasValidationKeyDown},
                             {"cancel", KeyCode::Escape, &InputManager::HasCancelKeyDown},
                             {"info", KeyCode::I, &InputManager::HasInfoKeyDown},
                             {"options", KeyCode::F10, &InputManager::IsOptionsKeyDown},
                             {"options exit", KeyCode::F10, &InputManager::IsOptionsExitKeyDown},
                             {"back to game", KeyCode::G, &InputManager::IsMenuBackToGameKeyDown},
                             {"undeploy", KeyCode::U, &InputManager::IsUndeployKeyDown}};
    // The order matters: the loop ends with inputs disabled, and the check of the rule set below
    // relies on that.
    for (bool enabled : {true, false}) {
        if (enabled)
            InputManager::EnableInputs();
        else
            InputManager::DisableInputs();
        for (const Query& q : queries) {
            SCOPED_TRACE(std::string(q.name) + (enabled ? " enabled" : " disabled"));
            Frame({Key(q.key, true)});
            EXPECT_EQ(q.ask(), enabled);
            // Every key is released before the next row. F10 serves two rows in a row, and the
            // second would see no new press if the key were still down.
            Frame({Key(q.key, false)});
        }
    }
    // The player was fetched by the queries, so the "DisableAll" rule set now stops the mapping.
    Engine::MapEnablerRuleSet* disableAll = InputManager::PlayerInput()->MapEnabler().Find("DisableAll");
    ASSERT_NE(disableAll, nullptr);
    EXPECT_TRUE(disableAll->enabled);

    // A bug report in progress gates the queries too, with the switch on.
    InputManager::EnableInputs();
    bool reporting = true;
    // The lambda reads a local by reference, so the query is only good while this test body runs.
    InputManager::SetBugReportInProgressQuery([&] { return reporting; });
    Frame({Key(KeyCode::Return, true)});
    EXPECT_FALSE(InputManager::HasValidationKeyDown());
}

// Digit n stands for dock n - 1. With 7 and keypad 3 pressed together the candidates are 6 and 2,
// and the lower one wins. Zero addresses no dock and gives -1.
TEST_F(InputManagerTest, DigitsAddressDocksLowestFirstAndNeverDigitZero) {
    Frame({Key(KeyCode::Alpha7, true), Key(KeyCode::Keypad3, true)});
    EXPECT_EQ(InputManager::GetVirtualDockIndexFromInputThisFrame(), 2);
    Frame({Key(KeyCode::Alpha7, false), Key(KeyCode::Keypad3, false), Key(KeyCode::Alpha0, true)});
    EXPECT_EQ(InputManager::GetVirtualDockIndexFromInputThisFrame(), -1);
    int views[5] = {0, 1, 2, 3, 4};
    int* squadrons[] = {&views[0], &views[1]};
    int* weapons[] = {&views[2]};
    // Squadrons own indexes 0 to 4 and weapons start at 5, however many views there are. Index 2
    // is past the two squadron views and gives null instead of running on into the weapons, while
    // 5 is the first weapon.
    auto at = [&](int index) {
        return InputManager::GetDockUIByVirtualDockIndex<int>(squadrons, weapons, index);
    };
    EXPECT_EQ(at(1), &views[1]);
    EXPECT_EQ(at(2), nullptr);
    EXPECT_EQ(at(5), &views[2]);
    EXPECT_EQ(at(6), nullptr);
    EXPECT_EQ(at(10), nullptr);
    // A dock index of -1 still gives a hot key, the first of its kind: 0 for squadrons and 5 for
    // weapons. The kind Other has none, whatever the index.
    EXPECT_EQ(InputManager::GetDockHotKeyIndexFromDock(InputManager::DockKind::Squadron, -1), 0);
    EXPECT_EQ(InputManager::GetDockHotKeyIndexFromDock(InputManager::DockKind::Weapon, -1), 5);
    EXPECT_EQ(InputManager::GetDockHotKeyIndexFromDock(InputManager::DockKind::Other, 2), -1);
}

TEST_F(InputManagerTest, ControlTypesNameTheirSpriteTagAndIcon) {
    EXPECT_EQ(ControlTypeExtensions::ERichTextSprite(ControlType::Validate),
              "<sprite name=\"Controls_Validate\">");
    InputIconsConfiguration icons;
    // Only this sprite is filled in. The lookup hands back a pointer, and None gives null, so
    // callers have to check before using it.
    icons.dPadSprite.SetValue(Engine::AssetReference("sprites/controls/DPad"));
    ASSERT_NE(icons.GetIconForControType(ControlType::DPad), nullptr);
    EXPECT_EQ(icons.GetIconForControType(ControlType::DPad)->ResourcePath(), "sprites/controls/DPad");
    EXPECT_EQ(icons.GetIconForControType(ControlType::None), nullptr);
}

}  // namespace

}  // namespace Velmora::UI::Testing
