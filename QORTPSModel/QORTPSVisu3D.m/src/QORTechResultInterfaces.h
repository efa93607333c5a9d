// Two interfaces of the technological-result framework that this module
// declares to the object modeler, under that framework's own identifiers, so
// that the module's code can ask objects for them. The module implements
// neither.
#pragma once

#include "QORBaseUnknown.h"
#include "QORMetaClass.h"
#include "QOROMModule.h"
#include "QORVar.h"

inline constexpr const char* QORTechResultInterfacesFramework = "QORTechResultInterfaces";
// {9B43377C-CAB9-479E-A02F-A9594C4DE5A2}
inline constexpr QORIID IID_QORITerBody{0x9B43377CCAB9479Eull, 0xA02FA9594C4DE5A2ull};
// {BD10A982-7246-45B6-9BE8-8E88B6D40C6C}
inline constexpr QORIID IID_QORITerTechResBody{0xBD10A982724645B6ull, 0x9BE88E88B6D40C6Cull};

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
