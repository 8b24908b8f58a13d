#pragma once

#include "1_foundation/definitions/GenericDefinitionWithIcon.h"
#include "1_foundation/definitions/HcoSpawnedData.h"
#include "1_foundation/definitions/HexGabarit.h"

#include <string>

namespace Velmora {

// One kind of environmental hazard of a fight: when and how many strikes, the cells each strikes,
// the warning before it lands and what it leaves. The environment finds it by its "type=" tag.
class EnvironmentDefinition : public GenericDefinitionWithIcon {
public:
    std::string_view ClassName() const override { return "EnvironmentDefinition"; }

    float MinTimeBetweenBsHit() const { return minTimeBetweenBsHit; }
    int InitialActionsMin() const { return initialActionsMin; }
    int InitialActionsMax() const { return initialActionsMax; }
    int ActionTimerMin() const { return actionTimerMin; }
    int ActionTimerMax() const { return actionTimerMax; }
    int AmountDangerByActionMin() const { return amountDangerByActionMin; }
    int AmountDangerByActionMax() const { return amountDangerByActionMax; }
    const Fight::HexGabarit& DangerGabarit() const { return dangerGabarit; }
    float IncomingDangerTimerMin() const { return incomingDangerTimerMin; }
    float IncomingDangerTimerMax() const { return incomingDangerTimerMax; }
    const std::string& IncomingDangerPrefab() const { return incomingDangerPrefab; }
    const std::string& EnvironmentRepresentationPrefab() const { return environmentRepresentationPrefab; }
    const std::string& ImpactDangerPrefab() const { return impactDangerPrefab; }
    Fight::HcoSpawnedData HcoSpawnedData() const { return hcoSpawnedData; }

    // "velx.environment." followed by the id.
    std::string I18nNameKey() const { return "velx.environment." + Id(); }
    std::string I18nDescriptionKey() const { return I18nNameKey() + ".description"; }
    std::string I18nName() const;
    // The description with the strike's damage ("DAMAGES"), the stun of its first modifier
    // ("STUN_DURATION", "0" without one) and its teleport distance ("TELEPORT_DISTANCE").
    std::string I18nDescription() const;

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("minTimeBetweenBsHit", minTimeBetweenBsHit);
        _v("initialActionsMin", initialActionsMin);
        _v("initialActionsMax", initialActionsMax);
        _v("actionTimerMin", actionTimerMin);
        _v("actionTimerMax", actionTimerMax);
        _v("amountDangerByActionMin", amountDangerByActionMin);
        _v("amountDangerByActionMax", amountDangerByActionMax);
        _v("dangerGabarit", dangerGabarit);
        _v("incomingDangerTimerMin", incomingDangerTimerMin);
        _v("incomingDangerTimerMax", incomingDangerTimerMax);
        _v("incomingDangerPrefab", incomingDangerPrefab);
        _v("environmentRepresentationPrefab", environmentRepresentationPrefab);
        _v("impactDangerPrefab", impactDangerPrefab);
        _v("hcoSpawnedData", hcoSpawnedData);
    }

private:
    float minTimeBetweenBsHit = 0.0f;
    int initialActionsMin = 0;
    int initialActionsMax = 0;
    int actionTimerMin = 0;
    int actionTimerMax = 0;
    int amountDangerByActionMin = 0;
    int amountDangerByActionMax = 0;
    Fight::HexGabarit dangerGabarit;
    float incomingDangerTimerMin = 0.0f;
    float incomingDangerTimerMax = 0.0f;
    std::string incomingDangerPrefab;
    std::string environmentRepresentationPrefab;
    std::string impactDangerPrefab;
    Fight::HcoSpawnedData hcoSpawnedData;
};

}  // namespace Velmora
