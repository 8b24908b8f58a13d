#pragma once

#include <string>
#include <vector>

namespace Velmora {

// Tuning of event picking at points of interest: the weights of anomaly kinds, the faction
// distribution of events, the pacing of negative events, a profile's first anomalies, the forced
// cryopod event and the success chance of risky dialog choices.
class EventsConfiguration {
public:
    float AnomalyForcedFightPercent() const { return anomalyforcedFightPercent; }
    float AnomalyPolice() const { return anomalyPolice; }
    float AnomalyNegative() const { return anomalyNegative; }
    float AnomalyPositive() const { return anomalyPositive; }
    float MainFactionPercent() const { return mainFactionPercent; }
    float NoFactionPercent() const { return noFactionPercent; }
    float NotMainPirate() const { return notMainPirate; }
    float NotMainScrapper() const { return notMainScrapper; }
    float NotMainHouseAS() const { return notMainHouseAS; }
    float NotMainHouseKB() const { return notMainHouseKB; }
    float NotMainEmpire() const { return notMainEmpire; }
    float NotMainChurch() const { return notMainChurch; }
    float NotMainZavozad() const { return notMainZavozad; }
    float NotMainPhalanx() const { return notMainPhalanx; }
    const std::vector<std::string>& FirstAnomalies() const { return firstAnomalies; }
    const std::string& ForcedCryopod() const { return forcedCryopod; }
    int MaxEventForOneNegative() const { return maxEventForOneNegative; }
    int MaxAnomalyEventForOneNegative() const { return maxAnomalyEventForOneNegative; }
    float RiskySuccessChance() const { return riskySuccessChance; }

    // Whether a bad event may come, from the run's counts of events and of anomaly events since its
    // last negative event: both must have reached their limits.
    bool PlayerCanHaveBadEvent(int _eventCountSinceLastNegativeEvent,
                               int _anomalyEventCountSinceLastNegativeEvent) const;
    // The same for the run in progress; false outside a run.
    bool PlayerCanHaveBadEvent() const;
    // Whether the run's next eligible event must be an invisibility event: no eligible event left
    // before one and the player's battleship carries the Invisibility system. False outside a run.
    static bool NextElligibleEventShouldBeInvisibility();

    template <class V>
    void Visit(V& _v) {
        _v("anomalyforcedFightPercent", anomalyforcedFightPercent);
        _v("anomalyPolice", anomalyPolice);
        _v("anomalyNegative", anomalyNegative);
        _v("anomalyPositive", anomalyPositive);
        _v("mainFactionPercent", mainFactionPercent);
        _v("noFactionPercent", noFactionPercent);
        _v("notMainPirate", notMainPirate);
        _v("notMainScrapper", notMainScrapper);
        _v("notMainHouseAS", notMainHouseAS);
        _v("notMainHouseKB", notMainHouseKB);
        _v("notMainEmpire", notMainEmpire);
        _v("notMainChurch", notMainChurch);
        _v("notMainZavozad", notMainZavozad);
        _v("notMainPhalanx", notMainPhalanx);
        _v("firstAnomalies", firstAnomalies);
        _v("forcedCryopod", forcedCryopod);
        _v("maxEventForOneNegative", maxEventForOneNegative);
        _v("maxAnomalyEventForOneNegative", maxAnomalyEventForOneNegative);
        _v("riskySuccessChance", riskySuccessChance);
    }

private:
    float anomalyforcedFightPercent = 52.3f;
    float anomalyPolice = 2.7f;
    float anomalyNegative = 11.9f;
    float anomalyPositive = 34.1f;
    float mainFactionPercent = 0.4f;
    float noFactionPercent = 0.2f;
    float notMainPirate = 0.12f;
    float notMainScrapper = 0.08f;
    float notMainHouseAS = 0.05f;
    float notMainHouseKB = 0.05f;
    float notMainEmpire = 0.05f;
    float notMainChurch = 0.05f;
    float notMainZavozad = 0.0f;
    float notMainPhalanx = 0.01f;
    std::vector<std::string> firstAnomalies;
    std::string forcedCryopod;
    int maxEventForOneNegative = 5;
    int maxAnomalyEventForOneNegative = 3;
    float riskySuccessChance = 0.7f;
};

}  // namespace Velmora
