#include "2_rules/save/SerializableSaveState.h"

#include "1_foundation/core/SaveDocumentPromoters.h"
#include "2_rules/save/SerializableSaveStateLoader.h"

#include "1_foundation/engine/JsonRecordWriter.h"

namespace Velmora::Serialization {

namespace {

// Lets the record writer walk the document's own fields.
struct ProfileFields {
    SerializableSaveState* document;

    template <class V>
    void Visit(V& _v) {
        document->VisitFields(_v);
    }
};

}  // namespace

SerializableSaveState::SerializableSaveState()
    : SerializableSaveState(CURRENT_VERSION, CURRENT_VERSION, nullptr) {}

SerializableSaveState::SerializableSaveState(std::string _promotedVersion,
                                             Core::AbstractSerializableStateLoader* _loader)
    : SerializableSaveState(CURRENT_VERSION, std::move(_promotedVersion), _loader) {}

SerializableSaveState::SerializableSaveState(std::string _version, std::string _promotedVersion,
                                             Core::AbstractSerializableStateLoader* _loader)
    : AbstractSerializableSaveData(std::move(_version), std::move(_promotedVersion), _loader) {}

std::unique_ptr<SerializableSaveState> SerializableSaveState::DeserializeFromJson(std::string_view _json) {
    // The one reader of this kind on each thread (the save writer checks its files on its own);
    // its entries are those of the thread's latest load.
    thread_local SerializableSaveStateLoader singleInstanceLoader;
    return Core::DeserializeSaveDocument<SerializableSaveState>(
        _json, singleInstanceLoader, Core::SaveDocumentPromoters::SaveStatePromoters());
}

void SerializableSaveState::WriteFields(Engine::Json& _json) const {
    // Writing only reads the fields; Visit is shared with the readers and so not const.
    Engine::Json fields =
        Engine::JsonRecordWriter::Write(ProfileFields{const_cast<SerializableSaveState*>(this)});
    for (auto it = fields.begin(); it != fields.end(); ++it) _json[it.key()] = std::move(it.value());
}

}  // namespace Velmora::Serialization
