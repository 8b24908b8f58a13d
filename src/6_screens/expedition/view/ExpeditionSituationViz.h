#pragma once

#include "2_rules/expedition/ExpeditionTypes.h"

#include "1_foundation/definitions/ExpeditionModifierType.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/Vector2.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Expedition {

class CommandoVitalViz;
class ExpeditionProgress;
class ExpeditionSituation;
class SaynetesController;
class TeamVitalsController;
struct ExpeditionSituationStepResult;

// The panel that plays one situation out above the route's next stop: it announces the situation,
// stages artefacts and predicaments in a mini-scene, resolves the situation step by step through
// the progress (showing for each step the skill tested and whether it held), reveals what was found
// or avoided, hands each step's injuries to the team's vitals and reports the situation's end. The
// progress decides every result; the panel only shows them. One panel serves every situation of an
// expedition. What it shows is kept here as values the screen draws.
class ExpeditionSituationViz : public Engine::ComponentOf<ExpeditionSituationViz> {
public:
    enum class KindSprite { None, Final, Treasure, Artefact, Danger, Predicament };
    enum class ResultIcon { None, NothingFound, DangerAvoided, Outcome };
    // One hit mark of the step's injuries: on the officer or a commando, and whether it killed.
    struct Hit {
        bool officer = false;
        bool dead = false;
    };

    float miniSceneShowDuration = 1.0f;
    float situationNameShowDuration = 0.5f;

    Engine::Event<ExpeditionSituationViz&> OnSituationEnded;

    ExpeditionSituationViz() = default;
    ExpeditionSituationViz(const ExpeditionSituationViz& _other)
        : ComponentOf(_other),
          miniSceneShowDuration(_other.miniSceneShowDuration),
          situationNameShowDuration(_other.situationNameShowDuration) {}

    // Prepares the panel for the progress's next situation and starts it. `_destinationMarker`, the
    // route's marker the panel follows, may be null: the screen then places the panel itself.
    void Init(ExpeditionProgress& _progress, Engine::GameObject* _destinationMarker,
              TeamVitalsController& _teamVitals, SaynetesController* _saynetes);
    void Hide();
    // The continue button of artefacts and predicaments.
    void FinishSituation();
    // Projects the marker onto the panel's parent: in screen points on an overlay canvas, else
    // through the canvas's camera or the one tagged "UICam", whose absence is reported.
    void RefreshPosition();

    // --- What the panel shows
    bool Visible() const { return visible; }
    float WholeAlpha() const { return wholeAlpha; }
    Engine::Color HeaderColor() const { return headerColor; }
    KindSprite Kind() const { return kindSprite; }
    bool KindIconShown() const { return kindIconShown; }
    Engine::Color KindIconColor() const { return kindIconColor; }
    float LineFill() const { return lineFill; }
    Engine::Vector2 TitleSize() const { return titleSize; }
    float TitleAlpha() const { return titleAlpha; }
    const std::string& NameText() const { return nameText; }
    float MarkerScale() const { return markerScale; }
    float MarkerAlpha() const { return markerAlpha; }
    bool SkillHolderShown() const { return skillHolderShown; }
    Engine::Color SkillBackground() const { return skillBackground; }
    const std::string& SkillName() const { return skillName; }
    // The template id of the skill icon shown, empty without one.
    const std::string& SkillIconId() const { return skillIconId; }
    Engine::GameObject* SkillIcon() const;
    float SkillIconScale() const { return skillIconScale; }
    float SkillIconAlpha() const { return skillIconAlpha; }
    std::optional<Engine::Color> SkillIconColor() const { return skillIconColor; }
    float CrossAlpha() const { return crossAlpha; }
    float CrossScale() const { return crossScale; }
    bool ResultShown() const { return resultShown; }
    const std::string& ResultText() const { return resultText; }
    const std::string& ResultLine() const { return resultLine; }
    Engine::Color ResultColor() const { return resultColor; }
    ResultIcon ShownResultIcon() const { return resultIcon; }
    const std::string& OutcomeIconPath() const { return outcomeIconPath; }
    float OutcomeIconY() const { return outcomeIconY; }
    float OutcomeIconAlpha() const { return outcomeIconAlpha; }
    bool MiniSceneShown() const { return miniSceneShown; }
    float MiniSceneAlpha() const { return miniSceneAlpha; }
    Engine::Vector2 MiniSceneSize() const { return miniSceneSize; }
    std::optional<SayneteType> PickedSayneteType() const { return pickedSaynete; }
    bool DamageFeedbackShown() const { return damageFeedbackShown; }
    Engine::Color DamageFeedbackColor() const { return damageFeedbackColor; }
    float ContinueAlpha() const { return continueAlpha; }
    bool ContinueInteractable() const { return continueInteractable; }
    const std::vector<Hit>& Hits() const { return hits; }
    Engine::Vector2 AnchoredPosition() const { return anchoredPosition; }
    bool Ended() const { return ended; }
    const ExpeditionSituation* Situation() const { return expeditionSituation; }

