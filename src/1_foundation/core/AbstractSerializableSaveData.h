#pragma once

#include "1_foundation/core/AbstractSerializableStateLoader.h"
#include "1_foundation/core/AbstractSerializableStatePromoter.h"
#include "1_foundation/core/SerializableStateCondition.h"
#include "1_foundation/core/SerializationErrorEntry.h"

#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonReading.h"
#include "1_foundation/engine/PlatformLog.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Core {

// Base of the two save documents. Writing emits the four status values, the kind's own fields in
// their order (WriteFields) and the common version fields last. Reading is DeserializeSaveDocument
// below: parse, promote through the kind's steps, then the kind's tolerant reader. The document
// keeps the reader and the applied steps, whose entries are those of the latest load of its kind.
class AbstractSerializableSaveData {
public:
    static constexpr const char* ATTNAME_SAVE_VERSION = "saveVersion";

    virtual ~AbstractSerializableSaveData() = default;

    std::string saveVersion;
    std::vector<std::string> playModeHistory;
    std::vector<std::string> saveVersionHistory;
    std::vector<std::string> gameVersionHistory;

    // The version found in the file before promotion; the current version for a live document.
    const std::string& PromotedSaveVersion() const { return promotedSaveVersion; }
    AbstractSerializableStateLoader* Loader() const { return loader; }
    const std::vector<AbstractSerializableStatePromoter*>& Promoters() const { return promoters; }

    // "savestate_errors.txt" or "runstate_errors.txt".
    virtual std::string ErrorFileName() const = 0;

    // Refreshes the histories, then the document as indented JSON text.
    std::string ToJson();
    // The same document as a tree, without refreshing the histories.
    Engine::Json ToJsonTree() const;
    // Appends the play mode, the format version and the application version to their histories
    // unless each equals its list's final entry.
    void UpdateHistorics();
    // Writes the error file into the folder when the document has errors; a failing write throws
    // after the file was closed.
    void FlushErrors(const std::filesystem::path& _folderPath) const;

    // The text under "saveVersion"; throws SaveReadError when it is missing or not a string.
    static std::string LoadVersion(const Engine::Json& _tree);

    // The reader's condition, Unknown without a reader.
    SerializableStateCondition Condition() const;
    bool HasErrors() const;
    // Nothing without errors; else every applied step's entries in order, then the reader's.
    std::optional<std::vector<SerializationErrorEntry>> LoggedErrors() const;

    // The play mode name written into the histories ("Normal", "Demo" or "Beta").
    static std::string CurrentPlayModeName();

protected:
    AbstractSerializableSaveData(std::string _saveVersion, std::string _promotedSaveVersion,
                                 AbstractSerializableStateLoader* _loader);

    void AddPromoter(AbstractSerializableStatePromoter* _step) { promoters.push_back(_step); }
    // The kind's own fields, in declaration order.
    virtual void WriteFields(Engine::Json& _json) const = 0;

    // Applies every matching step in order, each seeing the version the previous one set, and stops
    // at the first that leaves the document with errors. Errors raised by a step pass on.
    static void ApplyPromoters(AbstractSerializableSaveData& _document, Engine::Json& _tree,
                               std::span<AbstractSerializableStatePromoter* const> _steps);

    template <class Document, class Loader>
    friend std::unique_ptr<Document> DeserializeSaveDocument(
        std::string_view, Loader&, std::span<AbstractSerializableStatePromoter* const>);

private:
    std::string promotedSaveVersion;
    AbstractSerializableStateLoader* loader = nullptr;
    std::vector<AbstractSerializableStatePromoter*> promoters;
};

// The reading of a document kind: `Document(promotedVersion, &loader)` builds the document at its
// current version, `loader.Load(document, tree)` reads it. Malformed JSON, a missing or non-text
// "saveVersion", a version text that is no version number and errors raised inside a step throw to
// the caller. A document whose promotion logged errors is returned unread (condition Empty); an
// error escaping the reader gives nothing after a failed assertion.
template <class Document, class Loader>
std::unique_ptr<Document> DeserializeSaveDocument(
    std::string_view _json, Loader& _loader, std::span<AbstractSerializableStatePromoter* const> _steps) {
    _loader.ResetLoader();
    Engine::Json tree = Engine::ParseJsonOrThrow(
        _json, "save document", Engine::JsonLimits{Engine::kMaxJsonDepth, Engine::kMaxSaveDocumentBytes});
    const std::string promotedVersion = AbstractSerializableSaveData::LoadVersion(tree);
    auto document = std::make_unique<Document>(promotedVersion, &_loader);
    AbstractSerializableSaveData::ApplyPromoters(*document, tree, _steps);
    if (document->HasErrors()) return document;
    try {
        _loader.Load(*document, tree);
    } catch (const std::exception& e) {
        Engine::PlatformLog::Write(Engine::LogType::Exception, e.what());
        Engine::PlatformLog::Assert(std::string("Error during deserialization: ") + e.what() + "\n");
        return nullptr;
    }
    return document;
}

}  // namespace Velmora::Core
