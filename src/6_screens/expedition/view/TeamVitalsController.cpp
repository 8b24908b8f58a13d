/*
 * Builds one line of vitals for the officer and one per commando, then plays their new injuries as
 * timed callbacks. InitFromExpedition clears the last team, shows the officer's line at once and
 * schedules the others to appear in turn. UpdateDamages later collects the unshown injuries of the
 * lines and puts them on a sequence that raises an event per injury and one at the end. Both kinds
 * of pending callback are kept in lists so that KillAll can cancel them on reuse, hiding or
 * destruction. The callbacks hold object handles and check them when they run, since the panel or
 * a line may be gone by then.
 */
#include "6_screens/expedition/view/TeamVitalsController.h"

#include "6_screens/expedition/view/CommandoVitalViz.h"
#include "6_screens/expedition/view/ExpeditionIndicatorOfficerUI.h"

#include "2_rules/expedition/CommandoMember.h"
#include "2_rules/expedition/ExpeditionProgress.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/ListExtensions.h"
#include "1_foundation/tools/RandomDistributor.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/ui/TimeManager.h"
#include "2_rules/playerstatus/OfficerState.h"

#include <algorithm>

namespace Velmora::Expedition {

namespace {

// The result is used as a divisor, so a factor of zero or less counts as normal speed.
float SpeedUp() {
    const float factor = UI::TimeManager::Instance().UserSpeedupTimeFactor();
    return factor > 0.0f ? factor : 1.0f;
}

}  // namespace

ExpeditionIndicatorOfficerUI* TeamVitalsController::HeroIndicatorViz() const {
    return heroIndicatorViz.Get();
}

// Call this before InitFromExpedition, because the officer is attached to whichever indicator is
// set at that time. An indicator set before EnsureParts runs also keeps that method from looking
// up or making its own.
void TeamVitalsController::UseHeroIndicator(ExpeditionIndicatorOfficerUI& _indicator) {
    heroIndicatorViz = Engine::ObjectHandle<ExpeditionIndicatorOfficerUI>(_indicator);
}

CommandoVitalViz* TeamVitalsController::HeroVital() const {
    return heroVital.Get();
}

void TeamVitalsController::Read(Engine::FieldReader& _fields) {
    _fields.Read("oneDamageDuration", oneDamageDuration);
    // UpdateDamages passes this same minimum to the distributor as a bound, with the duration as
    // the average, so a shorter average could not be met. A scene value of 0.1 is reported and
    // becomes 0.2.
    if (oneDamageDuration < MIN_ONE_DAMAGE_DURATION) {
        _fields.Report("oneDamageDuration must be at least 0.2 s");
        oneDamageDuration = MIN_ONE_DAMAGE_DURATION;
    }
}

void TeamVitalsController::Awake() {
    EnsureParts();
}

// The officer's line, its indicator, the holder of the commandos' lines and their template: the
// scene's children of those names, made here when the scene has none.
void TeamVitalsController::EnsureParts() {
    // Each handle that is already set is left alone, so the method can be called repeatedly
    // without making a part twice.
    Engine::GameObject& self = gameObject();
    auto part = [&self](const char* _name) -> Engine::GameObject& {
        Engine::GameObject* found = self.FindChild(_name);
        return found != nullptr ? *found : self.CreateChild(_name);
    };
    if (!heroVital) {
        Engine::GameObject& line = part("HeroVital");
        CommandoVitalViz* viz = line.GetComponent<CommandoVitalViz>();
        heroVital = Engine::ObjectHandle<CommandoVitalViz>(
            viz != nullptr ? *viz : line.AddComponent<CommandoVitalViz>());
    }
    if (!heroIndicatorViz) {
        Engine::GameObject& indicator = part("HeroIndicator");
        ExpeditionIndicatorOfficerUI* viz = indicator.GetComponent<ExpeditionIndicatorOfficerUI>();
        heroIndicatorViz = Engine::ObjectHandle<ExpeditionIndicatorOfficerUI>(
            viz != nullptr ? *viz : indicator.AddComponent<ExpeditionIndicatorOfficerUI>());
    }
    if (!commandoVitalHolder)
        commandoVitalHolder = Engine::ObjectHandle<Engine::GameObject>(part("CommandoVitals"));
    if (!commandoVitalPrefab) {
        Engine::GameObject& line = part("CommandoVitalTemplate");
        if (line.GetComponent<CommandoVitalViz>() == nullptr) line.AddComponent<CommandoVitalViz>();
        // The template itself stays hidden, as it serves just as the source of the copies made in
        // AddCommando.
        line.SetActive(false);
        commandoVitalPrefab = Engine::ObjectHandle<Engine::GameObject>(line);
    }
}

// Cancelled apparitions leave their lines hidden, and cancelled sequences raise no further injury
// or end event.
void TeamVitalsController::KillAll() {
    for (Engine::SequenceHandle& sequence : damageSequences) sequence.Kill();
    damageSequences.clear();
    for (Engine::TweenHandle& apparition : apparitions) apparition.Kill();
    apparitions.clear();
}

void TeamVitalsController::InitFromExpedition(ExpeditionProgress& _expedition) {
    // Awake does this as well, but the panel may be initialised before Awake has run.
    EnsureParts();
    // The end callback of an old sequence depends on the panel and not on its lines, so left
    // running it would raise OnAllDamageShown during the new team's display.
    KillAll();
    if (Engine::GameObject* holder = commandoVitalHolder.Get()) {
        // Counting down keeps the remaining indices valid whether or not a destroyed child leaves
        // the holder at once. The officer's line and the template are separate parts outside this
        // holder, so they are reused.
        for (std::size_t i = holder->ChildCount(); i-- > 0;)
            if (Engine::GameObject* child = holder->GetChild(i)) Destroy(*child);
    }
    // A panel used again for a new expedition starts from an empty team.
    commandosInTeam.clear();
    shownLines.clear();
    hero = nullptr;
    expeditionProgress = &_expedition;
    shown = true;
    AddHero(_expedition);
    for (const std::unique_ptr<CommandoMember>& commando : _expedition.CommandosInExpedition())
        if (commando != nullptr) AddCommando(*commando);
    if (commandosInTeam.size() <= 1) {
        // No commando line to wait for: the officer's line, shown at once, ends the display.
        OnTeamVitalsDisplayed.Raise();
        return;
    }
}

// The officer must be added before the commandos: its entry comes first in the team and counts in
// their delays. Without an officer or a line no entry is made.
void TeamVitalsController::AddHero(ExpeditionProgress& _expedition) {
    PlayerStatus::OfficerState* officer = _expedition.LeadingOfficer();
    CommandoVitalViz* line = heroVital.Get();
    if (officer == nullptr || line == nullptr) return;
    hero = officer;
    commandosInTeam.emplace_back(officer, heroVital);
    if (ExpeditionIndicatorOfficerUI* indicator = heroIndicatorViz.Get())
        indicator->AttachTo(_expedition.SharedLeadingOfficer(), &_expedition.Model(), true);
    line->InitWithCommando(*officer);
    line->LoadHeroVisual(*officer);
    ShowLine(*line);
}

void TeamVitalsController::AddCommando(IHurtable& _commando) {
    // Members are compared by address, so the same object is refused twice while two members with
    // equal values each get a line.
    const bool known = std::any_of(commandosInTeam.begin(), commandosInTeam.end(),
                                   [&_commando](const auto& _entry) { return _entry.first == &_commando; });
    if (known) {
        Engine::PlatformLog::Assert("The commando was already added to the team");
        return;
    }
    Engine::GameObject* templ = commandoVitalPrefab.Get();
    Engine::GameObject* holder = commandoVitalHolder.Get();
    if (templ == nullptr || holder == nullptr) return;
    Engine::GameObject& object = Instantiate(*templ, holder);
    CommandoVitalViz* line = object.GetComponent<CommandoVitalViz>();
    if (line == nullptr) {
        Engine::PlatformLog::Assert("The commando vital template has no CommandoVitalViz");
        return;
    }
    // The entry goes in before the delay is worked out, because the delay uses the team size.
    // After the officer, the first commando makes the size 2, so it waits 2 × 0.1 = 0.2 s, or 0.1
    // s at a speed-up of 2.
    commandosInTeam.emplace_back(&_commando, Engine::ObjectHandle<CommandoVitalViz>(*line));
    line->InitWithCommando(_commando);
    object.SetActive(false);
    // Each line after the last: 0.2 s for the first commando, 0.3 s for the second, ...
    const float delay = static_cast<float>(commandosInTeam.size()) * VITAL_APPARITION_DELAY / SpeedUp();
    // The speed-up is fixed into the delay here, so a later change does not move an apparition
    // that is already scheduled.
    Engine::ObjectHandle<TeamVitalsController> self(*this);
    Engine::ObjectHandle<CommandoVitalViz> handle(*line);
    apparitions.push_back(Engine::Tweens::DelayedCall(delay, [self, handle] {
        TeamVitalsController* owner = self.Get();
        CommandoVitalViz* shownLine = handle.Get();
        if (owner == nullptr || shownLine == nullptr) return;
        owner->ShowLine(*shownLine);
        // The last line's appearance ends the display.
        if (!owner->commandosInTeam.empty() && owner->commandosInTeam.back().second.Get() == shownLine)
            owner->OnTeamVitalsDisplayed.Raise();
    }));
}

// Recording the line here lets LineShown tell lines that have appeared from those still waiting
// for their delay.
void TeamVitalsController::ShowLine(CommandoVitalViz& _line) {
    _line.gameObject().SetActive(true);
    shownLines.push_back(Engine::ObjectHandle<CommandoVitalViz>(_line));
}

bool TeamVitalsController::LineShown(const CommandoVitalViz& _line) const {
    return std::any_of(shownLines.begin(), shownLines.end(),
                       [&_line](const auto& _shown) { return _shown.Get() == &_line; });
}

// Lines that no longer exist are left out, so a position in this list can differ from the index
// LineAt takes. LineAt returns null for such a line and for an index past the end.
std::vector<CommandoVitalViz*> TeamVitalsController::Lines() const {
    std::vector<CommandoVitalViz*> lines;
    for (const auto& entry : commandosInTeam)
        if (CommandoVitalViz* line = entry.second.Get()) lines.push_back(line);
    return lines;
}

CommandoVitalViz* TeamVitalsController::LineAt(std::size_t _index) const {
    return _index < commandosInTeam.size() ? commandosInTeam[_index].second.Get() : nullptr;
}

bool TeamVitalsController::HasDamagesToDisplay() const {
    return std::any_of(commandosInTeam.begin(), commandosInTeam.end(), [](const auto& _entry) {
        const CommandoVitalViz* line = _entry.second.Get();
        return line != nullptr && line->HasUnshownDamages();
    });
}

void TeamVitalsController::UpdateDamages() {
    std::vector<Engine::ObjectHandle<CommandoVitalViz>> pending;
    for (const auto& entry : commandosInTeam) {
        const CommandoVitalViz* line = entry.second.Get();
        if (line == nullptr) continue;
        // A line enters once per unshown injury: two on line A and one on line B give A, A, B
        // before the shuffle. Each entry later plays one injury of its line.
        for (int i = line->UnshownDamagesCount(); i > 0; --i) pending.push_back(entry.second);
    }
    // The order and the moments are cosmetic: drawn from a fresh seed, not the run's.
    Tools::SeededRandomizer randomizer(-1);
    Tools::ListExtensions::EShuffle(pending, randomizer);
    const int n = static_cast<int>(pending.size());
    const float d = oneDamageDuration;
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    Engine::ObjectHandle<TeamVitalsController> self(*this);
    lastDamageTimes.clear();
    if (n > 0) {
        // With 3 injuries of 0.5 s the distributor is given a count of 3, a total of 1.5 s and
        // bounds of 0.2 and 1.5 s. Its results are gaps, added up in t to give the moments.
        Tools::RandomDistributor* distributor = Tools::RandomDistributor::Request(
            n, static_cast<double>(n) * d, MIN_ONE_DAMAGE_DURATION, 3.0 * d, randomizer.IntValue());
        float t = 0.0f;
        for (const Engine::ObjectHandle<CommandoVitalViz>& line : pending) {
            t += distributor->Generate();
            lastDamageTimes.push_back(t);
            sequence.InsertCallback(t, [self, line] {
                TeamVitalsController* owner = self.Get();
                CommandoVitalViz* hurt = line.Get();
                if (hurt == nullptr) return;
                // The line is updated before the event, so listeners find the injury already
                // shown. The update goes ahead even if the panel is gone.
                hurt->UpdateOneDamage();
                if (owner != nullptr) owner->OnOneDamageShown.Raise(*hurt);
            });
        }
        // The callbacks hold their moments and handles and no longer need the distributor, so it
        // can be given back before playback begins.
        distributor->Release();
    }
    // The reference lets the end callback find its own sequence in damageSequences and remove that
    // one alone.
    const Engine::TweenRef ref = static_cast<Engine::TweenHandle>(sequence).Ref();
    // Also inserted without injuries, at 0 s, so listeners waiting for the end are still told.
    // Three injuries of 0.5 s end at 1.5 s.
    sequence.InsertCallback(static_cast<float>(n) * d, [self, ref] {
        TeamVitalsController* owner = self.Get();
        if (owner == nullptr) return;
        std::erase_if(owner->damageSequences, [ref](const Engine::SequenceHandle& _s) {
            return static_cast<Engine::TweenHandle>(_s).Ref() == ref;
        });
        // Raised after the removal, so a listener that reads RunningDamageSequences no longer
        // counts this playback.
        owner->OnAllDamageShown.Raise();
    });
    damageSequences.push_back(sequence);
    // The player's speed-up is left to the TimeManager, which is why the moments above are not
    // divided by SpeedUp().
    UI::TimeManager::Instance().RegisterUserSpeedUpTween(UI::TweenOrigin::expedition, sequence);
}

// The lines and the team stay in place. Injuries whose callbacks had not yet run are not applied
// to their lines.
void TeamVitalsController::Hide() {
    shown = false;
    KillAll();
}

void TeamVitalsController::OnDestroy() {
    KillAll();
}

void TeamVitalsController::Register() {
    Engine::ComponentRegistry::Register<TeamVitalsController>("TeamVitalsController");
}

}  // namespace Velmora::Expedition
