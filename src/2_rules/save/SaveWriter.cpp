#include "2_rules/save/SaveWriter.h"

#include "2_rules/save/SavePaths.h"

#include "1_foundation/engine/Base64.h"
#include "1_foundation/engine/Files.h"

#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace Velmora {

namespace {

using Core::AbstractSerializableSaveData;

// The writer's thread and what it shares with the main thread.
struct WriterCore {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<SaveWriter::Job> waiting;
    std::function<void()> whenDone;
    bool writing = false;
    std::vector<SaveWriter::Result> results;
    std::thread* thread = nullptr;
    pid_t owner = ::getpid();
};

void Work(WriterCore* _core);

// Never destroyed: the thread outlives the statics of the process, which quitting waits for
// (SaveFiles). A forked child, which has no writer thread, starts a core of its own; the
// parent's stays behind untouched.
WriterCore& Writer(bool _startThread) {
    static WriterCore* core = new WriterCore();
    if (core->owner != ::getpid()) core = new WriterCore();
    if (_startThread && core->thread == nullptr) core->thread = new std::thread(Work, core);
    return *core;
}

void Work(WriterCore* _core) {
    for (;;) {
        std::unique_lock lock(_core->mutex);
        _core->changed.wait(lock, [_core] { return _core->waiting.has_value(); });
        SaveWriter::Job job = std::move(*_core->waiting);
        _core->waiting.reset();
        _core->writing = true;
        lock.unlock();

        std::vector<Engine::LogMessage> log;
        Engine::PlatformLog::KeepOnThisThread(&log);
        SaveWriter::Result result = SaveWriter::Run(job);
        // The documents go with the job, on this thread, before the main thread hears of it.
        job = SaveWriter::Job{};
        Engine::PlatformLog::KeepOnThisThread(nullptr);
        result.log.insert(result.log.begin(), std::make_move_iterator(log.begin()),
                          std::make_move_iterator(log.end()));

        lock.lock();
        _core->results.push_back(std::move(result));
        const std::function<void()> whenDone = _core->whenDone;
        lock.unlock();
        // Told before the writer counts as idle, so whoever waits for it finds the news given.
        if (whenDone) whenDone();
        lock.lock();
        _core->writing = false;
        _core->changed.notify_all();
    }
}

void ThrowIfFailed(bool _ok, const std::string& _error) {
    if (!_ok) throw std::runtime_error(_error);
}

// Writes one document through its "_tmp" file, checks the written file, keeps the old document
// as "_previous" and puts the new one in place.
void WriteDocument(SaveWriter::Document& _document, bool _obfuscate) {
    const std::string json =
        _document.built != nullptr ? _document.built->ToJsonTree().dump(2) : std::move(_document.json);
    const std::string bytes = _obfuscate ? Engine::Base64::EncodeText(json) : json;
    const std::filesystem::path tmp = SavePaths::WithSuffix(_document.path, SavePaths::TMP_SUFFIX);
    std::string error;
    ThrowIfFailed(Engine::Files::WriteAllText(tmp, bytes, &error), error);
    const std::optional<std::string> reread = Engine::Files::ReadAllText(tmp, &error);
    ThrowIfFailed(reread.has_value(), error);
    if (*reread != bytes)
        throw std::runtime_error("The written save file reads back differently: " + tmp.string());
    // The file holds exactly these bytes, so its document is the one of `json`.
    const std::unique_ptr<AbstractSerializableSaveData> document = _document.read(json);
    if (document == nullptr || document->Condition() != Core::SerializableStateCondition::Complete)
        throw std::runtime_error("The written save file does not read back as a whole document: " +
                                 tmp.string());
    const std::filesystem::path previous = SavePaths::WithSuffix(_document.path, SavePaths::PREVIOUS_SUFFIX);
    if (Engine::Files::Exists(_document.path)) {
        ThrowIfFailed(Engine::Files::LinkOrCopy(_document.path, previous, &error), error);
    } else {
        // The first save of a document keeps a previous copy too, a file of its own (not a link,
        // which a damage to the document in place would reach): a broken document always has
        // one to go back to.
        ThrowIfFailed(Engine::Files::CopyAtomic(tmp, previous, &error), error);
    }
    ThrowIfFailed(Engine::Files::Rename(tmp, _document.path, &error, false), error);
}

void DeleteRunStateFile(const std::filesystem::path& _run) {
    if (!Engine::Files::Exists(_run)) return;
    Engine::PlatformLog::Write(Engine::LogType::Warning, "No run state, deleting run state file.", "Save");
    std::string error;
    ThrowIfFailed(Engine::Files::Delete(_run, &error), error);
}

}  // namespace

SaveWriter::Result SaveWriter::Run(Job& _job) {
    Result result;
    result.overrideData = _job.overrideData;
    auto fail = [&result](SerializationErrorKind _kind) {
        result.ok = false;
        result.kind = _kind;
        result.exception = std::current_exception();
    };
    try {
        std::string error;
        ThrowIfFailed(Engine::Files::CreateDirectories(_job.folder, &error), error);
        WriteDocument(_job.profile, _job.obfuscate);
    } catch (const std::exception&) {
        fail(SerializationErrorKind::SaveSaveStateError);
        return result;
    }
    try {
        if (_job.runBuildError) std::rethrow_exception(_job.runBuildError);
        if (_job.run.has_value())
            WriteDocument(*_job.run, _job.obfuscate);
        else
            DeleteRunStateFile(_job.runPath);
    } catch (const std::exception&) {
        fail(SerializationErrorKind::SaveRunStateError);
    }
    // The renames become durable together; the documents themselves were synced before them, so
    // a folder that cannot be synced leaves nothing broken.
    std::string ignored;
    Engine::Files::SyncFolder(_job.folder, &ignored);
    return result;
}

void SaveWriter::Submit(Job _job, std::function<void()> _whenDone) {
    WriterCore& core = Writer(true);
    const std::lock_guard lock(core.mutex);
    core.waiting = std::move(_job);
    core.whenDone = std::move(_whenDone);
    core.changed.notify_all();
}

void SaveWriter::WaitUntilIdle() {
    WriterCore& core = Writer(false);
    std::unique_lock lock(core.mutex);
    core.changed.wait(lock, [&core] { return !core.writing && !core.waiting.has_value(); });
}

bool SaveWriter::Idle() {
    WriterCore& core = Writer(false);
    const std::lock_guard lock(core.mutex);
    return !core.writing && !core.waiting.has_value();
}

std::vector<SaveWriter::Result> SaveWriter::TakeResults() {
    WriterCore& core = Writer(false);
    const std::lock_guard lock(core.mutex);
    std::vector<Result> results;
    results.swap(core.results);
    return results;
}

void SaveWriter::Reset() {
    WaitUntilIdle();
    TakeResults();
}

}  // namespace Velmora
