// Value types of the drawing generator's request protocol that the module
// passes along without reading: light and hybrid results, the options of the
// older temporary-geometry operation, journals and the lists of PLM
// components that open dependencies fill.
#pragma once

#include <vector>

#include "QORListValQORBaseUnknown_var.h"
#include "QORVar.h"

class QORDftGenContext;
class QORDftGenRequestWithMatrix;
class QORDftGenResult;

// A light result: a generated element given by its source only.
struct QORDftGenLightResult {
  QORBaseUnknown_var source;
};
// Options of GetTmpGeometry.
struct DftGenTmpGeomOption {
  int mode = 0;
};
// Journals of the geometric modeler, one per result of GetTmpGeometry.
using QORListPtrQORWQZJournals = std::vector<QORBaseUnknown*>;
// Components whose documents a generation needs open (no reference held).
using QORListPtrQORIPLMComponent = std::vector<QORBaseUnknown*>;
// The handle lists of the public protocol (request info, factories and
// results are objects of the generator, held by handle).
using QORIDftGenRequestInfo_var = QORBaseUnknown_var;
using QORIDftGenRequestFactory_var = QORBaseUnknown_var;
using QORIDftGenContext_var = QORBaseUnknown_var;
using QORListValQORIPLMComponent_var = QORListValQORBaseUnknown_var;
using QORListValQORIDftGenLoadDependency_var = QORListValQORBaseUnknown_var;
using QORListValQORIDftGenRequestWithMatrix_var = QORListValQORBaseUnknown_var;
using QORListValQORIDftGenResult_var = QORListValQORBaseUnknown_var;
using QORListValQORIDftGenHybridResult_var = QORListValQORBaseUnknown_var;
using QORListValQORIDftGenLightResult_var = QORListValQORBaseUnknown_var;
using QORListValQORIDftGenSymbolicRepresentationSpecification_var = QORListValQORBaseUnknown_var;
