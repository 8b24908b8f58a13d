/*
 * Turns floating-point values into JSON reals and keeps the dotted path that names a field whose
 * value is not finite.
 */
#include "1_foundation/engine/JsonRecordWriter.h"

#include "1_foundation/engine/PlatformLog.h"

#include <charconv>
#include <cmath>

namespace Velmora::Engine {

std::optional<Json> JsonRecordWriter::Real(float value) {
    if (!std::isfinite(value)) return std::nullopt;
    // Widen through the float's shortest decimal form so the file shows what the game set.
    char buffer[32];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
    double wide = value;
    // Parsing the printed digits replaces the plainly widened value, so 0.1f becomes the double
    // nearest 0.1.
    std::from_chars(buffer, printed.ptr, wide);
    return Json(wide);
}

std::optional<Json> JsonRecordWriter::Real(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return Json(value);
}

// The caller notes the path's length first and cuts back to it once the value is written.
void JsonRecordWriter::AppendToPath(std::string_view name) {
    if (!path_.empty()) path_ += '.';
    path_ += name;
}

void JsonRecordWriter::ReportNonFinite() const {
    PlatformLog::Assert("A non-finite number cannot be written to JSON; " + path_ + " is written as 0.0",
                        "JsonRecord");
}

}  // namespace Velmora::Engine
