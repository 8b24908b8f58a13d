/*
 * Builds one chapter picture of the carousel with its texts and animates it between selected,
 * unselected, hovered and just reset. Init fills in the chapter, records where the texts rest and
 * leaves the vignette unselected; it has to run before the animations, which all measure from
 * those resting heights. Select and UnSelect play a sequence and end in their instant versions,
 * which set the exact final state. Selection, hovering and reset each have their own sequence, so
 * stopping one leaves the others running. A click leaves through OnChapterSelected.
 */
#include "7_shell/frontend/chapters/ChapterVignetteUI.h"

#include "7_shell/frontend/ChapterTexts.h"
#include "7_shell/frontend/UITweens.h"
#include "7_shell/frontend/chapters/ChapterWidgets.h"

#include "1_foundation/definitions/PicturePaths.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/ShapePicture.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/GenericButton.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

namespace Velmora::FrontEnd {

using Widgets::Palette;

namespace {
using B = Widgets::WidgetKit;
template <typename T>
Engine::ObjectHandle<Engine::GameObject> RectOf(const Engine::ObjectHandle<T>& _handle) {
    return UITweens::ObjectOf(_handle);
}
// The height of the object behind the handle, or 0 when it has no rect, so Init can record
// positions without checking each handle.
template <typename T>
float YOf(const Engine::ObjectHandle<T>& _handle) {
    const Engine::RectTransform* rect = UITweens::Rect(_handle.Get());
    return rect != nullptr ? rect->AnchoredPosition().y : 0.0f;
}
// Widens a handle to the Graphic base, so that images and texts can share the same fade.
template <typename T>
Engine::ObjectHandle<Engine::Graphic> GraphicOf(const Engine::ObjectHandle<T>& _handle) {
    return Engine::ObjectHandle<Engine::Graphic>(_handle.Get());
}
void PlayToggle() {
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::UI_Toggle_Light);
}
}  // namespace

ChapterVignetteUI::~ChapterVignetteUI() {
    KillAll();
}

// Called from both OnDestroy and the destructor, so no sequence is left running on either way out.
void ChapterVignetteUI::KillAll() {
    selectSequence.Kill();
    hoverSequence.Kill();
    resetSequence.Kill();
}

void ChapterVignetteUI::Awake() {
    Build();
}

void ChapterVignetteUI::OnDestroy() {
    KillAll();
}

void ChapterVignetteUI::Build() {
    if (vignetteContainer.Get() != nullptr) return;
    Engine::GameObject& root = gameObject();
    vignetteContainer = &root.AddComponent<Engine::CanvasGroup>();
    Engine::GameObject& picture = B::Centred(root, "Picture", {480, 300}, {0, 20});
    chapterImage = &picture.AddComponent<Engine::UIImage>();
    chapterImage.Get()->color = Palette::PANEL;
    chapterScene = &B::Fill(picture, "Scene").AddComponent<Dialogs::UIShape>();
    // Added after the scene, so the colour lies over the drawing; it ignores the pointer, which is
    // meant for the button on the picture beneath.
    Engine::GameObject& tint = B::Fill(picture, "Tint");
    chapterTint = &tint.AddComponent<Engine::UIImage>();
    chapterTint.Get()->raycastTarget = false;
    // The frame has the same centre as the picture and is 4 units larger each way, 484 by 304
    // against 480 by 300. Moved to the first place among the children, it is drawn behind the
    // picture, and at scale 1 a rim of 2 units shows on each side.
    Engine::GameObject& frame = B::Centred(root, "Border", {484, 304}, {0, 20});
    border = &frame.AddComponent<Engine::UIImage>();
    border.Get()->raycastTarget = false;
    frame.SetSiblingIndex(0);
    chapterTextNumber =
        &B::CentredText(root, "Number", {460, 32}, {0, 110}, B::BODY_SIZE, Palette::SECONDARY);
    chapterTextName = &B::CentredText(root, "Name", {460, 48}, {0, 60}, B::TITLE_SIZE, Palette::TEXT);
    newGameText = &B::CentredText(root, "NewGame", {460, 28}, {0, -100}, B::BODY_SIZE, Palette::ACCENT);
    newGameText.Get()->SetText(Tools::Internationalization::i18n::t("velx.menu.chapter.newGame"));
    Engine::GameObject& reset = B::Centred(root, "Reset", {480, 300}, {0, 20});
    resetPanel = &reset.AddComponent<Engine::CanvasGroup>();
    reset.AddComponent<Engine::UIImage>().color = {0, 0, 0, 0.7f};
    // The panel covers the whole picture even while its opacity is 0, so it must not catch the
    // pointer or the button below would get no clicks.
    reset.GetComponent<Engine::UIImage>()->raycastTarget = false;
    resetMessage = &B::CentredText(reset, "Message", {440, 60}, {0, -30}, B::BODY_SIZE, Palette::TEXT);
    resetMessage.Get()->SetText(Tools::Internationalization::i18n::t("velx.chapterselection.reset.done"));
    resetOkIcon = &B::CentredText(reset, "Icon", {60, 60}, {0, 40}, B::TITLE_SIZE, Palette::ACCENT);
    resetOkIcon.Get()->SetText("\xE2\x9C\x93");
    auto& button = picture.AddComponent<UI::GenericButton>();
    button.targetGraphic = chapterImage.Get();
    // Left and right turn the carousel (the panel's own keys), so the selection leaves the picture
    // only up and down, for the panel's buttons.
    Engine::Navigation navigation;
    navigation.mode = Engine::Navigation::Mode::Vertical;
    button.SetNavigation(navigation);
    click = button.onClick.Subscribe([this] { Choose(); });
    hover = button.onPointerHovered.Subscribe([this](bool _hovered) {
        // Desktop only: phones and consoles hover with the selection.
        if (!Tools::PlatformOverride::IsMobile() && !Tools::PlatformOverride::IsConsole()) Hovered(_hovered);
    });
}

