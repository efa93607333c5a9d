// Stand-ins of model geometry that surface sets rest on (late type given).
//
// A QORModelGeometryObject answers, once a test gives it the role:
//   - QORIGSMPoint, QORIGSMLine or QORIGSMPlane (SetFeature: the kind and the
//     kernel geometry, held with a reference);
//   - QORIMmiGeometryAccess and QORIBRepAccess (SetBRep: the cell and its
//     body, each held with a reference; QORRGEGeometryServices::
//     GetCorrespondingBRepAccess leads from the first to the second);
//   - QORIAnnAnnotable and QORIAnnApplicativeConnectorBase (SetConnectedElement:
//     the element GetConnectedElement gives, held with a reference);
//   - QORIMfGeom (SetMfGeometry: its dimension, its body and its bodies, each
//     held with a reference), and with it QORIMfBRep (no feature; Operation57
//     the same dimension); QORIBRepAccess::Operation61 gives the cell's
//     dimension;
//   - QORITTRSGeometry (SetElements: its elements, held), and with it
//     QORIZEKGeometry when SetZEKType gives a type code (GetGeometryType;
//     E_FAIL with SetZEKTypeFails).
// Every call of these interfaces is recorded in Calls().
#pragma once

#include <vector>

#include "QORBody.h"
#include "QORCell.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

class QORModelGeometryObject : public QORObject {
 public:
  enum class Feature { None, Point, Line, Plane };
  explicit QORModelGeometryObject(const char* iLateType = "QORModelGeometry");
  ~QORModelGeometryObject() override;

  void SetFeature(Feature iKind, QORBaseUnknown* iGeometry);
  void SetBRep(QORCell* iCell, QORBody* iBody);
  void SetElements(const std::vector<QORBaseUnknown*>& iElements);
  void SetConnectedElement(QORBaseUnknown* iElement);
  void SetMfGeometry(int iDimension, QORBody* iBody, const std::vector<QORBody*>& iBodies);
  void SetZEKType(int iCode) {
    zekType_ = iCode;
    answersZEK_ = true;
  }
  void SetZEKTypeFails(bool iFails) { zekTypeFails_ = iFails; }
  const QORStandInCalls& Calls() const { return calls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class PointFacet;
  class LineFacet;
  class PlaneFacet;
  class AccessFacet;
  class BRepFacet;
  class GeometryFacet;
  class ZEKFacet;
  class MfFacet;
  class MfBRepFacet;
  class AnnotableFacet;
  class ConnectorFacet;
  bool connector_ = false;
  QORBaseUnknown* connected_ = nullptr;
  bool mf_ = false;
  int mfDimension_ = 0;
  QORBody* mfBody_ = nullptr;
  std::vector<QORBody*> mfBodies_;
  HRESULT GiveFeature(QORBaseUnknown** oGeometry);
  Feature feature_ = Feature::None;
  QORBaseUnknown* featureGeometry_ = nullptr;
  bool brep_ = false;
  QORCell* cell_ = nullptr;
  QORBody* body_ = nullptr;
  bool geometry_ = false;
  std::vector<QORBaseUnknown*> elements_;
  bool answersZEK_ = false;
  bool zekTypeFails_ = false;
  int zekType_ = 0;
  QORStandInCalls calls_;
};
