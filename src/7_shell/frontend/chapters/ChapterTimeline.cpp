/*
 * Lays out six chapter entries in one row and shows at most three of them, around the player's
 * current chapter. Build makes the row once, Init reads the current chapter from GameState, picks
 * the entries to show and places the two lines, and Show and Hide then fade and slide the whole
 * strip. Init has to come before Show and Hide, since it stores the position they move to and
 * from. Hover events of the current entry come back here and fade its neighbours in or out.
 */
#include "7_shell/frontend/chapters/ChapterTimeline.h"

#include "7_shell/frontend/UITweens.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/HorizontalLayoutGroup.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "4_game/gamestate/GameState.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include <cstdlib>

namespace Velmora::FrontEnd {

using Widgets::Palette;

namespace {
using B = Widgets::WidgetKit;
}

ChapterTimeline::~ChapterTimeline() {
    appearanceSequence.Kill();
}

void ChapterTimeline::Awake() {
    Build();
}

void ChapterTimeline::OnDestroy() {
    appearanceSequence.Kill();
}

void ChapterTimeline::Build() {
    // Awake and Init both call Build, so the container handle doubles as the mark that the row
    // exists: the first call makes the children, a later one returns at once.
    if (chapterTimelineContainer.Get() != nullptr) return;
    Engine::GameObject& root = gameObject();
    chapterTimelineContainer = &root.AddComponent<Engine::CanvasGroup>();
    auto& layout = root.AddComponent<Engine::HorizontalLayoutGroup>();
    layout.spacing = 8.0f;
    layout.childForceExpandWidth = false;
    layout.childControlWidth = false;
    layout.childControlHeight = false;
    layout.childForceExpandHeight = false;
    layout.childAlignment = Engine::TextAnchor::MiddleCenter;
    auto spacer = [&](const char* _name, float _width, bool _line) {
        Engine::GameObject& object = B::Centred(root, _name, {_width, _line ? 1.0f : 24.0f});
        if (_line) object.AddComponent<Engine::UIImage>().color = Palette::BORDER;
        return Engine::ObjectHandle<Engine::GameObject>(&object);
    };
    fillers[0] = spacer("Filler", 200, false);
    for (int i = 0; i < 6; ++i) {
        Engine::GameObject& entry = B::Centred(root, "Chapter" + std::to_string(i + 1), {200, 48});
        chapterUIs[static_cast<std::size_t>(i)] = &entry.AddComponent<ChapterUI>();
    }
    fillers[1] = spacer("Filler", 200, false);
    lines[0] = spacer("Line", 48, true);
    lines[1] = spacer("Line", 48, true);
}

void ChapterTimeline::Init() {
    Build();
    const int current = GameState::CurrentChapterNumber();
    Engine::RectTransform* rect = UITweens::Rect(this);
    if (Engine::CanvasGroup* group = chapterTimelineContainer.Get()) group->alpha = 0.0f;
    // Read before Show lowers the strip by 20, so Init has to run while the strip is at its
    // resting place.
    if (rect != nullptr) finalPosition = rect->AnchoredPosition();
    // Chapter 1 has no entry before it and chapter 6 none after it. A filler as wide as an entry,
    // 200, takes the empty side, so the current chapter stays in the middle.
    if (Engine::GameObject* f = fillers[0].Get()) f->SetActive(current < 2);
    if (Engine::GameObject* f = fillers[1].Get()) f->SetActive(current == 6);
    hover = Engine::Subscription();
    for (int i = 1; i <= 6; ++i) {
        ChapterUI* entry = chapterUIs[static_cast<std::size_t>(i - 1)].Get();
        if (entry == nullptr) continue;
        entry->gameObject().SetActive(i >= current - 1 && i <= current + 1);
        if (i == current - 1) entry->Init(false, true, i);
        if (i == current + 1) entry->Init(true, false, i);
        if (i == current) {
            entry->Init(false, false, current);
            // The lines are built behind the entries, so putting one at the current entry's index
            // pushes that entry one along, and its index is read again for the second line. In a
            // new row with chapter 3 current, the entry is at 3, the first line takes 3, the entry
            // moves to 4 and the second line goes to 5.
            const std::size_t at = entry->gameObject().SiblingIndex();
            if (Engine::GameObject* line = lines[0].Get()) line->SetSiblingIndex(at);
            if (Engine::GameObject* line = lines[1].Get())
                line->SetSiblingIndex(entry->gameObject().SiblingIndex() + 1);
            hover = entry->OnHovered.Subscribe(
                [this](bool _hovered, ChapterUI& _chapter) { OnChapterHovered(_hovered, _chapter); });
        }
    }
    if (rect != nullptr) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void ChapterTimeline::Show() {
    appearanceSequence.Kill();
    Engine::RectTransform* rect = UITweens::Rect(this);
    if (rect != nullptr) rect->SetAnchoredPosition({finalPosition.x, finalPosition.y - 20.0f});
    if (Engine::CanvasGroup* group = chapterTimelineContainer.Get()) group->alpha = 0.0f;
    appearanceSequence = Engine::Tweens::Sequence();
    appearanceSequence.Insert(0.0f, UITweens::Fade(chapterTimelineContainer, 1.0f, 0.25f));
    appearanceSequence.Insert(0.0f, UITweens::MoveTo(Engine::ObjectHandle<Engine::GameObject>(&gameObject()),
                                                     finalPosition, 0.25f));
}

void ChapterTimeline::Hide() {
    appearanceSequence.Kill();
    appearanceSequence = Engine::Tweens::Sequence();
    // Unlike Show, no start values are set, so a Hide during the entrance goes on from the opacity
    // and height reached so far.
    appearanceSequence.Insert(0.0f, UITweens::Fade(chapterTimelineContainer, 0.0f, 0.25f));
    appearanceSequence.Insert(0.0f, UITweens::MoveTo(Engine::ObjectHandle<Engine::GameObject>(&gameObject()),
                                                     {finalPosition.x, finalPosition.y - 20.0f}, 0.25f));
}

void ChapterTimeline::OnChapterHovered(bool _hovered, ChapterUI& _chapter) {
    for (const auto& handle : chapterUIs) {
        ChapterUI* entry = handle.Get();
        // Neighbours are found by number: with chapter 3 hovered, 2 and 4 differ by one and fade,
        // while 3 itself differs by zero and keeps its opacity.
        if (entry == nullptr || std::abs(entry->ChapterNumber() - _chapter.ChapterNumber()) != 1) continue;
        if (_hovered) {
            entry->Show();
        } else {
            entry->Hide();
        }
    }
}

}  // namespace Velmora::FrontEnd
