/*
 * Runs the chapter selection screen: a strip of chapter pictures that slides sideways, position
 * dots, and a row of badges for the starting battleships. Build makes the fixed parts once, Init
 * fills them for a chapter, and Show then opens the screen on it, so Init comes before Show. Keys,
 * wheel, swipes and arrow buttons go through SelectChapter, which moves the strip and lets
 * ChangeChapter update everything that depends on the chapter. Hovered badges report back to fill
 * the status line, and isShown and canNavigate together gate navigation, the latter being off
 * while a reset is under way.
 */
#include "7_shell/frontend/chapters/ChapterSelectionUI.h"

#include "7_shell/frontend/ChapterTexts.h"
#include "7_shell/frontend/UITweens.h"
#include "7_shell/frontend/chapters/ChapterWidgets.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ConfirmPanel.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/GenericButton.h"
#include "1_foundation/ui/InputContext.h"
#include "1_foundation/ui/InputManager.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/ButtonHints.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

namespace Velmora::FrontEnd {

using Widgets::Palette;

namespace {
using B = Widgets::WidgetKit;
using Tools::Internationalization::i18n;
}  // namespace

// The callback in selectionSequence holds a plain this pointer, so the sequence must not outlive
// the panel.
ChapterSelectionUI::~ChapterSelectionUI() {
    selectionSequence.Kill();
    hoverSequence.Kill();
    appearanceSequence.Kill();
}

void ChapterSelectionUI::Awake() {
    Build();
}

void ChapterSelectionUI::OnDestroy() {
    selectionSequence.Kill();
    hoverSequence.Kill();
    appearanceSequence.Kill();
    // The base class does its own teardown after the sequences are stopped.
    AbstractSwipeHandler::OnDestroy();
}

void ChapterSelectionUI::Build() {
    // Awake and Init may both get here; the container handle, set just below, lets the first call
    // alone create parts and button subscriptions.
    if (chapterUIContainer.Get() != nullptr) return;
    Engine::GameObject& root = gameObject();
    chapterUIContainer = &root.AddComponent<Engine::CanvasGroup>();
    B::FillWith(root, "Overlay", Palette::SPACE);
    B::StarField(B::Fill(root, "Stars"), {1280, 720}, 50);
    Engine::UIText& title = B::CentredText(root, "Title", {800, 44}, {0, 300}, B::TITLE_SIZE, Palette::TEXT);
    title.SetText(i18n::t("velx.ui.chapterButton.label"));
    Engine::GameObject& strip = B::Centred(root, "Vignettes", {0, 0}, {0, 60});
    vignetteContainer = &strip;
    leftButton = &B::TextButton(root, "Left", {56, 56}, {-580, 40}, "<", B::TITLE_SIZE);
    // Raises the arrow from 40 to 60, level with the centre of the vignette strip.
    UITweens::SetY(UITweens::Rect(leftButton.Get()), 60.0f);
    rightButton = &B::TextButton(root, "Right", {56, 56}, {580, 40}, ">", B::TITLE_SIZE);
    UITweens::SetY(UITweens::Rect(rightButton.Get()), 60.0f);
    Engine::GameObject& dots = B::Centred(root, "Positions", {200, 12}, {0, -150});
    positionContainer = &dots;
    // This dot serves twice: it is what positionPrefab refers to, and Init uses it as the dot of
    // chapter 1.
    Engine::GameObject& dot = B::Centred(dots, "Dot", {10, 10}, {0, 0});
    positionPrefab = &dot.AddComponent<Engine::UIImage>();
    Engine::GameObject& badges = B::Centred(root, "Badges", {0, 0}, {0, -206});
    badgeContainer = &badges;
    badgeStatus =
        &B::CentredText(root, "BadgeStatus", {900, 28}, {0, -262}, B::BODY_SIZE, Palette::SECONDARY);
    // The status line gets its own group so that its text can fade apart from the rest of the
    // screen.
    badgeStatus.Get()->gameObject().AddComponent<Engine::CanvasGroup>();
    resetButton =
        &B::TextButton(root, "Reset", {300, 44}, {-170, -310}, i18n::t("velx.chapterselection.reset.button"));
    cancelButton =
        &B::TextButton(root, "Cancel", {300, 44}, {170, -310}, i18n::t("global.buttons.cancel.label"));
    // At the top left: the buttons that pick a chapter, start it and go back to the menu.
    Widgets::ButtonHints::Create(root, "ButtonHints", {0, 1}, {0, 1}, {420, 24}, {24, -24})
        .SetHints({{std::string(Widgets::ButtonHint::MOVE), "velx.hints.choose"},
                   {"Validate", "velx.hints.select"},
                   {"Back", "velx.hints.back"}});
    // These four subscriptions must stay the first four in the list: Init cuts the list back to
    // that length and adds its own after them. A fifth fixed button would need the count there
    // changed too.
    subscriptions.push_back(leftButton.Get()->onClick.Subscribe([this] { SelectPreviousChapter(); }));
    subscriptions.push_back(rightButton.Get()->onClick.Subscribe([this] { SelectNextChapter(); }));
    subscriptions.push_back(resetButton.Get()->onClick.Subscribe([this] { OnResetChapterClickedCb(); }));
    subscriptions.push_back(cancelButton.Get()->onClick.Subscribe([this] { Hide(); }));
    auto& context = root.AddComponent<UI::InputContext>();
    context.priority = 10;
    // The selection is not remembered because ChangeChapter sets firstSelectable to the current
    // chapter's picture on each change.
    context.rememberSelection = false;
    context.cancelButton = cancelButton.Get();
}

// Can be called again for another chapter: the vignettes, badges and copied dots of the previous
// call are destroyed and made anew, while the parts from Build stay.
void ChapterSelectionUI::Init(int _chapterNumber) {
    Build();
    currentChapterNumber = _chapterNumber;
    for (auto& handle : chapterVignetteUIs) {
        if (ChapterVignetteUI* v = handle.Get()) Engine::EngineObject::Destroy(v->gameObject());
    }
    for (auto& handle : battleshipBadgeUIs) {
        if (BattleshipBadgeUI* b = handle.Get()) Engine::EngineObject::Destroy(b->gameObject());
    }
    // Starts at 1 because dot 0 is the one made in Build; destroying it would leave positionPrefab
    // with nothing to offer the loop below.
    for (std::size_t i = 1; i < positionDots.size(); ++i) {
        if (Engine::UIImage* d = positionDots[i].Get()) Engine::EngineObject::Destroy(d->gameObject());
    }
    chapterVignetteUIs.clear();
    battleshipBadgeUIs.clear();
    positionDots.clear();
    // Drops the subscriptions to the old vignettes and badges and keeps the four button clicks
    // from Build.
    subscriptions.resize(4);
    const Engine::Color neutral = ChapterWidgets::Neutral();
    Engine::GameObject* strip = vignetteContainer.Get();
    for (int n = 1; n <= CHAPTER_NUMBER && strip != nullptr; ++n) {
        // Chapter n sits at (n - 1) steps, so chapter 1 is at 0 and chapter 3 at two steps;
        // SelectChapter moves the strip by the negative of this.
        Engine::GameObject& object = B::Centred(*strip, "Vignette" + std::to_string(n), {VIGNETTE_SIZE, 360},
                                                {static_cast<float>(n - 1) * VIGNETTE_STEP, 0});
        ChapterVignetteUI& vignette = object.AddComponent<ChapterVignetteUI>();
        vignette.Init(n);
        subscriptions.push_back(vignette.OnChapterSelected.Subscribe([this](ChapterVignetteUI&) {
            // Whichever vignette raised it, the chapter that starts is the current one.
            OnChapterSelected.Raise(*this);
        }));
        chapterVignetteUIs.emplace_back(&vignette);
        Engine::UIImage* dot = positionPrefab.Get();
        // Chapter 1 takes the existing dot, later chapters get a new one.
        if (n > 1 && dot != nullptr && positionContainer.Get() != nullptr) {
            Engine::GameObject& copy =
                B::Centred(*positionContainer.Get(), "Dot", {10, 10}, {static_cast<float>(n - 1) * 20.0f, 0});
            dot = &copy.AddComponent<Engine::UIImage>();
        }
        if (dot != nullptr) {
            dot->color = ChapterWidgets::WithAlpha(neutral, 0.25f);
            positionDots.emplace_back(dot);
        }
    }
    // Centre the dots.
    for (std::size_t i = 0; i < positionDots.size(); ++i) {
        // 2.5 is the middle index of six dots: dot 0 lands at -50 and dot 5 at 50. The offset is
        // fixed, so it has to change along with the number of chapters. This replaces the x given
        // when the dot was made.
        if (Engine::RectTransform* r = UITweens::Rect(positionDots[i].Get()))
            r->SetAnchoredPosition({(static_cast<float>(i) - 2.5f) * 20.0f, 0});
    }
    const Configuration* configuration = GameConfig::Configuration();
    if (configuration != nullptr && badgeContainer.Get() != nullptr) {
        const auto ids = configuration->StartingBattleshipIds();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // Spaces the badges 88 apart around the centre: three land at -88, 0 and 88, four at
            // -132, -44, 44 and 132.
            const float x = (static_cast<float>(i) - static_cast<float>(ids.size() - 1) / 2.0f) * 88.0f;
            Engine::GameObject& object = B::Centred(*badgeContainer.Get(), "Badge", {80, 80}, {x, 0});
            BattleshipBadgeUI& badge = object.AddComponent<BattleshipBadgeUI>();
            // Init raises OnHovered(false), which nobody here hears yet because the subscription
            // follows it.
            badge.Init(ids[i], ChapterWidgets::CompletionLevel(currentChapterNumber, ids[i]));
            subscriptions.push_back(badge.OnHovered.Subscribe(
                [this](bool _hovered, BattleshipBadgeUI& _badge) { OnBadgeHovered(_hovered, _badge); }));
            subscriptions.push_back(
                badge.OnClicked.Subscribe([this](BattleshipBadgeUI& _badge) { OnBadgeClicked(_badge); }));
            battleshipBadgeUIs.emplace_back(&badge);
        }
    }
    if (Engine::UIText* status = badgeStatus.Get()) {
        if (auto* group = status->gameObject().GetComponent<Engine::CanvasGroup>()) group->alpha = 0.0f;
    }
    // Set last, once the lists are filled. It also lifts a lock left by the reset dialog.
    canNavigate = true;
}

