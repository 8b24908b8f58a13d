#include "2_rules/save/SerializableRunState.h"

#include "1_foundation/core/SaveDocumentPromoters.h"
#include "2_rules/save/SerializableRunStateLoader.h"

#include "1_foundation/engine/JsonRecordWriter.h"

namespace Velmora::Serialization {

namespace {

// Lets the record writer walk the document's own fields.
struct RunFields {
    SerializableRunState* document;

    template <class V>
    void Visit(V& _v) {
        document->VisitFields(_v);
    }
};

}  // namespace

SerializableRunState::SerializableRunState()
    : SerializableRunState(CURRENT_VERSION, CURRENT_VERSION, nullptr) {}

SerializableRunState::SerializableRunState(std::string _promotedVersion,
                                           Core::AbstractSerializableStateLoader* _loader)
    : SerializableRunState(CURRENT_VERSION, std::move(_promotedVersion), _loader) {}

SerializableRunState::SerializableRunState(std::string _version, std::string _promotedVersion,
                                           Core::AbstractSerializableStateLoader* _loader)
    : AbstractSerializableSaveData(std::move(_version), std::move(_promotedVersion), _loader) {}

std::unique_ptr<SerializableRunState> SerializableRunState::DeserializeFromJson(std::string_view _json) {
    // The one reader of this kind on each thread (the save writer checks its files on its own);
    // its entries are those of the thread's latest load.
    thread_local SerializableRunStateLoader singleInstanceLoader;
    return Core::DeserializeSaveDocument<SerializableRunState>(
        _json, singleInstanceLoader, Core::SaveDocumentPromoters::RunStatePromoters());
}

void SerializableRunState::WriteFields(Engine::Json& _json) const {
    // Writing only reads the fields; Visit is shared with the readers and so not const.
    Engine::Json fields = Engine::JsonRecordWriter::Write(RunFields{const_cast<SerializableRunState*>(this)});
    for (auto it = fields.begin(); it != fields.end(); ++it) _json[it.key()] = std::move(it.value());
}

}  // namespace Velmora::Serialization
