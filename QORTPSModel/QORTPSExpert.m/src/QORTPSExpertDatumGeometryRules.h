// The expert services' datum geometry rules: how a semantic datum is built on
// its geometry — its contacting feature, its projected extension and the
// theoretically exact sizes it declares (a section of the expert services: no
// state, built on the caller's storage).
//
// A check that reports several identifiers appends each, in order, with
// status 4 for each; these checks never set status 1 themselves.
#pragma once

#include "QORBaseUnknown.h"
#include "QORBody.h"
#include "QORListValQORString.h"
#include "QORString.h"
#include "QORVar.h"

class QORTPSExpertDatumGeometryRules {
 public:
  QORTPSExpertDatumGeometryRules() = default;
  virtual ~QORTPSExpertDatumGeometryRules();

  // "TPSRuleDatumContactingFeature": every element of the datum's contacting
  // feature touches the toleranced surface set compatibly, and its cells are
  // faces. E_INVALIDARG for a null input; untouched without a contacting feature.
  HRESULT CheckDatumContactingFeature(QORBaseUnknown* iDatum, QORBaseUnknown* iFeature, int* oStatus,
                                      QORString& ioRuleId);
  // The projected extension's identifiers. E_INVALIDARG for a null datum.
  HRESULT CheckDatumProjectedExtension(QORBaseUnknown* iDatum, int* oStatus, QORListValQORString& ioRuleIds);
  // The theoretically exact size against the datum's basic dimensions.
  HRESULT CheckDatumTheoreticalExactSize(QORBaseUnknown* iDatum, QORBaseUnknown* iFeature, int* oStatus,
                                         QORListValQORString& ioRuleIds);
  // The same for the small and high diameters of a feature of advanced class 4.
  HRESULT CheckDatumTheoreticalDiameters(QORBaseUnknown_var iDatum, QORBaseUnknown_var iFeature, int* oStatus,
                                         QORListValQORString& ioRuleIds);
  // Whether the element meets the surface set where their orientations agree:
  // false without a common cell; true when either is point-like; for a
  // wire, when its tangent is square to the other's normal; for two shells,
  // when their normals are parallel.
  bool IsContactCompatible(QORBaseUnknown_var iTTRS, QORBaseUnknown_var iRGE);
  // The body of a surface set's cells, or of an element's cells, in the
  // container; null when it cannot be made.
  void BuildBodyFromTTRSOrRGE(QORGeoFactory_var iContainer, QORBaseUnknown* iObject, QORBody_var& oBody);
};