    void Read(Engine::FieldReader& _fields) override;
    static void Register();

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ResetSituationStepResult();
    void StartSituation();
    void StartSituationStep();
    void ShowSituationStepResult();
    void StartApplyingDamages();
    void OneDamageShownCb(CommandoVitalViz& _line);
    void AllDamageShownCb();
    void FinalizeSituationVizAnimation();
    void RaiseEnded();
    void DestroySkillIcon();
    Engine::SequenceHandle NewSequence(bool _followsSpeedUp);
    static float SpeedUp();

    ExpeditionProgress* expeditionProgress = nullptr;
    Engine::ObjectHandle<TeamVitalsController> teamVitalsController;
    Engine::ObjectHandle<SaynetesController> sayneteController;
    Engine::ObjectHandle<Engine::GameObject> situationWorldPosition;
    ExpeditionSituation* expeditionSituation = nullptr;
    ExpeditionSituationType situationType = ExpeditionSituationType::Treasure;
    const ExpeditionSituationStepResult* expeditionSituationStepResult = nullptr;
    Engine::SequenceHandle currentTween;
    Engine::TweenHandle endCall;
    Engine::Subscription oneDamage, allDamage;
    bool uiCameraReported = false;

    bool visible = false;
    float wholeAlpha = 0.0f;
    Engine::Color headerColor;
    Engine::Color headerColorTarget;
    Engine::Color damageFeedbackColor;
    KindSprite kindSprite = KindSprite::None;
    bool kindIconShown = false;
    Engine::Color kindIconColor{1, 1, 1, 1};
    float lineFill = 0.0f;
    Engine::Vector2 titleSize{30, 60};
    float titleAlpha = 0.0f;
    std::string nameText;
    float markerScale = 1.0f;
    float markerAlpha = 1.0f;
    bool skillHolderShown = false;
    Engine::Color skillBackground{1, 1, 1, 0};
    std::string skillName;
    std::string skillIconId;
    Engine::ObjectHandle<Engine::GameObject> skillIcon;
    float skillIconScale = 1.0f;
    float skillIconAlpha = 0.0f;
    std::optional<Engine::Color> skillIconColor;
    float crossAlpha = 0.0f;
    float crossScale = 2.0f;
    bool resultShown = false;
    std::string resultText;
    std::string resultLine;
    Engine::Color resultColor;
    ResultIcon resultIcon = ResultIcon::None;
    std::string outcomeIconPath;
    float outcomeIconY = 0.0f;
    float outcomeIconAlpha = 0.0f;
    bool miniSceneShown = false;
    float miniSceneAlpha = 0.0f;
    Engine::Vector2 miniSceneSize{54, 288};
    std::optional<SayneteType> pickedSaynete;
    bool damageFeedbackShown = false;
    float continueAlpha = 0.0f;
    bool continueInteractable = false;
    std::vector<Hit> hits;
    Engine::Vector2 anchoredPosition;
    bool ended = false;
};

}  // namespace Velmora::Expedition