// Does not look at whether this vignette is the selected one; it hands itself over so the listener
// can tell which chapter was clicked.
void ChapterVignetteUI::Choose() {
    OnChapterSelected.Raise(*this);
}

void ChapterVignetteUI::Init(int _chapterNumber) {
    Build();
    chapterNumber = _chapterNumber;
    if (Engine::UIText* t = chapterTextNumber.Get())
        t->SetText(ChapterTexts::ChapterNumberText(_chapterNumber));
    if (Engine::UIText* t = chapterTextName.Get()) t->SetText(ChapterTexts::ChapterNameText(_chapterNumber));
    if (Dialogs::UIShape* scene = chapterScene.Get()) {
        // When no picture loads, the scene is cleared, so a vignette given a new chapter does not
        // keep the drawing of the one before.
        if (const auto drawn = Engine::ShapePicture::Load(PicturePaths::Chapter(_chapterNumber)))
            scene->SetPicture(*drawn);
        else
            scene->Clear();
    }
    const Engine::Color color = ChapterWidgets::ChapterColor(_chapterNumber);
    if (Engine::UIImage* tint = chapterTint.Get()) tint->color = ChapterWidgets::WithAlpha(color, 0.125f);
    if (Engine::UIImage* frame = border.Get()) frame->color = color;
    if (Engine::UIText* text = newGameText.Get()) text->EditSettings().color = color;
    // The resting heights have to be read before InstantUnSelect moves the texts. As built, the
    // name rests at 60 and the number at 110; once unselected they stand at 50 and 120, each 10
    // closer to or further from its place, and Select brings them back.
    chapterTextNamePosY = YOf(chapterTextName);
    chapterTextNumberPosY = YOf(chapterTextNumber);
    resetIconPosY = YOf(resetOkIcon);
    resetMessagePosY = YOf(resetMessage);
    InstantUnSelect();
}

// Sets the full unselected state at once, whatever an interrupted sequence left behind: scale 1, a
// quarter opacity, texts and reset panel invisible. The hover marks are the exception, since
// Hovered(false) still fades them over a quarter of a second.
void ChapterVignetteUI::InstantUnSelect() {
    selectSequence.Kill();
    if (Engine::RectTransform* image = UITweens::Rect(chapterImage.Get())) image->SetLocalScale({1, 1, 1});
    if (Engine::CanvasGroup* group = vignetteContainer.Get()) group->alpha = 0.25f;
    UITweens::SetAlpha(chapterTextName.Get(), 0.0f);
    UITweens::SetAlpha(chapterTextNumber.Get(), 0.0f);
    if (Engine::CanvasGroup* panel = resetPanel.Get()) panel->alpha = 0.0f;
    UITweens::SetY(UITweens::Rect(chapterTextName.Get()), chapterTextNamePosY - 10.0f);
    UITweens::SetY(UITweens::Rect(chapterTextNumber.Get()), chapterTextNumberPosY + 10.0f);
    Hovered(false);
}

