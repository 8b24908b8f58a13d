/*
 * Turns a caught exception into plain text that can outlive it. The pointer overload rethrows to
 * reach the object, then hands standard exceptions to the reference overload.
 */
#include "2_rules/save/CaughtException.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Velmora {

CaughtException CaughtException::From(const std::exception& _exception) {
    CaughtException caught;
    // The reference is polymorphic, so typeid yields the thrown class, not std::exception.
    const char* mangled = typeid(_exception).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, hence the free deleter; on failure the raw name is
    // used.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    caught.typeName = status == 0 && demangled ? demangled.get() : mangled;
    caught.message = _exception.what();
    return caught;
}

std::optional<CaughtException> CaughtException::From(std::exception_ptr _exception) {
    if (!_exception) return std::nullopt;
    try {
        // An exception_ptr cannot be inspected directly; rethrowing is how its object is reached.
        std::rethrow_exception(_exception);
    } catch (const std::exception& e) {
        return From(e);
    } catch (...) {
        return CaughtException{"unknown", "unknown error"};
    }
}

std::string CaughtException::FullText() const {
    return typeName + ": " + message;
}

}  // namespace Velmora
