#pragma once

#include "1_foundation/core/AbstractSerializableSaveData.h"

#include <memory>
#include <string>
#include <string_view>

namespace Velmora {

// What the save files need of the live game: the profile and the run as JSON documents, the
// document readers, and the few changes a load makes. The game state provides the real one;
// tests use small documents of their own.
class ISaveGameModel {
public:
    virtual ~ISaveGameModel() = default;

    virtual bool HasSaveState() const = 0;
    // The profile's document, built from the live profile on the frame with its histories
    // brought up to date. The save writer encodes it on its own thread: it holds values only.
    virtual std::unique_ptr<Core::AbstractSerializableSaveData> BuildSaveState() = 0;
    virtual bool HasRunState() const = 0;
    // The run's document, likewise.
    virtual std::unique_ptr<Core::AbstractSerializableSaveData> BuildRunState() = 0;

    // The document read from JSON text, or none when the reader failed inside. Malformed JSON and
    // faults of the promotion steps throw. The save writer also reads on its own thread, to check
    // the file it wrote, while the main thread plays on: a reader keeps no state shared between
    // threads. (Loads wait for the writer, so the two never read the same file at once.)
    virtual std::unique_ptr<Core::AbstractSerializableSaveData> ReadSaveState(std::string_view _json) = 0;
    virtual std::unique_ptr<Core::AbstractSerializableSaveData> ReadRunState(std::string_view _json) = 0;

    // Rebuild the profile / the run from a complete document (which the rebuild may repair).
    virtual void UseSaveState(Core::AbstractSerializableSaveData& _document) = 0;
    virtual void UseRunState(Core::AbstractSerializableSaveData& _document) = 0;
    // True when a complete run document holds the run the loaded profile records as ended: the
    // end of that run was saved in the profile, but the game stopped before the run file went.
    virtual bool IsClosedRun(const Core::AbstractSerializableSaveData& /*_runDocument*/) const {
        return false;
    }
    // A fresh profile becomes the profile.
    virtual void NewSaveState() = 0;
    // Drops the profile and the run (the run's graph is unhooked first).
    virtual void DropStates() = 0;
    // Re-evaluates the profile's achievements after a load.
    virtual void RefreshAchievements() = 0;
};

}  // namespace Velmora
