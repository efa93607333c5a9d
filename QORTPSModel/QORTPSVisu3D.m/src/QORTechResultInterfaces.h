// Two interfaces of the technological-result framework that this module
// declares to the object modeler, under that framework's own identifiers, so
// that the module's code can ask objects for them. The module implements
// neither; their operations and identifiers are the platform's
// (QORTechnoResultInterfaces.h).
#pragma once

#include "QORBaseUnknown.h"
#include "QORMetaClass.h"
#include "QOROMModule.h"
#include "QORTechnoResultInterfaces.h"
#include "QORVar.h"

inline constexpr const char* QORTechResultInterfacesFramework = "QORTechResultInterfaces";

// The meta-objects, built once under the object modeler's lock.
QORMetaClass* QORITerBodyMetaObject();
QORMetaClass* QORITerTechResBodyMetaObject();
// The object's answer to the interface, as a handle (null when it has none).
QORBaseUnknown_var QORITerBodyHandle(QORBaseUnknown* iObject);
QORBaseUnknown_var QORITerTechResBodyHandle(QORBaseUnknown* iObject);

// Registration functions: the interface's identifier and meta-object entered
// in the interface dictionary.
QOROMModule* QORRegister_QORITerBody_Declaration();
QOROMModule* QORRegister_QORITerTechResBody_Declaration();
