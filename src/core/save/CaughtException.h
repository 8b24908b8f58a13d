#pragma once

#include <exception>
#include <string>

namespace Velmora {

// An exception caught at the save or load boundary, kept as text so that it can travel with an
// error report after the exception object is gone.
struct CaughtException {
    std::string typeName;
    std::string message;

    // The type and the message of the exception being handled.
    static CaughtException From(const std::exception& _exception);

    // "<type>: <message>".
    std::string FullText() const;
};

}  // namespace Velmora