void ChapterVignetteUI::UnSelect(bool _instant) {
    if (_instant) {
        InstantUnSelect();
        return;
    }
    selectSequence.Kill();
    selectSequence = Engine::Tweens::Sequence();
    selectSequence.SetUpdate(true);
    selectSequence.Insert(0.0f, UITweens::Scale(RectOf(chapterImage), 1.0f, 0.25f));
    selectSequence.Insert(0.0f, UITweens::Fade(vignetteContainer, 0.25f, 0.25f));
    selectSequence.Insert(0.0f, UITweens::FadeGraphic(GraphicOf(chapterTextName), 0.0f, 0.25f));
    selectSequence.Insert(0.0f, UITweens::FadeGraphic(GraphicOf(chapterTextNumber), 0.0f, 0.25f));
    selectSequence.Insert(0.0f, UITweens::Fade(resetPanel, 0.0f, 0.25f));
    selectSequence.Insert(0.0f, UITweens::MoveY(RectOf(chapterTextName), chapterTextNamePosY - 10.0f, 0.25f));
    selectSequence.Insert(0.0f,
                          UITweens::MoveY(RectOf(chapterTextNumber), chapterTextNumberPosY + 10.0f, 0.25f));
    Engine::ObjectHandle<ChapterVignetteUI> self(this);
    // The handle is captured instead of this, so a sequence that ends after the vignette is gone
    // finds null and does nothing. The instant version then settles the values and starts the fade
    // of the hover marks, which therefore go only after the picture has shrunk.
    selectSequence.OnComplete([self] {
        if (ChapterVignetteUI* v = self.Get()) v->InstantUnSelect();
    });
}

// Serves both as the instant choice and as the end of the animated one, so the toggle sound comes
// when the 0.15 second animation is over, not when it starts.
void ChapterVignetteUI::InstantSelect() {
    selectSequence.Kill();
    PlayToggle();
    if (Engine::RectTransform* image = UITweens::Rect(chapterImage.Get()))
        image->SetLocalScale({1.1f, 1.1f, 1.1f});
    if (Engine::CanvasGroup* group = vignetteContainer.Get()) group->alpha = 1.0f;
    UITweens::SetAlpha(chapterTextName.Get(), 1.0f);
    UITweens::SetAlpha(chapterTextNumber.Get(), 1.0f);
    UITweens::SetY(UITweens::Rect(chapterTextName.Get()), chapterTextNamePosY);
    UITweens::SetY(UITweens::Rect(chapterTextNumber.Get()), chapterTextNumberPosY);
    // These platforms get no hover from the pointer handler in Build, so being selected counts as
    // being hovered. On desktop the marks wait for the pointer.
    if (Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole()) Hovered(true);
}

void ChapterVignetteUI::Select(bool _instant) {
    if (_instant) {
        InstantSelect();
        return;
    }
    selectSequence.Kill();
    selectSequence = Engine::Tweens::Sequence();
    selectSequence.SetUpdate(true);
    selectSequence.Insert(0.0f, UITweens::Scale(RectOf(chapterImage), 1.1f, 0.15f));
    selectSequence.Insert(0.0f, UITweens::Fade(vignetteContainer, 1.0f, 0.15f));
    selectSequence.Insert(0.0f, UITweens::FadeGraphic(GraphicOf(chapterTextName), 1.0f, 0.15f));
    selectSequence.Insert(0.0f, UITweens::FadeGraphic(GraphicOf(chapterTextNumber), 1.0f, 0.15f));
    selectSequence.Insert(0.0f, UITweens::MoveY(RectOf(chapterTextName), chapterTextNamePosY, 0.15f));
    selectSequence.Insert(0.0f, UITweens::MoveY(RectOf(chapterTextNumber), chapterTextNumberPosY, 0.15f));
    Engine::ObjectHandle<ChapterVignetteUI> self(this);
    selectSequence.OnComplete([self] {
        if (ChapterVignetteUI* v = self.Get()) v->InstantSelect();
    });
}

