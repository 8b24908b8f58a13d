/*
 * Builds one entry of the chapter strip and switches it between three looks: current, finished and
 * locked. Init sets texts, colours and the starting opacity for a chapter, and Show and Hide later
 * fade only the opacity of the whole entry. Pointer changes are passed on through OnHovered; the
 * entry does not react to them itself, so its owner decides which entries fade.
 */
#include "7_shell/frontend/chapters/ChapterUI.h"

#include "7_shell/frontend/ChapterTexts.h"
#include "7_shell/frontend/UITweens.h"
#include "7_shell/frontend/chapters/ChapterWidgets.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/ui/HoverableBehaviour.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

namespace Velmora::FrontEnd {

using Widgets::Palette;

namespace {
using B = Widgets::WidgetKit;
}

ChapterUI::~ChapterUI() {
    hoverSequence.Kill();
}

void ChapterUI::Awake() {
    Build();
}

void ChapterUI::OnDestroy() {
    hoverSequence.Kill();
}

void ChapterUI::Build() {
    if (chapterUIContainer.Get() != nullptr) return;
    Engine::GameObject& root = gameObject();
    chapterUIContainer = &root.AddComponent<Engine::CanvasGroup>();
    // A transparent hit area: pointer enter and exit tell the timeline.
    auto& area = root.AddComponent<Engine::UIImage>();
    area.color = {0, 0, 0, 0};
    chapterText = &B::CentredText(root, "Chapter", {200, 20}, {0, 12}, B::SMALL_SIZE, Palette::SECONDARY);
    chapterTextName = &B::CentredText(root, "Name", {200, 24}, {0, -10}, B::BODY_SIZE, Palette::TEXT);
    // The lock text lies on the same spot as the name, 10 below the centre, so the two must not be
    // active together; Init turns on one and turns off the other.
    Engine::UIText& lock =
        B::CentredText(root, "Locked", {200, 24}, {0, -10}, B::BODY_SIZE, Palette::SECONDARY);
    lock.SetText("\xE2\x80\xA2 \xE2\x80\xA2 \xE2\x80\xA2");
    locked = &lock.gameObject();
    auto& hoverable = root.AddComponent<UI::HoverableBehaviour>();
    // The lambda captures this, so the subscription is held in a member and must not outlive the
    // component.
    hover = hoverable.OnHoveredChanged().Subscribe(
        [this](UI::IHoverable& _h) { OnHovered.Raise(_h.Hovered(), *this); });
}

void ChapterUI::Init(bool _locked, bool _finished, int _chapterNumber) {
    Build();
    chapterNumber = _chapterNumber;
    if (Engine::GameObject* l = locked.Get()) l->SetActive(_locked);
    if (Engine::UIText* name = chapterTextName.Get()) name->gameObject().SetActive(!_locked);
    // A finished chapter is set back in the secondary text colour, the line above the name always:
    // dimmer than the current chapter's name, and still read at the contrast every text keeps.
    if (Engine::UIText* name = chapterTextName.Get()) {
        name->EditSettings().color = _finished ? Palette::SECONDARY : ChapterWidgets::Neutral();
        name->SetText(ChapterTexts::ChapterNameText(_chapterNumber));
    }
    if (Engine::UIText* text = chapterText.Get()) {
        text->EditSettings().color = Palette::SECONDARY;
        text->SetText(ChapterTexts::ChapterNumberText(_chapterNumber));
    }
    // Locked and finished entries start invisible but keep their place in the row, and it takes a
    // Show to reveal them. The current chapter starts at full opacity.
    if (Engine::CanvasGroup* group = chapterUIContainer.Get())
        group->alpha = (_locked || _finished) ? 0.0f : 1.0f;
}

void ChapterUI::Show() {
    // The running fade is stopped first, so that a quick enter and exit does not leave two fades
    // pulling the same opacity in opposite directions.
    hoverSequence.Kill();
    hoverSequence = Engine::Tweens::Sequence();
    hoverSequence.Insert(0.0f, UITweens::Fade(chapterUIContainer, 1.0f, 0.5f));
}

void ChapterUI::Hide() {
    hoverSequence.Kill();
    hoverSequence = Engine::Tweens::Sequence();
    hoverSequence.Insert(0.0f, UITweens::Fade(chapterUIContainer, 0.0f, 0.5f));
}

}  // namespace Velmora::FrontEnd
