#pragma once

#include <exception>
#include <optional>
#include <string>

namespace Velmora {

// The text of an exception caught at the save or load boundary: its type and its message.
struct CaughtException {
    std::string typeName;
    std::string message;

    // The type and the message of the exception being handled.
    static CaughtException From(const std::exception& _exception);
    // None for no exception; an exception of another kind than std::exception reads "unknown".
    static std::optional<CaughtException> From(std::exception_ptr _exception);

    // "<type>: <message>".
    std::string FullText() const;
};

}  // namespace Velmora