void ChapterVignetteUI::Hovered(bool _hovered) {
    hoverSequence.Kill();
    hoverSequence = Engine::Tweens::Sequence();
    hoverSequence.SetUpdate(true);
    const float duration = _hovered ? 0.15f : 0.25f;
    hoverSequence.Insert(0.0f, UITweens::FadeGraphic(GraphicOf(border), _hovered ? 1.0f : 0.0f, duration));
    hoverSequence.Insert(0.0f,
                         UITweens::FadeGraphic(GraphicOf(newGameText), _hovered ? 1.0f : 0.0f, duration));
    // Measured from the number's resting height: with 110 the text stands at -100 when hovered,
    // the place Build gave it, and sinks to -120 when not, so it rises 20 as it appears.
    hoverSequence.Insert(
        0.0f, UITweens::MoveY(RectOf(newGameText),
                              _hovered ? chapterTextNumberPosY - 210.0f : chapterTextNumberPosY - 230.0f,
                              duration));
    // Only the way in has a sound, so InstantUnSelect can call Hovered(false) on every vignette
    // silently.
    if (_hovered) PlayToggle();
}

// Shows the reset message over the picture and calls back once it is gone. The panel fades in
// until 0.15, the icon turns for 2 seconds until 2.15, and the fade out ends at 2.4, which is when
// the callback runs.
void ChapterVignetteUI::OnResetStory(std::function<void()> _callback) {
    resetSequence.Kill();
    // Start values are set anew because an earlier run may have been cut short, and a finished one
    // leaves the icon turned by 180 degrees. The message starts 10 below its place and the icon 10
    // above, so they close in on each other as they appear.
    UITweens::SetY(UITweens::Rect(resetMessage.Get()), resetMessagePosY - 10.0f);
    UITweens::SetY(UITweens::Rect(resetOkIcon.Get()), resetIconPosY + 10.0f);
    if (Engine::RectTransform* icon = UITweens::Rect(resetOkIcon.Get())) icon->SetLocalEulerAngles({0, 0, 0});
    if (Engine::CanvasGroup* panel = resetPanel.Get()) panel->alpha = 0.0f;
    // The vignette takes no input while the message plays; both flags are set back to true in the
    // completion handler below.
    if (Engine::CanvasGroup* group = vignetteContainer.Get()) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    resetSequence = Engine::Tweens::Sequence();
    resetSequence.SetUpdate(true);
    resetSequence.Insert(0.0f, UITweens::Fade(resetPanel, 1.0f, 0.15f));
    resetSequence.Insert(0.0f, UITweens::MoveY(RectOf(resetMessage), resetMessagePosY, 0.15f));
    resetSequence.Insert(0.0f, UITweens::MoveY(RectOf(resetOkIcon), resetIconPosY, 0.15f));
    resetSequence.Insert(0.15f, UITweens::RotateZ(RectOf(resetOkIcon), 180.0f, 2.0f));
    resetSequence.Insert(2.15f, UITweens::Fade(resetPanel, 0.0f, 0.25f));
    resetSequence.Insert(2.15f, UITweens::MoveY(RectOf(resetMessage), resetMessagePosY - 10.0f, 0.25f));
    resetSequence.Insert(2.15f, UITweens::MoveY(RectOf(resetOkIcon), resetIconPosY + 10.0f, 0.25f));
    Engine::ObjectHandle<ChapterVignetteUI> self(this);
    resetSequence.OnComplete([self, callback = std::move(_callback)] {
        if (ChapterVignetteUI* v = self.Get()) {
            if (Engine::CanvasGroup* group = v->vignetteContainer.Get()) {
                group->interactable = true;
                group->blocksRaycasts = true;
            }
        }
        // Runs even when the vignette no longer exists, so the caller still learns that the
        // sequence has ended; an empty callback is allowed and skipped.
        if (callback) callback();
    });
}

}  // namespace Velmora::FrontEnd