void ChapterSelectionUI::Show() {
    gameObject().SetActive(true);
    if (Engine::CanvasGroup* group = chapterUIContainer.Get()) {
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    isShown = true;
    Root::RootScene::RegisterAndroidBackButtonListener(*this);
    // Stops a fade-out that is still running from Hide, whose completion would otherwise
    // deactivate the panel just reopened.
    appearanceSequence.Kill();
    appearanceSequence = Engine::Tweens::Sequence();
    appearanceSequence.Insert(0.0f, UITweens::Fade(chapterUIContainer, 1.0f, 0.25f));
    // Placed without a slide, since the panel is only now appearing. Going through SelectChapter
    // even for the same chapter also re-reads the badges' levels and the reset button from the
    // current progress.
    SelectChapter(currentChapterNumber, true);
}

void ChapterSelectionUI::Hide() {
    ClearBadgeStatus();
    if (Engine::CanvasGroup* group = chapterUIContainer.Get()) {
        // Input is cut at once, while the picture takes another 0.25 s to fade.
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    isShown = false;
    Root::RootScene::UnregisterAndroidBackButtonListenerNextFrame(*this);
    appearanceSequence.Kill();
    appearanceSequence = Engine::Tweens::Sequence();
    appearanceSequence.Insert(0.0f, UITweens::Fade(chapterUIContainer, 0.0f, 0.25f));
    // The completion step holds a handle instead of this, so it does nothing if the panel is
    // destroyed before the fade ends.
    Engine::ObjectHandle<Engine::GameObject> self(&gameObject());
    appearanceSequence.OnComplete([self] {
        if (Engine::GameObject* o = self.Get()) o->SetActive(false);
    });
}

// Brings a chapter to the centre, at once or with a 0.25 s slide. It does not check the range;
// SelectNextChapter and SelectPreviousChapter do that for their callers.
void ChapterSelectionUI::SelectChapter(int _chapterNumber, bool _instant) {
    ClearBadgeStatus();
    selectionSequence.Kill();
    // Equals -(n - 1) steps: 0 for chapter 1, minus two steps for chapter 3, which cancels that
    // vignette's own offset in the strip.
    const float target = VIGNETTE_STEP - static_cast<float>(_chapterNumber) * VIGNETTE_STEP;
    Engine::RectTransform* strip = UITweens::Rect(vignetteContainer.Get());
    // Without a strip there is nothing to slide, but the chapter still has to change.
    if (_instant || strip == nullptr) {
        if (strip != nullptr) strip->SetAnchoredPosition({target, strip->AnchoredPosition().y});
        ChangeChapter(_chapterNumber, true);
        return;
    }
    selectionSequence = Engine::Tweens::Sequence();
    selectionSequence.Append(
        UITweens::MoveX(vignetteContainer, target, 0.25f).SetEase(Engine::Ease::InOutCubic));
    // The chapter changes when the slide ends, so currentChapterNumber keeps the old value until
    // then. A second "next" during the slide from 2 to 3 therefore kills the first slide and aims
    // at 3 again, not at 4.
    selectionSequence.AppendCallback([this, _chapterNumber] { ChangeChapter(_chapterNumber, false); });
}

// Makes a chapter the current one and updates what hangs on it: vignettes, keyboard selection,
// badges, buttons and dots.
void ChapterSelectionUI::ChangeChapter(int _chapterNumber, bool _instant) {
    auto vignette = [this](int _n) -> ChapterVignetteUI* {
        // Chapters count from 1 and the list from 0; a number outside the list gives null, which
        // the callers below skip.
        if (_n < 1 || static_cast<std::size_t>(_n) > chapterVignetteUIs.size()) return nullptr;
        return chapterVignetteUIs[static_cast<std::size_t>(_n - 1)].Get();
    };
    // Unselecting comes first because both may be the same vignette, as when Show reopens on the
    // current chapter; the other order would leave it unselected.
    if (ChapterVignetteUI* previous = vignette(currentChapterNumber)) previous->UnSelect(_instant);
    ChapterVignetteUI* next = vignette(_chapterNumber);
    if (next != nullptr) next->Select(_instant);
    // Must be set before RefreshResetButton below, which reads it instead of taking a parameter.
    currentChapterNumber = _chapterNumber;
    // The keys and the gamepad start the chapter from its picture, the vignette's button.
    Engine::GameObject* picture = next != nullptr && next->chapterImage.Get() != nullptr
                                      ? &next->chapterImage.Get()->gameObject()
                                      : nullptr;
    if (auto* context = gameObject().GetComponent<UI::InputContext>()) {
        context->firstSelectable = Engine::ObjectHandle<Engine::GameObject>(picture);
        // The live selection moves just when this panel's context is the listening one, so a
        // change made while another context listens does not take the selection from it.
        if (UI::InputContext::ListeningInputContext() == context && picture != nullptr)
            UI::EventSystemTools::SetCurrentSelectedObject(picture);
    }
    ForceHideBadgeInfo();
    for (const auto& handle : battleshipBadgeUIs) {
        // The badge keeps its battleship and gets the level for the new chapter; SetLevel does
        // nothing when that is the same.
        if (BattleshipBadgeUI* badge = handle.Get())
            badge->SetLevel(ChapterWidgets::CompletionLevel(_chapterNumber, badge->BattleshipID()));
    }
    RefreshResetButton();
    SetButton(leftButton.Get(), _chapterNumber > 1);
    SetButton(rightButton.Get(), _chapterNumber < CHAPTER_NUMBER);
    const Engine::Color neutral = ChapterWidgets::Neutral();
    for (std::size_t i = 0; i < positionDots.size(); ++i) {
        // Dot 0 stands for chapter 1, hence the added one; the current chapter's dot is at full
        // strength, the others at a quarter.
        if (Engine::UIImage* dot = positionDots[i].Get())
            dot->color = static_cast<int>(i) + 1 == _chapterNumber
                             ? neutral
                             : ChapterWidgets::WithAlpha(neutral, 0.25f);
    }
}

void ChapterSelectionUI::SetButton(Engine::Button* _button, bool _on) {
    if (_button == nullptr) return;
    // Both switches are needed: interactable stops the button from acting, raycastTarget stops its
    // graphic from catching the pointer.
    _button->interactable = _on;
    if (Engine::Graphic* graphic = _button->gameObject().GetComponent<Engine::Graphic>())
        graphic->raycastTarget = _on;
}

// The button is on just when there is a profile and the chapter's story has not been reset
// already, so there is something to reset.
void ChapterSelectionUI::RefreshResetButton() {
    const SaveState* profile = GameState::CurrentSaveState();
    const bool resettable =
        profile != nullptr && !profile->StoryProgression().IsChapterStoryReset(currentChapterNumber);
    if (Engine::Button* button = resetButton.Get()) button->interactable = resettable;
}

void ChapterSelectionUI::SelectNextChapter() {
    // Stops at the last chapter instead of wrapping round to the first.
    if (currentChapterNumber < CHAPTER_NUMBER) SelectChapter(currentChapterNumber + 1, false);
}

void ChapterSelectionUI::SelectPreviousChapter() {
    if (currentChapterNumber > 1) SelectChapter(currentChapterNumber - 1, false);
}

void ChapterSelectionUI::Update() {
    // isShown turns false as soon as Hide begins, so keys do nothing during the fade-out, when the
    // object is still active.
    if (!isShown || !canNavigate) return;
    const Engine::Vector2 scroll = Engine::Input::MouseScrollDelta();
    // The arrow keys and the gamepad's pad both come as the pad's directions.
    const bool right =
        Engine::Input::GetKeyDown(Engine::KeyCode::RightArrow) || UI::InputManager::Pressed("DPadRight");
    const bool left =
        Engine::Input::GetKeyDown(Engine::KeyCode::LeftArrow) || UI::InputManager::Pressed("DPadLeft");
    // One step at most per frame, with right taking precedence over left. Scrolling up counts as
    // next, scrolling down as previous, and the info key is read in frames without a move.
    if (right || scroll.y > 0.0f || scroll.x > 0.0f) {
        SelectNextChapter();
    } else if (left || scroll.y < 0.0f || scroll.x < 0.0f) {
        SelectPreviousChapter();
    } else if (UI::InputManager::HasInfoKeyDown()) {
        ShowNextBadgeInfo();
    }
}

void ChapterSelectionUI::OnSwipe(UI::SwipeEventData& _eventData) {
    if (!isShown || !canNavigate) return;
    // The strip follows the finger: a swipe to the left pulls in the chapter on the right.
    if (_eventData.direction == UI::SwipeDirection::Left) SelectNextChapter();
    if (_eventData.direction == UI::SwipeDirection::Right) SelectPreviousChapter();
}

void ChapterSelectionUI::ShowNextBadgeInfo() {
    if (battleshipBadgeUIs.empty()) return;
    // Wraps round: with four badges, index 3 is followed by 0.
    ForceDisplayBadgeInfo((currentlyDisplayedBadgeIndex + 1) % static_cast<int>(battleshipBadgeUIs.size()));
}

void ChapterSelectionUI::ForceDisplayBadgeInfo(int _index) {
    auto badge = [this](int _i) -> BattleshipBadgeUI* {
        if (_i < 0 || static_cast<std::size_t>(_i) >= battleshipBadgeUIs.size()) return nullptr;
        return battleshipBadgeUIs[static_cast<std::size_t>(_i)].Get();
    };
    // The old badge is released first because its event fades the status line out. In the other
    // order, that fade would replace the new badge's fade-in and hide its text.
    if (BattleshipBadgeUI* shown = badge(currentlyDisplayedBadgeIndex)) shown->Hovered(false, true);
    currentlyDisplayedBadgeIndex = _index;
    if (BattleshipBadgeUI* next = badge(_index)) next->Hovered(true, true);
}

void ChapterSelectionUI::OnBadgeHovered(bool _hovered, BattleshipBadgeUI& _badge) {
    Engine::UIText* status = badgeStatus.Get();
    if (status == nullptr) return;
    Engine::ObjectHandle<Engine::CanvasGroup> group(status->gameObject().GetComponent<Engine::CanvasGroup>());
    // One sequence drives the status line, so a fade in the other direction is stopped before the
    // new one starts.
    hoverSequence.Kill();
    hoverSequence = Engine::Tweens::Sequence();
    if (!_hovered) {
        hoverSequence.Insert(0.0f, UITweens::Fade(group, 0.0f, 0.15f));
        return;
    }
    // Made invisible before the text changes, so the new words fade in rather than replacing the
    // old ones in full view.
    if (Engine::CanvasGroup* g = group.Get()) g->alpha = 0.0f;
    status->SetText(i18n::t("velx.menu.chapter.achievement",
                            {"CHAPTER_NUMBER", std::to_string(currentChapterNumber), "BS_NAME",
                             i18n::t("velx.battleship.class." + _badge.BattleshipID()), "DIFFICULTY_RANK",
                             ChapterTexts::DifficultyRank(_badge.Level())}));
    hoverSequence.Insert(0.0f, UITweens::Fade(group, 1.0f, 0.15f));
}

void ChapterSelectionUI::OnBadgeClicked(BattleshipBadgeUI& _badge) {
    for (const auto& handle : battleshipBadgeUIs) {
        // The other badges are released silently; their events would start fade-outs of the status
        // line.
        if (BattleshipBadgeUI* other = handle.Get(); other != nullptr && other != &_badge)
            other->DeEmphasize();
    }
    _badge.Emphasize();
    // Called directly because Emphasize raises no event, so the text would otherwise not appear.
    OnBadgeHovered(true, _badge);
}

void ChapterSelectionUI::ClearBadgeStatus() {
    for (const auto& handle : battleshipBadgeUIs) {
        // Silent release again: the fade below is started once here instead of once per badge.
        if (BattleshipBadgeUI* badge = handle.Get()) badge->DeEmphasize();
    }
    if (Engine::UIText* status = badgeStatus.Get()) {
        hoverSequence.Kill();
        hoverSequence = Engine::Tweens::Sequence();
        hoverSequence.Insert(0.0f,
                             UITweens::Fade(Engine::ObjectHandle<Engine::CanvasGroup>(
                                                status->gameObject().GetComponent<Engine::CanvasGroup>()),
                                            0.0f, 0.15f));
    }
}

void ChapterSelectionUI::OnResetChapterClickedCb() {
    ClearBadgeStatus();
    // Keeps keys, wheel and swipes from changing the chapter behind the dialog, so the chapter
    // confirmed is the one that was showing.
    canNavigate = false;
    Engine::ObjectHandle<ChapterSelectionUI> self(this);
    UI::ConfirmPanel::Display(i18n::t("velx.ui.warning"),
                              i18n::t("velx.chapterselection.reset.currentchapter.confirmation.disclaimer"),
                              i18n::t("global.labels.continueAndLoseSavedRun"),
                              i18n::t("global.buttons.cancel.label"), [self](bool _confirmed) {
                                  // The dialog can outlast this panel; the handle then gives null
                                  // and the answer is dropped.
                                  ChapterSelectionUI* panel = self.Get();
                                  if (panel == nullptr) return;
                                  if (_confirmed) {
                                      panel->ConfirmReset();
                                  } else {
                                      // Refusing unlocks navigation at once. After a confirmation,
                                      // the vignette's reset callback does it.
                                      panel->canNavigate = true;
                                  }
                              });
}

void ChapterSelectionUI::ConfirmReset() {
    Engine::PlatformLog::Write(Engine::LogType::Log, "User ResetStoryConfirmPanelClosed confirmed",
                               "ChapterSelection");
    // One copy serves all the steps below, so the vignette, the profile and the run are all
    // handled for the same chapter even if a listener changes the selection meanwhile.
    const int chapter = currentChapterNumber;
    Engine::ObjectHandle<ChapterSelectionUI> self(this);
    if (chapter >= 1 && static_cast<std::size_t>(chapter) <= chapterVignetteUIs.size()) {
        if (ChapterVignetteUI* vignette = chapterVignetteUIs[static_cast<std::size_t>(chapter - 1)].Get()) {
            // The vignette is handed a step that unlocks navigation and refreshes the reset
            // button, again through a handle in case the panel is gone by then.
            vignette->OnResetStory([self] {
                if (ChapterSelectionUI* panel = self.Get()) {
                    panel->canNavigate = true;
                    panel->RefreshResetButton();
                }
            });
        }
    }
    if (SaveState* profile = GameState::CurrentSaveState()) {
        profile->StoryProgression().ResetEventForChapter(chapter);
        // Chapters 1 and 5 have an extra flag in the profile for their first start, which is
        // cleared along with the story events.
        if (chapter == 5) profile->firstStartChapter5Done = false;
        if (chapter == 1) profile->firstStartDone = false;
    }
    const RunState* run = GameState::CurrentRunState();
    // A run in another chapter goes on untouched. One in this chapter is ended, and OnChapterReset
    // is raised in that case alone, after the run has ended.
    if (run != nullptr && run->ChapterNumber() == chapter) {
        GameState::EndRun(RunState::GameOverType::restart);
        OnChapterReset.Raise(*this);
    }
    // Saved last, so the cleared story, the flags and the ended run are written together.
    GameState::ImmediateSave();
}

void ChapterSelectionUI::Register() {
    Engine::ComponentRegistry::Register<ChapterSelectionUI>("ChapterSelectionUI");
}

}  // namespace Velmora::FrontEnd
