/*
 * Offers annotation helpers as one component tied to two service interfaces. The working
 * operations convert points between space and a plane, make a body from a surface set or element,
 * and tell whether a leader points at a dimension. The 3D conversion and the body creation only
 * forward to shared code, so a change in their behaviour belongs there. Many other operations
 * answer E_NOTIMPL and leave their outputs untouched.
 */
#include "QORTPSAnnotationServices.h"

#include "ComputePoint3DFromPoint2D.h"
#include "QORDftKindInterfaces.h"
#include "QORITPSAnnotationServicesBase.h"
#include "QORTPSWQZOperatorsToolBox.h"

QOR_DEFINE_CLASS(QORTPSAnnotationServices, QORComponent, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSAnnotationServices")
QOR_DEFINE_CREATION_BY_NAME(QORTPSAnnotationServices)
QOR_DEFINE_TIE(QORITPSAnnotationServices, QORTPSAnnotationServices, QORTieNew)
QOR_DEFINE_TIE(QORITPSAnnotationServicesBase, QORTPSAnnotationServices, QORTieNew)

// Operations whose work belongs to later parts of the services answer E_NOTIMPL.
HRESULT QORTPSAnnotationServices::AddLeadersOnPatternComponents(QORBaseUnknown*) { return E_NOTIMPL; }
HRESULT QORTPSAnnotationServices::ComputeProjectedZonePoint(QORBaseUnknown*, QORBaseUnknown*, double*, QORBaseUnknown**,
                                                            const QORMathPlane*) {
  return E_NOTIMPL;
}
HRESULT QORTPSAnnotationServices::ComputeShiftArrows(QORBaseUnknown*, QORMathSetOfPoints**, QORMathSetOfPoints**) {
  return E_NOTIMPL;
}
HRESULT QORTPSAnnotationServices::CreateArrowReps(QORBaseUnknown*, QOR3DCustomRep**, int) { return E_NOTIMPL; }
HRESULT QORTPSAnnotationServices::CopyNoa(QORBaseUnknown*, QORBaseUnknown**) { return E_NOTIMPL; }
HRESULT QORTPSAnnotationServices::CreateDitto(QORBaseUnknown*, QORBaseUnknown*, QORBaseUnknown**, QORBaseUnknown*) {
  return E_NOTIMPL;
}
HRESULT QORTPSAnnotationServices::CopyDittoPlacement(QORBaseUnknown*, QORBaseUnknown*) { return E_NOTIMPL; }
HRESULT QORTPSAnnotationServices::ComputeOffsetFromViewPlane(QORBaseUnknown*, double*) { return E_NOTIMPL; }
HRESULT QORTPSAnnotationServices::BuildGeometryPaths(QORBaseUnknown*, QORBaseUnknown**) { return E_NOTIMPL; }
HRESULT QORTPSAnnotationServices::TestTTRSAgainstDirection(QORBaseUnknown*, QORBaseUnknown*, QORMathVector, int,
                                                           unsigned char*) {
  return E_NOTIMPL;
}
HRESULT QORTPSAnnotationServices::GetTTRSFromPath(QORBaseUnknown*, QORBaseUnknown*, unsigned char, QORBaseUnknown**) {
  return E_NOTIMPL;
}
HRESULT QORTPSAnnotationServices::GetTTRSName(QORBaseUnknown*, QORBaseUnknown_var&, QORUnicodeString*) {
  return E_NOTIMPL;
}
HRESULT QORTPSAnnotationServices::BuildPath(QORBaseUnknown*, QORBaseUnknown*, QORBaseUnknown**) { return E_NOTIMPL; }
// This check and the next return a plain int, so they answer 0 instead of a failure code.
int QORTPSAnnotationServices::CheckDefaultSize(QORBaseUnknown*) { return 0; }
int QORTPSAnnotationServices::CheckSameSize(QORBaseUnknown*) { return 0; }
HRESULT QORTPSAnnotationServices::IsElementOnTTRS(QORBaseUnknown*, QORBaseUnknown*) { return E_NOTIMPL; }

// Projects the offset from the plane's origin onto its two directions. With origin (1,2,0) and the
// x and y axes as directions, the point (4,6,9) gives (3,4); the height of 9 above the plane is
// lost. The results are true lengths only when the directions are unit vectors.
HRESULT QORTPSAnnotationServices::ComputePoint2DFromPoint3D(const double* iPoint, const QORMathPlane* iPlane,
                                                            double* oPoint2D) {
  if (!iPoint || !iPlane || !oPoint2D) return E_FAIL;
  const QORMathVector offset = QORMathPoint(iPoint) - iPlane->GetOrigin();
  oPoint2D[0] = offset * iPlane->GetFirstDirection();
  oPoint2D[1] = offset * iPlane->GetSecondDirection();
  return S_OK;
}

HRESULT QORTPSAnnotationServices::ComputePoint3DFromPoint2D(const double* iPoint2D, const QORMathPlane* iPlane,
                                                            double* oPoint) {
  // The leading :: picks the free function; without it the name would find this method, which
  // would call itself without end.
  return ::ComputePoint3DFromPoint2D(iPoint2D, iPlane, oPoint);
}

HRESULT QORTPSAnnotationServices::CreateBodyFromTTRSorRGE(QORGeoFactory_var iFactory, QORBaseUnknown_var iElement,
                                                          QORBody_var& oBody) {
  return QORTPSWQZOperatorsToolBox::CreateBodyFromTTRSorRGE(iFactory, iElement, oBody);
}

// Looks at the element behind the leader's second link. S_OK means that an element was found, not
// that it is a dimension; only the flag tells that. The flag is optional, and a caller passing
// null still learns whether there is an element.
HRESULT QORTPSAnnotationServices::GetDimensionInfo(QORIDrwLeader_var& iLeader, unsigned char* oIsDimension) {
  if (!iLeader) return E_INVALIDARG;
  unsigned char dummy = 0;
  unsigned char& isDimension = oIsDimension ? *oIsDimension : dummy;
  // Cleared before the link is read, so each failure after this point leaves 0. A null leader
  // returns earlier and leaves the caller's flag alone.
  isDimension = 0;
  DrwLinkB* link = nullptr;
  if (FAILED(iLeader->GetSecondLink(&link)) || !link) return E_FAIL;
  HRESULT result = E_FAIL;
  QORBaseUnknown_var element;
  if (SUCCEEDED(link->GetElement(element)) && element) {
    result = S_OK;
    if (QORQuery<QORIDrwDimDimension>(element.get())) {
      // Being a dimension is not enough: the link must also be in state 0, 1, 3 or 4. A dimension
      // behind a link in state 2 gives S_OK with the flag at 0.
      const int state = link->GetLinkState();
      if (state == 0 || state == 1 || state == 3 || state == 4) isDimension = 1;
    }
  }
  // Reached whether or not an element was found, so the link's reference is given back exactly
  // once.
  link->Release();
  return result;
}

// Holds the pointer the object itself answers for QORBaseUnknown, which need not be the one passed
// in. A null pointer or a refused query gives an empty handle, so callers test the handle.
QORBaseUnknown_var MakeBaseUnknownVar(QORBaseUnknown* iPointer) {
  QORBaseUnknown_var handle;
  if (!iPointer) return handle;
  QORBaseUnknown* identity = nullptr;
  if (FAILED(iPointer->QueryInterface(IID_QORBaseUnknown, reinterpret_cast<void**>(&identity))) || !identity)
    return handle;
  // Adopt takes over the reference that QueryInterface added; the caller's own reference to
  // iPointer is not consumed.
  handle = QORBaseUnknown_var::Adopt(identity);
  return handle;
}
