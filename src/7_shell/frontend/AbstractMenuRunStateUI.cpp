/*
 * Prepares and lays out the summary of the run in progress. Init turns the run state into five
 * strings, BuildIfNeeded creates the text lines where there is no container yet, and WriteTexts
 * copies the strings into the lines. The strings are kept apart from the text objects, so Init
 * does not need the lines to exist, but WriteTexts shows only what the last Init with a run left
 * behind.
 */
#include "7_shell/frontend/AbstractMenuRunStateUI.h"

#include "7_shell/frontend/ChapterTexts.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FactionNameExtensions.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/TextCulture.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "4_game/gamestate/GameState.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

namespace Velmora::FrontEnd {

using Widgets::Palette;

namespace {
using Tools::Internationalization::i18n;
}

void AbstractMenuRunStateUI::BuildIfNeeded(Engine::Vector2 _size) {
    // The container alone decides: when it is set, no line is created, even if some text handles
    // are empty.
    if (runStateUIContainer.Get() != nullptr) return;
    using B = Widgets::WidgetKit;
    Engine::GameObject& panel = B::Panel(gameObject(), "RunState", _size);
    runStateUIContainer = &panel.AddComponent<Engine::CanvasGroup>();
    const float lineHeight = 28.0f;
    // Centre of the first line, measured from the panel's middle with 12 units left free at the
    // top. A height of 200 gives 88 - 14 = 74, and the next lines follow at 42, 10, -22 and -54.
    float y = (_size.y - 24.0f) / 2.0f - lineHeight / 2.0f;
    // Captures y by reference and lowers it on each call, so the order of the calls below is the
    // order of the lines on the panel.
    auto line = [&](const char* _name, Engine::Color _color) {
        Engine::UIText& text = B::CentredText(panel, _name, {_size.x - 32.0f, lineHeight}, {0, y},
                                              B::BODY_SIZE, _color, Engine::TextAlignment::Left);
        y -= lineHeight + 4.0f;
        return &text;
    };
    chapterText = line("Chapter", Palette::TEXT);
    sectorText = line("Sector", Palette::SECONDARY);
    factionText = line("Faction", Palette::SECONDARY);
    systemNameText = line("System", Palette::SECONDARY);
    difficultyText = line("Difficulty", Palette::ACCENT);
}

void AbstractMenuRunStateUI::Init() {
    // Done before the run is checked, so the panel turns transparent even when there is no run to
    // describe.
    if (Engine::CanvasGroup* container = runStateUIContainer.Get()) container->alpha = 0.0f;
    const RunState* run = GameState::CurrentRunState();
    if (run == nullptr) return;
    const int chapter = run->ChapterNumber();
    const std::string_view key = ChapterTexts::ChapterKey(chapter);
    if (key.empty())
        Engine::PlatformLog::Assert("This chapter doesn't exist " + std::to_string(chapter), "RunState");
    // Chapter 2 joins the texts of "velx.chapter.two" and "velx.chapter.two.name" with a dash;
    // only the name is put in capitals.
    chapterTextstring =
        i18n::t(key) + " - " + Engine::TextCulture::ToUpper(i18n::t(std::string(key) + ".name"));
    factionTextstring = i18n::t("velx.faction." + FactionNameExtensions::ToString(run->MainFaction()));
    const Configuration* configuration = GameConfig::Configuration();
    // Without a configuration the maximum is written as 0.
    const std::string sectorMax =
        std::to_string(configuration != nullptr ? configuration->MaxSectorNumberForAllPlayMode() : 0);
    const std::string sectorIndex = std::to_string(run->SectorNumber());
    // The list alternates placeholder names and their values.
    sectorTextstring = Engine::TextCulture::ToUpper(i18n::t(
        "velx.exploration.nextSectorOverlay.label", {"SECTOR_INDEX", sectorIndex, "SECTOR_MAX", sectorMax}));
    const Navigation::NavigationSystem* system = run->CurrentSystem();
    // Having no current system empties the string, so the next write clears the line instead of
    // leaving an earlier system's name there.
    systemNameTextstring = system != nullptr
                               ? i18n::t("velx.navigation.systemHover.title", {"NAME", system->VisibleName()})
                               : std::string();
    // The member name is lower-cased to form the key, while the translated word is put in capitals
    // for display.
    difficultyTextstring =
        i18n::t("velx.difficulty") + " " +
        Engine::TextCulture::ToUpper(
            i18n::t("velx.difficulty." + ChapterTexts::DifficultyMemberName(run->RunDifficulty())));
}

void AbstractMenuRunStateUI::WriteTexts() {
    // Each line is tested on its own, so a layout may leave some out.
    if (Engine::UIText* t = chapterText.Get()) t->SetText(chapterTextstring);
    if (Engine::UIText* t = sectorText.Get()) t->SetText(sectorTextstring);
    if (Engine::UIText* t = factionText.Get()) t->SetText(factionTextstring);
    if (Engine::UIText* t = systemNameText.Get()) t->SetText(systemNameTextstring);
    if (Engine::UIText* t = difficultyText.Get()) t->SetText(difficultyTextstring);
}

}  // namespace Velmora::FrontEnd
