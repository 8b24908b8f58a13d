/*
 * Turns parts of a save's JSON tree into randomizer records and history lists, counting the
 * accepted draws of successive records in one running total that lasts until ResetLoader clears
 * it.
 */
#include "1_foundation/core/AbstractSerializableStateLoader.h"

#include "1_foundation/core/AbstractSerializableSaveData.h"

namespace Velmora::Core {

namespace {
// A missing text becomes an empty one instead of being dropped, so positions and length stay those
// of the source list.
std::vector<std::string> WithoutNone(const std::vector<std::optional<std::string>>& _list) {
    std::vector<std::string> texts;
    texts.reserve(_list.size());
    for (const auto& text : _list) texts.push_back(text.value_or(std::string()));
    return texts;
}
}  // namespace

void AbstractSerializableStateLoader::ResetLoader() {
    Reset();
    replayedGenerations = 0;
}

Tools::SerializableSeededRandomizer AbstractSerializableStateLoader::LoadSerializableSeededRandomizer(
    const Json* _tree) {
    Operation op(*this, "LoadSerializableSeededRandomizer");
    Tools::SerializableSeededRandomizer record;
    record.generationCount = GetInt(_tree, ATTNAME_GENERATION_COUNT, 0);
    record.seed = GetInt(_tree, ATTNAME_SEED, 0);
    // Five records of 20,000,000 draws exactly fill the load's budget of 100,000,000; a sixth
    // asking for 1 reads 0. The sum is formed in long long, so it cannot overflow int.
    if (record.generationCount < 0) {
        LogError(ATTNAME_GENERATION_COUNT, "negative draw count " + std::to_string(record.generationCount));
        record.generationCount = 0;
    } else if (record.generationCount > MAX_GENERATION_COUNT ||
               replayedGenerations + record.generationCount > MAX_GENERATIONS_PER_LOAD) {
        LogError(ATTNAME_GENERATION_COUNT,
                 "draw count " + std::to_string(record.generationCount) + " out of bounds");
        record.generationCount = 0;
    }
    // A rejected count was set to 0 above and uses up no budget; the record keeps its seed.
    replayedGenerations += record.generationCount;
    return record;
}

void AbstractSerializableStateLoader::LoadGenerics(AbstractSerializableSaveData& _document,
                                                   const Json* _tree) {
    Operation op(*this, "LoadGenerics");
    _document.playModeHistory = WithoutNone(GetStringList(_tree, ATTNAME_PLAYMODE_HISTORY));
    _document.gameVersionHistory = WithoutNone(GetStringList(_tree, ATTNAME_GAME_VERSION_HISTORY));
    _document.saveVersionHistory = WithoutNone(GetStringList(_tree, ATTNAME_SAVE_VERSION_HISTORY));
}

}  // namespace Velmora::Core
