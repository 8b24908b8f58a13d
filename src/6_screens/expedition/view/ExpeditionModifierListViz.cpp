/*
 * Sorts the attached expedition's modifiers into an artefact block and a predicament block, then
 * builds the timed sequence that reveals them. A refresh fills the slots and counts of each block,
 * and building the sequence reads those counts, so the refresh has to come first. While the
 * sequence plays, its tweens and callbacks write straight into the component's own fields through
 * pointers. For that reason the running sequence is killed before a rebuild, on reset and on
 * destruction.
 */
#include "6_screens/expedition/view/ExpeditionModifierListViz.h"

#include "6_screens/expedition/view/ExpeditionIntelBlackMarketViz.h"

#include "2_rules/expedition/ExpeditionModel.h"

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/ExpeditionModifierDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/UpgradeType.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ConfinedMode.h"
#include "1_foundation/ui/TextTween.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"

#include <algorithm>

namespace Velmora::Expedition {

namespace {
using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;
using Tools::Internationalization::i18n;

constexpr const char* ARTEFACT_TITLE_KEY = "velx.expedition.scanResult.artefacts";
constexpr const char* PREDICAMENT_TITLE_KEY = "velx.expedition.scanResult.predicaments";

// The tween keeps the raw pointer, so the float must stay in place until the tween ends or is
// killed.
Engine::TweenHandle FloatTo(float* _value, float _end, float _duration) {
    return Engine::Tweens::To([_value] { return *_value; }, [_value](float _v) { *_value = _v; }, _end,
                              _duration);
}

// Level 0 is used when the player, the battleship or its upgrades are absent.
int RetreatLevel() {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    if (player == nullptr || player->Battleship() == nullptr ||
        player->Battleship()->UpgradeModel() == nullptr)
        return 0;
    return player->Battleship()->UpgradeModel()->GetUpgradeCurrentLevel(
        PlayerStatus::UpgradeType::ExpeditionImprovedRetreat);
}

// True once the profile has a first expedition done, or whenever confined mode is on, even without
// a profile. It selects the shorter, overlapping display.
bool QuickMode() {
    const SaveState* profile = GameState::CurrentSaveState();
    return (profile != nullptr && profile->hasDoneFirstExpedition) || UI::ConfinedMode::IsOn();
}
}  // namespace

ExpeditionModifierListViz::ExpeditionModifierListViz() {
    SetSlotCounts(3, 2);
}

// Only the number of slots is taken over, not their contents, so the copy starts with empty rows
// and no running display.
ExpeditionModifierListViz::ExpeditionModifierListViz(const ExpeditionModifierListViz& _other)
    : AbstractAttachable(_other),
      oneModifierApearingDuration(_other.oneModifierApearingDuration),
      fakeLoading(_other.fakeLoading) {
    SetSlotCounts(static_cast<int>(_other.artefacts.slots.size()),
                  static_cast<int>(_other.predicaments.slots.size()));
}

// Negative counts become 0, and all slot contents are cleared. Don't call this while a display
// plays: its tweens point at rows inside these vectors, and assigning a new size can move them.
void ExpeditionModifierListViz::SetSlotCounts(int _artefacts, int _predicaments) {
    artefacts.slots.assign(static_cast<std::size_t>(std::max(0, _artefacts)), {});
    predicaments.slots.assign(static_cast<std::size_t>(std::max(0, _predicaments)), {});
}

void ExpeditionModifierListViz::_Init() {
    ExpeditionIntelBlackMarketViz* broker = intelBlackMarketViz.Get();
    // The broker works on the same expedition model as this list.
    if (broker != nullptr && AttachedObject() != nullptr) broker->AttachTo(AttachedObject());
}

void ExpeditionModifierListViz::_Refresh() {
    if (AttachedObject() == nullptr) return;
    retreatChancesText =
        i18n::t("velx.expedition.grounddistresssignal.chances", {"NUMBER", std::to_string(RetreatLevel())});
    // FillSlots appends at each block's count, which only _Reset sets back to 0, so the counts
    // must be reset before a new fill. The order of the keys decides the order of the slots.
    for (const std::string& key : AttachedObject()->ModifierKeys()) FillSlots(key);
    if (predicaments.count > static_cast<int>(predicaments.slots.size()))
        Engine::PlatformLog::Assert("Too many predicament : " + std::to_string(predicaments.count) +
                                    " only " + std::to_string(predicaments.slots.size()) + " allowed!");
    if (artefacts.count > static_cast<int>(artefacts.slots.size()))
        Engine::PlatformLog::Assert("Too many artefact : " + std::to_string(artefacts.count) + " only " +
                                    std::to_string(artefacts.slots.size()) + " allowed!");
}

// An unknown key, a Field modifier or an unknown type is reported and skipped without using up a
// slot or raising a count.
void ExpeditionModifierListViz::FillSlots(const std::string& _key) {
    const auto* definition =
        GameConfig::GetDefinition<ExpeditionModifierDefinition>(DatabaseType::ExpeditionModifiers, _key);
    if (definition == nullptr) {
        Engine::PlatformLog::Assert("Unknown expedition modifier " + _key);
        return;
    }
    Block* block = nullptr;
    switch (definition->GetExpeditionModifierType()) {
        case ExpeditionModifierType::Predicament:
            block = &predicaments;
            break;
        case ExpeditionModifierType::Artefact:
            block = &artefacts;
            break;
        case ExpeditionModifierType::Field:
            Engine::PlatformLog::Assert("Field modifier doesn't exist anymore!");
            return;
        default:
            Engine::PlatformLog::Assert(
                "Unknown expedition modifier type " +
                std::to_string(static_cast<int>(definition->GetExpeditionModifierType())));
            return;
    }
    // Modifiers beyond the slots are counted (and reported by the refresh) but not shown.
    const int index = block->count++;
    // With two predicament slots, a third predicament gets index 2 and stops here, while the count
    // stays at 3 for the report.
    if (index >= static_cast<int>(block->slots.size())) return;
    ModifierSlot& slot = block->slots[static_cast<std::size_t>(index)];
    slot.name = definition->I18nName();
    slot.description = definition->I18nDescription();
}

void ExpeditionModifierListViz::_Reset() {
    // Killed first, so that no tween can write over the values cleared below.
    display.Kill();
    titleActive = false;
    for (Block* block : {&artefacts, &predicaments}) {
        block->gaugeActive = false;
        block->alpha = 0.0f;
        block->count = 0;
        for (ModifierSlot& slot : block->slots) slot.row.active = false;
        block->emptyText.active = false;
    }
    titleProgress = 0.0f;
    retreatChancesAlpha = 0.0f;
}

void ExpeditionModifierListViz::OnDestroy() {
    // The tweens point into this component, so they have to stop before it goes away.
    display.Kill();
    AbstractAttachable::OnDestroy();
}

// Returns the time at which the fade ends, so callers can chain elements one after another. The
// element is active as soon as the sequence is built, and its zero alpha hides it until _at.
float ExpeditionModifierListViz::Show(Engine::SequenceHandle& _sequence, float _at, Element& _element) {
    _element.active = true;
    _element.alpha = 0.0f;
    _sequence.Insert(_at, FloatTo(&_element.alpha, 1.0f, oneModifierApearingDuration));
    return _at + oneModifierApearingDuration;
}

// Lays one block's steps on the sequence, with "at" as the time cursor. With a unit of 1, a start
// of 0.25 and a fakeLoading of 0.5, the blink ends at 0.75, the window is open and the gauge
// starts at 1.5, and the first row fades in from 2.0.
ExpeditionModifierListViz::BlockTiming ExpeditionModifierListViz::BuildBlock(
    Engine::SequenceHandle& _sequence, float _start, Block& _block, bool _withSound, bool _predicament) {
    const float unit = oneModifierApearingDuration;
    // The gauge's start and the block's end are filled in below, once the cursor reaches them.
    BlockTiming timing{_start, 0.0f, fakeLoading, 0.0f, _withSound};
    _block.size = {42.0f, 200.0f};
    const std::string target = i18n::t(_predicament ? PREDICAMENT_TITLE_KEY : ARTEFACT_TITLE_KEY);
    _block.title.clear();
    float at = _start;
    _sequence.InsertCallback(
        at, [] { WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Exp_ScanResult_Window_Open); });
    // Blinks in: a quarter unit, twice.
    Engine::TweenHandle blink = FloatTo(&_block.alpha, 1.0f, unit / 4.0f);
    blink.SetLoops(2);
    _sequence.Insert(at, blink);
    at += unit / 2.0f;
    // The callbacks run after this call has returned, so they capture the block's address by
    // value; the blocks passed in are members and outlive the call.
    Block* block = &_block;
    _sequence.Insert(at, Engine::Tweens::To([block] { return block->size; },
                                            [block](Engine::Vector2 _size) { block->size = _size; },
                                            Engine::Vector2{175.0f, 200.0f}, 0.75f * unit));
    at += 0.75f * unit;
    _sequence.InsertCallback(at, [block, _withSound] {
        if (_withSound)
            WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::ExpeditionSkillMatchingStartComputing);
        block->gaugeActive = true;
    });
    timing.gaugeStart = at;
    _sequence.Insert(at, UI::TextTween::Scramble([block](const std::string& _text) { block->title = _text; },
                                                 std::string(), target, 0.5f));
    _block.gaugeFill = 0.0f;
    _sequence.Insert(at, FloatTo(&_block.gaugeFill, 1.0f, fakeLoading).SetEase(Engine::Ease::Linear));
    // Waits for the slower of the title's 0.5 scramble and the gauge, so a short fakeLoading can't
    // bring the rows in over an unfinished title.
    at += std::max(0.5f, fakeLoading);
    _sequence.InsertCallback(at, [block, _withSound, _predicament] {
        block->gaugeActive = false;
        // With _withSound off, as in the long display, only the predicament block plays these two
        // sounds.
        if (_withSound || _predicament) {
            WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Exp_Skill_Compute_Stop);
            WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Exp_ScanResult_Subscan_Completed);
        }
    });
    // An empty block fades in its text and then dims as a whole to half alpha, which adds two
    // units to its length.
    if (_block.count < 1) {
        at = Show(_sequence, at, _block.emptyText);
        _sequence.Insert(at, FloatTo(&_block.alpha, 0.5f, unit));
        at += unit;
    } else {
        // The count can exceed the slots, so it is capped before it indexes them.
        const int shown = std::min(_block.count, static_cast<int>(_block.slots.size()));
        for (int i = 0; i < shown; ++i)
            at = Show(_sequence, at, _block.slots[static_cast<std::size_t>(i)].row);
    }
    timing.end = at;
    return timing;
}

