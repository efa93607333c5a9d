#include "QOROmyOnlineOfflineSwitch.h"

#include <atomic>

namespace {
std::atomic<bool> offline{false};
}  // namespace

bool QOROmyOnlineOfflineSwitch::IsOffline() { return offline; }
void QOROmyOnlineOfflineSwitch::SetOffline(bool iOffline) { offline = iOffline; }
