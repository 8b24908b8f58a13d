#pragma once

#include "2_rules/save/SerializationErrorKind.h"

#include "1_foundation/core/AbstractSerializableSaveData.h"
#include "1_foundation/engine/PlatformLog.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

class SerializableStateData;

// Writes saves off the frame, one at a time, in the order they were handed over. The frame builds
// a save's documents from the live game (a Job); the writer's thread encodes each document, writes
// it to its "_tmp" file and syncs it, reads the file back and checks that it holds the same bytes
// and a complete document, keeps the old document as "_previous" (a hard link, no copy; on the
// document's first save a copy of the new one) and renames the "_tmp" file over the document. One folder sync
// at the end makes the save durable: three syncs for a save of both documents. A crash at any moment leaves
// the old or the new document whole, and "_previous" holds a whole older one.
//
// A job handed over while another is writing waits for it; a newer job replaces one still waiting
// (it writes the same files with newer content). The outcome of each job, with the messages logged
// while writing it, waits for the main thread to take it (TakeResults); `_whenDone` tells it.
class SaveWriter {
public:
    using Reader = std::function<std::unique_ptr<Core::AbstractSerializableSaveData>(std::string_view)>;

    // One document of a save: built from the live game on the frame, or given as JSON text.
    struct Document {
        std::filesystem::path path;
        std::unique_ptr<Core::AbstractSerializableSaveData> built;
        std::string json;  // used when nothing was built
        // The document kind's reader, to check the written file; called on the writer's thread.
        Reader read;
    };

    struct Job {
        std::filesystem::path folder;
        // Base64 (release form) or the JSON itself (development form).
        bool obfuscate = true;
        Document profile;
        std::filesystem::path runPath;
        // None: no run is held, and the run document is deleted.
        std::optional<Document> run;
        // The run document could not be built on the frame: the profile is written, then this is
        // reported as the run's error.
        std::exception_ptr runBuildError;
        // The save of override data, which reports through the data itself.
        SerializableStateData* overrideData = nullptr;
    };

    struct Result {
        bool ok = true;
        // SaveSaveStateError or SaveRunStateError when not ok.
        SerializationErrorKind kind = SerializationErrorKind::None;
        std::exception_ptr exception;
        SerializableStateData* overrideData = nullptr;
        // What was logged while the job was written, for the main thread to deliver.
        std::vector<Engine::LogMessage> log;
    };

    // The file work of one job, on the calling thread (the writer's, or a benchmark's).
    static Result Run(Job& _job);

    // Hands a job to the writer's thread. `_whenDone` runs on that thread once the job's result
    // can be taken.
    static void Submit(Job _job, std::function<void()> _whenDone);
    // Blocks until no job is being written or waiting.
    static void WaitUntilIdle();
    static bool Idle();
    // The results of the jobs written since the last call, in order.
    static std::vector<Result> TakeResults();
    // Waits until idle and forgets the results not taken (tests).
    static void Reset();
};

}  // namespace Velmora
