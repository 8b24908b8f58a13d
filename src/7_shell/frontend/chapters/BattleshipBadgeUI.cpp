/*
 * Builds and colours one battleship's badge and turns pointer input on it into events for its
 * owner. Build makes the child objects once, Init binds the badge to a battleship and a
 * difficulty, and Refresh derives markers, colours and picture alpha from the stored level.
 * Hovered runs the highlight and, when asked, raises OnHovered; Emphasize and DeEmphasize use it
 * silently, so an owner can change the highlight without being called back.
 */
#include "7_shell/frontend/chapters/BattleshipBadgeUI.h"

#include "7_shell/frontend/BattleshipPicture.h"
#include "7_shell/frontend/UITweens.h"
#include "7_shell/frontend/chapters/ChapterWidgets.h"

#include "1_foundation/definitions/BattleshipDatabase.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/FactionNameExtensions.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/GenericButton.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

namespace Velmora::FrontEnd {

using Widgets::Palette;

namespace {
using B = Widgets::WidgetKit;
bool OnTouchOrConsole() {
    return Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole();
}
}  // namespace

BattleshipBadgeUI::~BattleshipBadgeUI() {
    hoverSequence.Kill();
}

void BattleshipBadgeUI::Awake() {
    Build();
}

void BattleshipBadgeUI::OnDestroy() {
    // Killed here as well as in the destructor, so the fade stops as soon as the component is torn
    // down, even if the object itself is freed later.
    hoverSequence.Kill();
}

void BattleshipBadgeUI::Build() {
    // Awake and Init both call Build, in either order; the background handle tells that the parts
    // exist, so they are not added twice.
    if (background.Get() != nullptr) return;
    Engine::GameObject& root = gameObject();
    Engine::GameObject& frame = B::Fill(root, "Border");
    border = &frame.AddComponent<Engine::UIImage>();
    Engine::GameObject& fill = B::Fill(frame, "Background");
    // Four units smaller than the border image behind it, which therefore shows as a thin frame.
    static_cast<Engine::RectTransform&>(fill.transform()).SetSizeDelta({-4, -4});
    background = &fill.AddComponent<Engine::UIImage>();
    battleshipLogo = &B::CentredText(root, "Logo", {48, 48}, {0, 8}, B::TITLE_SIZE, Palette::TEXT);
    battleshipPicture = &B::Centred(root, "Picture", {72, 44}, {0, 8}).AddComponent<Engine::CanvasGroup>();
    auto marker = [&](const char* _name, const char* _label) {
        Engine::UIText& text =
            B::CentredText(root, _name, {72, 20}, {0, -28}, B::SMALL_SIZE, Palette::ACCENT);
        text.SetText(_label);
        return Engine::ObjectHandle<Engine::GameObject>(&text.gameObject());
    };
    completionLevelEasy = marker("Easy", "I");
    completionLevelNormal = marker("Normal", "II");
    completionLevelHard = marker("Hard", "III");
    auto& button = root.AddComponent<UI::GenericButton>();
    button.targetGraphic = background.Get();
    // The platform is asked at each event, not at build time. Where there is a mouse, hovering
    // drives the badge and clicks are ignored; on touch and console it is the other way round, and
    // the owner answers OnClicked.
    hover = button.onPointerHovered.Subscribe([this](bool _hovered) {
        if (!OnTouchOrConsole()) Hovered(_hovered, true);
    });
    click = button.onClick.Subscribe([this] {
        if (OnTouchOrConsole()) OnClicked.Raise(*this);
    });
}

void BattleshipBadgeUI::Init(const std::string& _battleshipId, Difficulty _level) {
    Build();
    battleshipId = _battleshipId;
    const Definitions* definitions = GameConfig::Definitions();
    const Fight::BattleshipDatabase* ships = definitions != nullptr ? definitions->Battleships() : nullptr;
    const Fight::BattleshipDefinition* definition = ships != nullptr ? ships->Item(_battleshipId) : nullptr;
    bool pictured = false;
    if (Engine::CanvasGroup* picture = battleshipPicture.Get()) {
        Engine::GameObject& holder = picture->gameObject();
        // Clears the picture of an earlier Init before drawing the new one. Counting down keeps
        // the remaining indexes valid whether or not a destroyed child leaves the list at once.
        for (std::size_t i = holder.ChildCount(); i > 0; --i)
            Engine::EngineObject::Destroy(*holder.GetChild(i - 1));
        pictured = BattleshipPicture::Draw(holder, _battleshipId, {68.0f, 40.0f}) != nullptr;
    }
    if (Engine::UIText* logo = battleshipLogo.Get()) {
        const std::string faction =
            definition != nullptr ? FactionNameExtensions::ToString(definition->Faction()) : std::string("?");
        // The letter stands in when no picture was drawn: the first character of the faction's
        // name, or "?" when the battleship has no definition.
        logo->SetText(pictured ? std::string() : faction.substr(0, 1));
    }
    // Set directly rather than through SetLevel, which returns early on an equal level and would
    // leave a new badge without its first colours.
    level = _level;
    Refresh();
    Hovered(false, true);
}

void BattleshipBadgeUI::SetLevel(Difficulty _level) {
    if (_level == level) return;
    level = _level;
    Refresh();
}

void BattleshipBadgeUI::Refresh() {
    // The tests are for equality, so at most one marker is on: a Hard level shows "III" alone, and
    // None shows none.
    if (Engine::GameObject* o = completionLevelEasy.Get()) o->SetActive(level == Difficulty::Easy);
    if (Engine::GameObject* o = completionLevelNormal.Get()) o->SetActive(level == Difficulty::Normal);
    if (Engine::GameObject* o = completionLevelHard.Get()) o->SetActive(level == Difficulty::Hard);
    const bool completed = level != Difficulty::None;
    const Engine::Color neutral = ChapterWidgets::Neutral();
    if (Engine::UIImage* bg = background.Get())
        bg->color =
            ChapterWidgets::WithAlpha(ChapterWidgets::Darken(neutral, completed ? 0.95f : 0.75f), 0.25f);
    if (Engine::UIText* logo = battleshipLogo.Get())
        logo->EditSettings().color =
            ChapterWidgets::WithAlpha(ChapterWidgets::Darken(neutral, completed ? 0.0f : 1.0f), 0.5f);
    if (Engine::UIImage* frame = border.Get())
        frame->color = ChapterWidgets::WithAlpha(neutral, completed ? 0.75f : 0.0f);
    // A level of None dims the picture to 0.35; the same flag takes the border's alpha from 0.75
    // to 0.
    if (Engine::CanvasGroup* picture = battleshipPicture.Get()) picture->alpha = completed ? 1.0f : 0.35f;
}

void BattleshipBadgeUI::Hovered(bool _hovered, bool _sendEvents) {
    hoverSequence.Kill();
    hoverSequence = Engine::Tweens::Sequence();
    hoverSequence.SetUpdate(true);
    // 0.25 is also the alpha Refresh gives the background, so the end of a hover returns to the
    // resting look.
    hoverSequence.Insert(0.0f, UITweens::FadeGraphic(Engine::ObjectHandle<Engine::Graphic>(background.Get()),
                                                     _hovered ? 1.0f : 0.25f, 0.15f));
    // The sound belongs to the highlight, not to the event, so Emphasize plays it too.
    if (_hovered)
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::UI_Toggle_Light);
    if (_sendEvents) OnHovered.Raise(_hovered, *this);
}

}  // namespace Velmora::FrontEnd
