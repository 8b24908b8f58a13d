#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/TweenHandle.h"

#include <utility>
#include <vector>

namespace Velmora::Expedition {

class CommandoVitalViz;
class ExpeditionIndicatorOfficerUI;
class ExpeditionProgress;
class IHurtable;

// The team's vitals beside the expedition map: the leading officer's line first, then one line per
// commando, appearing one after the other. After each situation step it plays the step's injuries
// one by one, in a shuffled order and at random moments, one injury's time each, and reports each
// injury as it lands and then that all were shown. The playback order and moments are cosmetic:
// they follow no saved seed.
class TeamVitalsController : public Engine::ComponentOf<TeamVitalsController> {
public:
    static constexpr float VITAL_APPARITION_DELAY = 0.1f;
    static constexpr float MIN_ONE_DAMAGE_DURATION = 0.2f;

    // Seconds of playback per injury (scene value, at least 0.2).
    float oneDamageDuration = 0.5f;

    Engine::Event<> OnTeamVitalsDisplayed;
    Engine::Event<CommandoVitalViz&> OnOneDamageShown;
    Engine::Event<> OnAllDamageShown;

    TeamVitalsController() = default;
    TeamVitalsController(const TeamVitalsController& _other)
        : ComponentOf(_other), oneDamageDuration(_other.oneDamageDuration) {}

    // Builds the lines of the progress's team; a panel used again keeps nothing of its last team.
    void InitFromExpedition(ExpeditionProgress& _expedition);
    // Plays the injuries not shown yet.
    void UpdateDamages();
    bool HasDamagesToDisplay() const;
    void Hide();

    bool Shown() const { return shown; }
    ExpeditionIndicatorOfficerUI* HeroIndicatorViz() const;
    // The screen's own indicator of the leader, drawn beside the vitals, in place of the bare one.
    void UseHeroIndicator(ExpeditionIndicatorOfficerUI& _indicator);
    CommandoVitalViz* HeroVital() const;
    // The lines in their order: the officer's, then the commandos'.
    std::vector<CommandoVitalViz*> Lines() const;
    std::size_t LineCount() const { return commandosInTeam.size(); }
    CommandoVitalViz* LineAt(std::size_t _index) const;
    bool LineShown(const CommandoVitalViz& _line) const;
    std::size_t RunningDamageSequences() const { return damageSequences.size(); }
    // The moments of the injuries of the last playback, in seconds from its start.
    const std::vector<float>& LastDamageTimes() const { return lastDamageTimes; }

    void Read(Engine::FieldReader& _fields) override;
    static void Register();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void EnsureParts();
    void AddHero(ExpeditionProgress& _expedition);
    void AddCommando(IHurtable& _commando);
    void ShowLine(CommandoVitalViz& _line);
    void KillAll();

    Engine::ObjectHandle<CommandoVitalViz> heroVital;
    Engine::ObjectHandle<ExpeditionIndicatorOfficerUI> heroIndicatorViz;
    Engine::ObjectHandle<Engine::GameObject> commandoVitalHolder;
    Engine::ObjectHandle<Engine::GameObject> commandoVitalPrefab;
    std::vector<std::pair<IHurtable*, Engine::ObjectHandle<CommandoVitalViz>>> commandosInTeam;
    std::vector<Engine::ObjectHandle<CommandoVitalViz>> shownLines;
    IHurtable* hero = nullptr;
    ExpeditionProgress* expeditionProgress = nullptr;
    std::vector<Engine::SequenceHandle> damageSequences;
    std::vector<Engine::TweenHandle> apparitions;
    std::vector<float> lastDamageTimes;
    bool shown = false;
};

}  // namespace Velmora::Expedition
