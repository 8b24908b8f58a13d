#pragma once

#include "1_foundation/core/AbstractSerializableStateBase.h"

#include "1_foundation/tools/SerializableSeededRandomizer.h"

namespace Velmora::Core {

class AbstractSerializableSaveData;

// Base of the two save document readers (profile and run). Besides the tolerant reads it restores
// the records both documents share: randomizer records and the three history lists.
// Save files are outside input, so a randomizer's draw count is checked here: a negative count is
// an error, and so is one above MAX_GENERATION_COUNT or one that would take a load's replayed draws
// past MAX_GENERATIONS_PER_LOAD, which keeps a crafted file from hanging the load in the replay.
class AbstractSerializableStateLoader : public AbstractSerializableStateBase {
public:
    static constexpr const char* ATTNAME_SAVE_VERSION_HISTORY = "saveVersionHistory";
    static constexpr const char* ATTNAME_GAME_VERSION_HISTORY = "gameVersionHistory";
    static constexpr const char* ATTNAME_PLAYMODE_HISTORY = "playModeHistory";
    static constexpr const char* ATTNAME_GENERATION_COUNT = "generationCount";
    static constexpr const char* ATTNAME_SEED = "seed";

    static constexpr int MAX_GENERATION_COUNT = 20'000'000;
    static constexpr long long MAX_GENERATIONS_PER_LOAD = 100'000'000;

    // Resets the replay budget with the entries and the condition.
    void ResetLoader();

    // {"generationCount", "seed"} from a randomizer object; an out-of-bounds count logs and reads 0.
    Tools::SerializableSeededRandomizer LoadSerializableSeededRandomizer(const Json* _tree);
    // The document's play mode, game version and format version histories.
    void LoadGenerics(AbstractSerializableSaveData& _document, const Json* _tree);

protected:
    AbstractSerializableStateLoader() { ResetLoader(); }

private:
    long long replayedGenerations = 0;
};

}  // namespace Velmora::Core
