#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Velmora::Platform {

// The answer to an HTTP request: a network fault or an HTTP error status sets `failed`.
struct HttpResponse {
    bool failed = true;
    long status = 0;
    std::string body;
    std::string error;
};

// Sends HTTP GET requests and answers on the main thread, at a later frame.
class IHttpRequester {
public:
    virtual ~IHttpRequester() = default;
    virtual void Get(std::string_view url, float timeoutSeconds,
                     std::function<void(const HttpResponse&)> done) = 0;
};

}  // namespace Velmora::Platform
