// The module object and the environment switches, built in this order by the
// static initializers when the library is loaded; nothing else runs at load.
#include "QORTPSModule.h"

#include "QORExtensionMacros.h"
#include "QORGetEnv.h"
#include "QORTPSRegistrationList.h"

namespace {
QOROMModule moduleObject(QOROMModuleInfo{&QORTPSRegistrationList[0],
                                         &QORTPSRegistrationList[QORTPSRegistrationSlots - 1]});
}  // namespace

int QOR834572LA = QORGetEnv("QOR_834572_LA") != nullptr ? 1 : 0;
const char* QORZEKRVQSlide = QORGetEnv("QOR_ZEK_RVQ_SLIDE");
const char* QORZEKNoColorOnDitto = QORGetEnv("QOR_ZEK_NO_COLOR_ON_DITTO");
const char* QORDTLDLLA = QORGetEnv("QOR_DTLDL_LA");

QOROMModule& QORModuleObject() { return moduleObject; }

extern "C" QOR_MODULE_EXPORT QOROMModule* QOROMGetModuleObject() { return &moduleObject; }
