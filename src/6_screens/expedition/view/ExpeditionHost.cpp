/*
 * Keeps one program-wide pointer to the current host, null until Set is called; replacing it
 * deletes nothing.
 */
#include "6_screens/expedition/view/IExpeditionHost.h"

namespace Velmora::Expedition {

namespace {

IExpeditionHost*& Registered() {
    static IExpeditionHost* host = nullptr;
    return host;
}

}  // namespace

IExpeditionHost* ExpeditionHost::Get() {
    return Registered();
}

void ExpeditionHost::Set(IExpeditionHost* _host) {
    Registered() = _host;
}

}  // namespace Velmora::Expedition
