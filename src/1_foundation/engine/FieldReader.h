#pragma once

#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// Hands a component the fields a scene layout gives it. Each Read sets the value when the field is
// there with the right type and returns true; a missing field leaves the default quietly, a field
// of the wrong type leaves the default and is reported. Finish() reports the fields nobody read.
class FieldReader {
public:
    explicit FieldReader(const Json& fields);

    bool Has(std::string_view name) const;
    bool Read(std::string_view name, bool& value);
    bool Read(std::string_view name, int& value);
    bool Read(std::string_view name, float& value);
    bool Read(std::string_view name, std::string& value);
    bool Read(std::string_view name, Vector2& value);
    bool Read(std::string_view name, Vector3& value);
    // The raw JSON of a field for types the reader does not know (marks it read), or nothing.
    const Json* Raw(std::string_view name);
    // A problem the component found itself (a value out of range, say).
    void Report(std::string message);
    void Finish();

    const std::vector<std::string>& Problems() const { return problems_; }

private:
    const Json* Find(std::string_view name);
    void WrongType(std::string_view name, std::string_view expected);

    const Json* fields_ = nullptr;
    std::vector<std::string> read_;
    std::vector<std::string> problems_;
};

}  // namespace Velmora::Engine
