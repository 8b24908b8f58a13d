/*
 * Keeps the one registered star map host and falls back to a shared root-flow host when there is
 * none. The registered pointer is not owned, so its host must stay alive until it is replaced or
 * reset.
 */
#include "navigation/view/StarMapHost.h"

#include "navigation/view/RootFlowStarMapHost.h"

namespace Velmora::Navigation {

namespace {

IStarMapHost*& Registered() {
    static IStarMapHost* host = nullptr;
    return host;
}

RootFlowStarMapHost& FallbackHost() {
    static RootFlowStarMapHost host;
    return host;
}

}  // namespace

RootFlowStarMapHost& StarMapHost::Fallback() {
    return FallbackHost();
}

IStarMapHost& StarMapHost::Get() {
    IStarMapHost* host = Registered();
    return host != nullptr ? *host : FallbackHost();
}

void StarMapHost::Set(IStarMapHost* _host) {
    Registered() = _host;
}

void StarMapHost::Reset() {
    Registered() = nullptr;
    FallbackHost() = RootFlowStarMapHost();
}

}  // namespace Velmora::Navigation
