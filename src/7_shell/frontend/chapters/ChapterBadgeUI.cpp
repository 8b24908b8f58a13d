/*
 * Draws a small badge for one chapter and battleship and keeps its numeral, markers, colours and
 * tooltip in step with the level reached. Init looks the level up through ChapterWidgets, while
 * SetLevel lets a caller supply it; both end in Refresh, which rewrites the whole look from the
 * three stored values. Build makes the parts once, whichever of Awake and Init comes first.
 */
#include "7_shell/frontend/chapters/ChapterBadgeUI.h"

#include "7_shell/frontend/ChapterTexts.h"
#include "7_shell/frontend/chapters/ChapterWidgets.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/tools/i18n.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

namespace Velmora::FrontEnd {

using Widgets::Palette;

namespace {
using B = Widgets::WidgetKit;
using Tools::Internationalization::i18n;
}  // namespace

void ChapterBadgeUI::Awake() {
    Build();
}

void ChapterBadgeUI::Build() {
    // badgeContainer is the first handle Build fills, so a second call stops here instead of
    // adding a second set of parts.
    if (badgeContainer.Get() != nullptr) return;
    Engine::GameObject& root = gameObject();
    badgeContainer = &root.AddComponent<Engine::CanvasGroup>();
    background = B::FillWith(root, "Background", Palette::PANEL).GetComponent<Engine::UIImage>();
    // Sized for a badge of 36 x 40: the numeral above the row of markers.
    chapterNumberText = &B::CentredText(root, "Number", {36, 24}, {0, 8}, B::BODY_SIZE, Palette::TEXT);
    // Centred at -14 and 12 high, the row covers -20 to -8, the bottom of the 40-high badge; the
    // numeral, 24 high at 8, ends at -4 and stays clear of it.
    Engine::GameObject& rank = B::Centred(root, "Rank", {36, 12}, {0, -14});
    rankContainer = &rank;
    auto marker = [&](const char* _name, float _x) {
        Engine::GameObject& dot = B::Centred(rank, _name, {8, 8}, {_x, 0});
        dot.AddComponent<Engine::UIImage>().color = Palette::ACCENT;
        return Engine::ObjectHandle<Engine::GameObject>(&dot);
    };
    completionLevelEasy = marker("Easy", -10);
    completionLevelNormal = marker("Normal", 0);
    completionLevelHard = marker("Hard", 10);
    tooltip = &root.AddComponent<UI::Tooltip>();
}

void ChapterBadgeUI::Init(int _chapterNumber, const std::string& _battleshipId) {
    Build();
    chapterNumber = _chapterNumber;
    battleshipID = _battleshipId;
    level = ChapterWidgets::CompletionLevel(_chapterNumber, _battleshipId);
    // Refresh is called directly because SetLevel skips an unchanged level, and the numeral and
    // tooltip must follow a new chapter or battleship even at the same difficulty.
    Refresh();
}

void ChapterBadgeUI::SetLevel(Difficulty _level) {
    if (_level == level) return;
    level = _level;
    Refresh();
}

void ChapterBadgeUI::Refresh() {
    const std::string_view roman = ChapterTexts::RomanNumeral(chapterNumber);
    // A number without a Roman numeral leaves the previous text in place.
    if (Engine::UIText* t = chapterNumberText.Get(); t != nullptr && !roman.empty()) t->SetText(roman);
    // The markers add up: a hard win shows all three.
    if (Engine::GameObject* o = completionLevelEasy.Get()) o->SetActive(level >= Difficulty::Easy);
    // These comparisons rely on the order of the Difficulty values. At Normal, the Easy and Normal
    // markers are on and Hard is off.
    if (Engine::GameObject* o = completionLevelNormal.Get()) o->SetActive(level >= Difficulty::Normal);
    if (Engine::GameObject* o = completionLevelHard.Get()) o->SetActive(level >= Difficulty::Hard);
    const Engine::Color neutral = ChapterWidgets::Neutral();
    const bool completed = level != Difficulty::None;
    // With no win the whole row is hidden, whatever its markers say.
    if (Engine::GameObject* rank = rankContainer.Get()) rank->SetActive(completed);
    if (Engine::UIImage* bg = background.Get())
        bg->color = completed ? Engine::Color{0, 0, 0, 1}
                              : ChapterWidgets::WithAlpha(ChapterWidgets::Darken(neutral, 0.875f), 1.0f);
    // A chapter not won yet reads dimmer than a won one, on its grey ground, yet still at 4.5:1: its
    // numeral is the neutral darkened by 0.3 (halving it and the badge's alpha would fall near 2:1).
    if (Engine::UIText* t = chapterNumberText.Get())
        t->EditSettings().color =
            completed ? neutral : ChapterWidgets::WithAlpha(ChapterWidgets::Darken(neutral, 0.3f), 1.0f);
    if (Engine::CanvasGroup* group = badgeContainer.Get()) group->alpha = 1.0f;
    // The arguments alternate between a placeholder's name and its value; the battleship's name is
    // translated first and then inserted. Level, chapter and battleship must be current by now, as
    // the text is composed here.
    if (UI::Tooltip* hint = tooltip.Get())
        hint->SetTranslatedText(i18n::t("velx.menu.chapter.achievement",
                                        {"CHAPTER_NUMBER", std::to_string(chapterNumber), "BS_NAME",
                                         i18n::t("velx.battleship.class." + battleshipID), "DIFFICULTY_RANK",
                                         ChapterTexts::DifficultyRank(level)}));
}

}  // namespace Velmora::FrontEnd
