#pragma once

#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecordReader.h"
#include "1_foundation/engine/JsonRecordTraits.h"
#include "1_foundation/engine/JsonRecordWriter.h"

#include <string>
#include <vector>

namespace Velmora::Engine {

// Reading and writing of records that declare their fields once:
//
//     struct OfficerRecord {
//         std::string officerKey;
//         int seed = 0;
//         std::optional<std::string> skin;     // written as null when empty
//         std::vector<int> docks;
//         template <class V> void Visit(V& v) {
//             v("officerKey", officerKey);
//             v("seed", seed);
//             v("skin", skin, JsonFieldOption::OmitWhenEmpty);  // left out instead
//             v("docks", docks);
//         }
//     };
//
// Fields are written in declaration order, which saves and content diffs rely on. Field types:
// bool, integers, enums (as their number), float and double (always as reals), std::string,
// std::optional, std::vector, std::shared_ptr (null for none), nested records, and types with
// ToJsonValue/FromJsonValue.
// Reading keeps the record's value for a missing field and reports, without stopping, every
// unknown field, wrong type and lossy number.
class JsonRecord {
public:
    template <JsonRecordType T>
    static Json ToJson(const T& record) {
        return JsonRecordWriter::Write(record);
    }

    // Fills `record` from `json`. Returns true when nothing was reported; the reports, each
    // starting with the field's path ("officers[2].seed: ..."), are appended to `errors`.
    template <JsonRecordType T>
    static bool FromJson(const Json& json, T& record, std::vector<std::string>* errors = nullptr) {
        JsonRecordReader reader;
        reader.ReadRecord(json, record, {});
        if (errors != nullptr) errors->insert(errors->end(), reader.Errors().begin(), reader.Errors().end());
        return reader.Errors().empty();
    }
};

}  // namespace Velmora::Engine