Engine::SequenceHandle ExpeditionModifierListViz::BuildDisplayingSequence() {
    // A display still playing would go on writing to the same fields as the new one.
    display.Kill();
    artefacts.alpha = predicaments.alpha = 0.0f;
    retreatChancesAlpha = 0.0f;
    titleProgress = 0.0f;
    titleActive = true;
    const std::string target = i18n::t("expedition.mission.title");
    title.clear();
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    if (QuickMode()) {
        // fakeLoading is overwritten on each build, before BuildBlock reads it, so a value from
        // Read or from a copy lasts only until the first build.
        fakeLoading = 0.5f;
        // The quick blocks overlap, starting 0.25 apart. In the long display the predicaments wait
        // for the end of the artefacts, however many rows those show.
        artefactTiming = BuildBlock(sequence, 0.25f, artefacts, true, false);
        predicamentTiming = BuildBlock(sequence, 0.5f, predicaments, true, true);
    } else {
        fakeLoading = 1.0f;
        artefactTiming = BuildBlock(sequence, 0.0f, artefacts, false, false);
        predicamentTiming = BuildBlock(sequence, artefactTiming.end, predicaments, false, true);
    }
    sequence.Insert(0.0f, UI::TextTween::Scramble([this](const std::string& _text) { title = _text; },
                                                  std::string(), target, 0.25f));
    // Read after both blocks and the title are inserted, since the two tweens below depend on the
    // full length. A total of 6 puts the blink at 3 and lets the bar fill over 6.
    const float total = sequence.Duration();
    // The chance line blinks in halfway; the title's bar fills over the whole display.
    Engine::TweenHandle blink = FloatTo(&retreatChancesAlpha, 1.0f, oneModifierApearingDuration / 4.0f);
    blink.SetLoops(2);
    sequence.Insert(total / 2.0f, blink);
    sequence.Insert(0.0f, FloatTo(&titleProgress, 1.0f, total));
    // Kept so that a reset, a rebuild or the destruction can kill the same sequence that the
    // caller receives.
    display = sequence;
    return sequence;
}

void ExpeditionModifierListViz::Read(Engine::FieldReader& _fields) {
    _fields.Read("oneModifierApearingDuration", oneModifierApearingDuration);
    _fields.Read("fakeLoading", fakeLoading);
}

void ExpeditionModifierListViz::Register() {
    Engine::ComponentRegistry::Register<ExpeditionModifierListViz>("ExpeditionModifierListViz");
}

}  // namespace Velmora::Expedition
