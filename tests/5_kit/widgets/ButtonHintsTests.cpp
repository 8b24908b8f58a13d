#include "5_kit/widgets/ActionCaption.h"
#include "5_kit/widgets/ButtonHints.h"

#include "1_foundation/ui/UIInputFixture.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ActiveInputDevice.h"
#include "5_kit/widgets/WidgetKit.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Velmora::Widgets {
namespace {

using UI::ActiveInputDevice;
using UI::InputDeviceKind;

class ButtonHintsTest : public UI::Testing::UIInputFixture {
protected:
    void SetUp() override {
        UIInputFixture::SetUp();
        ActiveInputDevice::Reset();
    }
    void TearDown() override {
        ActiveInputDevice::Reset();
        UIInputFixture::TearDown();
    }

    ButtonHints& Row(float _width) {
        Engine::GameObject& root = scene->CreateGameObject("Screen");
        root.UseTransform<Engine::RectTransform>().SetSizeDelta({1280, 720});
        return ButtonHints::Create(root, "Hints", {0, 1}, {0, 1}, {_width, 48});
    }

    static Engine::GameObject* Set(ButtonHints& _hints, const char* _name) {
        for (std::size_t i = _hints.gameObject().ChildCount(); i-- > 0;) {
            Engine::GameObject* child = _hints.gameObject().GetChild(i);
            if (child->Name() == _name) return child;
        }
        return nullptr;
    }
};

// The buttons come from the game's input maps, as each device names them; an action the device
// has no binding for is left out of its row.
TEST_F(ButtonHintsTest, EachDeviceNamesTheButtonsItsMapsBindToTheActions) {
    ButtonHints& hints = Row(600);
    hints.SetHints({{std::string(ButtonHint::MOVE), "velx.hints.move"},
                    {"Validate", "velx.hints.select"},
                    {"Action1", "velx.hints.officers"},
                    {"LeftShoulder1", "velx.hints.easier"},
                    {"Menu", "velx.hints.mainMenu"},
                    {"DisplayDebugCommands", "velx.hints.back"}});
    EXPECT_EQ(hints.Buttons(InputDeviceKind::Keyboard),
              (std::vector<std::string>{"\xE2\x86\x90\xE2\x86\x91\xE2\x86\x93\xE2\x86\x92", "Return", "F",
                                        "Q", "F10", "`"}));
    EXPECT_EQ(hints.Buttons(InputDeviceKind::Mouse), hints.Buttons(InputDeviceKind::Keyboard));
    EXPECT_EQ(hints.Buttons(InputDeviceKind::Pad),
              (std::vector<std::string>{"D-pad", "A", "X", "LB", "Menu", ""}));
}

// Both rows are built once; the device in use shows one of them and the other is put away, back
// and forth as the player switches.
TEST_F(ButtonHintsTest, TheRowShownFollowsTheDeviceInUse) {
    ButtonHints& hints = Row(600);
    hints.SetHints({{"Validate", "velx.hints.select"}, {"Back", "velx.hints.back"}});
    Engine::GameObject* keys = Set(hints, "Keys");
    Engine::GameObject* pad = Set(hints, "Pad");
    ASSERT_NE(keys, nullptr);
    ASSERT_NE(pad, nullptr);
    struct Switch {
        InputDeviceKind device;
        bool keysShown;
        std::string described;
    };
    for (const Switch& s : {Switch{InputDeviceKind::Mouse, true, "Return: Select | Esc: Back"},
                            Switch{InputDeviceKind::Pad, false, "A: Select | B: Back"},
                            Switch{InputDeviceKind::Keyboard, true, "Return: Select | Esc: Back"},
                            Switch{InputDeviceKind::Pad, false, "A: Select | B: Back"}}) {
        SCOPED_TRACE(std::string(ActiveInputDevice::Name(s.device)));
        ActiveInputDevice::Set(s.device);
        EXPECT_EQ(keys->ActiveSelf(), s.keysShown);
        EXPECT_EQ(pad->ActiveSelf(), !s.keysShown);
        EXPECT_EQ(hints.Describe(), s.described);
    }
}

// A hint faded for a button that does nothing for now keeps its place in both rows, drawn at its
// alpha through the whole hint, and the row's report says so; the others stay at full strength.
TEST_F(ButtonHintsTest, AFadedHintKeepsItsPlaceAtItsAlpha) {
    ButtonHints& hints = Row(600);
    hints.SetHints({{"Validate", "velx.hints.select"}, {"Back", "velx.hints.back", ButtonHint::DIMMED}});
    for (const auto& [device, name] :
         {std::pair{InputDeviceKind::Keyboard, "Keys"}, std::pair{InputDeviceKind::Pad, "Pad"}}) {
        SCOPED_TRACE(name);
        ActiveInputDevice::Set(device);
        Engine::GameObject* set = Set(hints, name);
        ASSERT_NE(set, nullptr);
        ASSERT_EQ(set->ChildCount(), 2u);
        EXPECT_FLOAT_EQ(Engine::CanvasGroup::CombinedAlpha(*set->GetChild(0)), 1.0f);
        for (Engine::GameObject* part : {set->GetChild(1), set->GetChild(1)->GetChild(1)})
            EXPECT_FLOAT_EQ(Engine::CanvasGroup::CombinedAlpha(*part), ButtonHint::DIMMED) << part->Name();
    }
    EXPECT_EQ(hints.Describe(), "A: Select | B: Back (dimmed)");
}

// A hint that would leave the row's width starts a new row under the first, from the left; none
// leaves the rectangle sideways.
TEST_F(ButtonHintsTest, HintsWrapOntoANewRowInsteadOfLeavingTheirRectangle) {
    const float width = 200.0f;
    ButtonHints& hints = Row(width);
    hints.SetHints({{"Validate", "velx.hints.select"},
                    {"Back", "velx.hints.back"},
                    {"Action1", "velx.hints.officers"},
                    {"Action2", "velx.hints.launch"}});
    for (const char* name : {"Keys", "Pad"}) {
        SCOPED_TRACE(name);
        Engine::GameObject* set = Set(hints, name);
        ASSERT_NE(set, nullptr);
        ASSERT_EQ(set->ChildCount(), 4u);
        float lowest = 0.0f;
        for (std::size_t i = 0; i < set->ChildCount(); ++i) {
            const Engine::RectTransform& rect = WidgetKit::RectOf(*set->GetChild(i));
            EXPECT_GE(rect.AnchoredPosition().x, 0.0f) << i;
            EXPECT_LE(rect.AnchoredPosition().x + rect.SizeDelta().x, width) << i;
            lowest = std::min(lowest, rect.AnchoredPosition().y);
        }
        EXPECT_LE(lowest, -ButtonHints::ROW_HEIGHT);
        EXPECT_EQ(WidgetKit::RectOf(*set->GetChild(0)).AnchoredPosition().x, 0.0f);
    }
}

// A button's caption names the one button of the device in use that takes it, told again on each
// switch of device and when the caption itself changes; an action the device has no binding for
// leaves the caption alone.
TEST_F(ButtonHintsTest, AButtonsCaptionNamesTheButtonOfTheDeviceInUse) {
    struct Case {
        InputDeviceKind device;
        const char* action;
        const char* shown;
    };
    for (const Case& c :
         {Case{InputDeviceKind::Mouse, "Validate", "Go  Return"},
          Case{InputDeviceKind::Keyboard, "Validate", "Go  Return"},
          Case{InputDeviceKind::Pad, "Validate", "Go  A"},
          Case{InputDeviceKind::Keyboard, "Action1", "Go  F"}, Case{InputDeviceKind::Pad, "Action1", "Go  X"},
          Case{InputDeviceKind::Keyboard, "Back", "Go  Esc"}, Case{InputDeviceKind::Pad, "Back", "Go  B"},
          Case{InputDeviceKind::Keyboard, "CenterLeft", "Go  I"},
          Case{InputDeviceKind::Pad, "CenterLeft", "Go  View"},
          Case{InputDeviceKind::Keyboard, "RightShoulder2", "Go  X"},
          Case{InputDeviceKind::Pad, "RightShoulder2", "Go  RT"},
          Case{InputDeviceKind::Pad, "DisplayDebugCommands", "Go"}}) {
        SCOPED_TRACE(std::string(ActiveInputDevice::Name(c.device)) + " " + c.action);
        ActiveInputDevice::Set(c.device);
        EXPECT_EQ(ActionCaption::Worded("Go", c.action), c.shown);
    }

    Engine::GameObject& root = scene->CreateGameObject("Screen");
    root.UseTransform<Engine::RectTransform>().SetSizeDelta({1280, 720});
    ActiveInputDevice::Set(InputDeviceKind::Keyboard);
    Engine::UIText& text = WidgetKit::Text(WidgetKit::Fill(root, "Caption"), "", 14.0f, Palette::TEXT);
    ActionCaption& caption = ActionCaption::Attach(text, "Continue", "Validate");
    EXPECT_EQ(text.Text(), "Continue  Return");
    ActiveInputDevice::Set(InputDeviceKind::Pad);
    EXPECT_EQ(text.Text(), "Continue  A");
    caption.SetCaption("Retreat");
    EXPECT_EQ(text.Text(), "Retreat  A");
    ActiveInputDevice::Set(InputDeviceKind::Mouse);
    EXPECT_EQ(text.Text(), "Retreat  Return");
}

// Keys with a word on their caps and the pad's named buttons read in the player's language, in
// the row and in captions alike; letters, the face buttons and the arrows stay as they are.
TEST_F(ButtonHintsTest, NamedKeysAndPadButtonsReadInThePlayersLanguage) {
    struct Case {
        const char* language;
        std::vector<std::string> keys;  // Validate, Back, FightTogglePause, FightSpeedup, Action1
        std::vector<std::string> pad;   // Validate, Menu, CenterLeft, move
    };
    const Case cases[] = {
        {"EN", {"Return", "Esc", "Space", "Tab", "F"}, {"A", "Menu", "View", "D-pad"}},
        {"FR", {"Entrée", "Échap", "Espace", "Tab", "F"}, {"A", "Menu", "Affichage", "Croix"}},
        {"DE", {"Enter", "Esc", "Leertaste", "Tab", "F"}, {"A", "Menü", "Ansicht", "Steuerkreuz"}},
        {"ES", {"Intro", "Esc", "Espacio", "Tab", "F"}, {"A", "Menú", "Vista", "Cruceta"}},
        {"RU", {"Enter", "Esc", "Пробел", "Tab", "F"}, {"A", "Меню", "Просмотр", "Крестовина"}},
        {"ZH", {"回车", "Esc", "空格", "Tab", "F"}, {"A", "菜单", "视图", "十字键"}},
        {"JA", {"Enter", "Esc", "スペース", "Tab", "F"}, {"A", "メニュー", "ビュー", "十字キー"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Tools::Internationalization::i18n::SetLang(c.language);
        ButtonHints& keys = Row(600);
        keys.SetHints({{"Validate", "velx.hints.select"},
                       {"Back", "velx.hints.back"},
                       {"FightTogglePause", "velx.hints.back"},
                       {"FightSpeedup", "velx.hints.back"},
                       {"Action1", "velx.hints.back"}});
        EXPECT_EQ(keys.Buttons(InputDeviceKind::Keyboard), c.keys);
        ButtonHints& pad = Row(600);
        pad.SetHints({{"Validate", "velx.hints.select"},
                      {"Menu", "velx.hints.mainMenu"},
                      {"CenterLeft", "velx.hints.back"},
                      {std::string(ButtonHint::MOVE), "velx.hints.move"}});
        EXPECT_EQ(pad.Buttons(InputDeviceKind::Pad), c.pad);
        ActiveInputDevice::Set(InputDeviceKind::Pad);
        EXPECT_EQ(ActionCaption::Worded("Go", "Menu"), "Go  " + c.pad[1]);
        ActiveInputDevice::Set(InputDeviceKind::Keyboard);
        EXPECT_EQ(ActionCaption::Worded("Go", "Validate"), "Go  " + c.keys[0]);
    }
    Tools::Internationalization::i18n::SetLang("EN");
}

}  // namespace
}  // namespace Velmora::Widgets
