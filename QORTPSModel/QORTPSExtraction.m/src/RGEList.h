// The element service (TPS 1) and the RGEs of a surface set through it, as
// the generation requests read them; and the face a cell is.
#pragma once

#include "QORFace.h"
#include "QORITPSTTRSElementServices.h"
#include "QORITTRS.h"
#include "QORIUnknownList.h"
#include "QORVar.h"

// A new element service (TPS 1), or null.
QORVar<QORITPSTTRSElementServices> CreateElementService();
// The surface set's RGEs (mode 3), or null when the service gives none.
QORVar<QORIUnknownList> ListRGEs(QORITPSTTRSElementServices* iService, QORITTRS* iTTRS);
// The object as a face (a cell of the modeler that is a QORFace), or null.
QORFace* QORFaceOf(QORBaseUnknown* iCell);
