/*
 * Writes run events into one JSON payload shared by the whole process. Each method builds its
 * entry aside and then moves it in under a fixed key, so a later call of the same kind replaces
 * the earlier entry whole.
 */
#include "platform/AnalyticsHelper.h"

#include "definitions/OutcomeItemTypeExtensions.h"
#include "definitions/OutcomeResult.h"

#include <string>

namespace Velmora::Platform {

// Inhibited fights are listed among the items but left out of the sum: items worth 5 and 3 beside
// one inhibited fight give three entries and a `scrapValue` of 8.
void AnalyticsHelper::OutcomeResult(const Outcomes::OutcomeResult& _result) {
    using Outcomes::OutcomeItemType;
    Engine::Json items = Engine::Json::array();
    int scrapValue = 0;
    for (const Outcomes::OutcomeItem& item : _result.OutcomeItems()) {
        Engine::Json entry = Engine::Json::object();
        entry["type"] = std::string(Outcomes::OutcomeItemTypeExtensions::Name(item.type));
        entry["amount"] = item.amount;
        entry["id"] = item.id;
        items.push_back(std::move(entry));
        // Inhibited fights have no worth in scrap.
        if (item.type != OutcomeItemType::InhibitedFight) scrapValue += item.EquivalentScrapValue();
    }
    Engine::Json outcome = Engine::Json::object();
    outcome["context"] = static_cast<int>(_result.OutcomeResultContext());
    // Unset ids become an empty text, so the entry's type stays a string.
    outcome["ids"] = _result.Ids.value_or(std::string());
    outcome["scrap"] = _result.ScrapAmount();
    outcome["fuel"] = _result.FuelAmount();
    outcome["commandos"] = _result.CommandosAmount();
    outcome["scrapValue"] = scrapValue;
    outcome["items"] = std::move(items);
    Data()["outcome"] = std::move(outcome);
}

void AnalyticsHelper::Runstart(int _chapterNumber, int _runSeed) {
    Engine::Json start = Engine::Json::object();
    start["chapter"] = _chapterNumber;
    start["seed"] = _runSeed;
    Data()["runStart"] = std::move(start);
}

void AnalyticsHelper::RunGameOver(std::string_view _gameOverType) {
    Engine::Json gameOver = Engine::Json::object();
    // The view is copied, so the payload doesn't depend on the caller's text.
    gameOver["type"] = std::string(_gameOverType);
    Data()["gameOver"] = std::move(gameOver);
}

}  // namespace Velmora::Platform
