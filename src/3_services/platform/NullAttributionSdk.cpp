/*
 * Stands in for an attribution library by appending a short text to `calls` per call, in call
 * order; the listener given to InitSdk is dropped and never answered.
 */
#include "3_services/platform/NullAttributionSdk.h"

namespace Velmora::Platform {

void NullAttributionSdk::SetIsDebug(bool debug) {
    calls.push_back(debug ? "debug:1" : "debug:0");
}

void NullAttributionSdk::InitSdk(std::string_view, std::string_view, IConversionDataListener*) {
    calls.emplace_back("init");
}

void NullAttributionSdk::StartSdk() {
    calls.emplace_back("start");
}

void NullAttributionSdk::AnonymizeUser(bool anonymize) {
    calls.push_back(anonymize ? "anonymize:1" : "anonymize:0");
}

}  // namespace Velmora::Platform
