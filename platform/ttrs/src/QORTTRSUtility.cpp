#include "QORTTRSUtility.h"

#include <cmath>
#include <functional>
#include <optional>

#include "QORMathConstants.h"
#include "QORMmrTTRSObject.h"
#include "QORSurface.h"
#include "QORTTRSStructServices.h"

namespace {
using SizeOf = std::function<std::optional<double>(const QORSurface&)>;

// The size of the first face of a set that gives one.
std::optional<double> FirstSize(const QORMmrTTRSObject& iSet, const SizeOf& iSize) {
  for (QORFace* face : iSet.Faces())
    if (face->GetSurface())
      if (std::optional<double> size = iSize(*face->GetSurface())) return size;
  return std::nullopt;
}

bool SameSize(QORListValQORBaseUnknown_var& iMembers, int iWithPrecision, const SizeOf& iSize) {
  if (iMembers.Size() == 0) return false;
  std::optional<double> reference;
  double precision = 0.0;
  for (int position = 1; position <= iMembers.Size(); ++position) {
    QORMmrTTRSObject* member = QORMmrTTRSObject::FromObject(iMembers[position].get());
    if (!member) return false;
    std::optional<double> size = FirstSize(*member, iSize);
    if (!size) return false;
    if (!reference) {
      reference = size;
      if (iWithPrecision == 1) {
        if (member->PrecisionFail() || member->LinearPrecision() == QORdoubleMax) return false;
        precision = member->LinearPrecision();
      }
      continue;
    }
    if (std::fabs(*size - *reference) > precision) return false;
  }
  return true;
}

std::optional<double> Of(const QORSurface& iSurface, QORSurface::Kind iKind, double iValue) {
  return iSurface.GetKind() == iKind ? std::optional<double>(iValue) : std::nullopt;
}
}  // namespace

bool QORTTRSUtility::AreCylindersWithSameDiameter(QORListValQORBaseUnknown_var& iMembers, int iWithPrecision) {
  return SameSize(iMembers, iWithPrecision,
                  [](const QORSurface& s) { return Of(s, QORSurface::Kind::Cylinder, 2.0 * s.GetRadius()); });
}

bool QORTTRSUtility::AreCirclesWithSameDiameter(QORListValQORBaseUnknown_var& iMembers, int iWithPrecision) {
  return SameSize(iMembers, iWithPrecision, [](const QORSurface& s) -> std::optional<double> {
    switch (s.GetKind()) {
      case QORSurface::Kind::Cylinder:
      case QORSurface::Kind::Sphere:
      case QORSurface::Kind::Torus:
        return 2.0 * s.GetRadius();
      default:
        return std::nullopt;
    }
  });
}

bool QORTTRSUtility::AreSpheresWithSameRadius(QORListValQORBaseUnknown_var& iMembers, int iWithPrecision) {
  return SameSize(iMembers, iWithPrecision,
                  [](const QORSurface& s) { return Of(s, QORSurface::Kind::Sphere, s.GetRadius()); });
}

bool QORTTRSUtility::AreToriWithSameMinorDiameter(QORListValQORBaseUnknown_var& iMembers, int iWithPrecision) {
  return SameSize(iMembers, iWithPrecision,
                  [](const QORSurface& s) { return Of(s, QORSurface::Kind::Torus, 2.0 * s.GetMinorRadius()); });
}

bool QORTTRSUtility::AreToriWithSameHighDiameter(QORListValQORBaseUnknown_var& iMembers, int iWithPrecision) {
  return SameSize(iMembers, iWithPrecision, [](const QORSurface& s) {
    return Of(s, QORSurface::Kind::Torus, 2.0 * (s.GetRadius() + s.GetMinorRadius()));
  });
}

bool QORTTRSUtility::AreSameGender(QORListValQORBaseUnknown_var& iMembers) {
  if (iMembers.Size() == 0) return false;
  const QORMmrTTRSObject* first = QORMmrTTRSObject::FromObject(iMembers[1].get());
  if (!first) return false;
  for (int position = 2; position <= iMembers.Size(); ++position) {
    const QORMmrTTRSObject* member = QORMmrTTRSObject::FromObject(iMembers[position].get());
    if (!member || member->Gender() != first->Gender()) return false;
  }
  return true;
}

HRESULT QORTTRSUtility::GetChamferDimUsingSelectionTTRS(QORBaseUnknown* iTTRS, bool& oIsChamfer, int* oKind,
                                                        QORListVal<double>* oSizes) {
  if (!iTTRS) return E_INVALIDARG;
  oIsChamfer = false;
  QORMmrTTRSObject* set = QORMmrTTRSObject::FromObject(iTTRS);
  if (!set || set->Composite()) return S_OK;
  std::vector<QORFace*> faces = set->Faces();
  if (faces.size() != 1 || !faces.front()->GetSurface()) return S_OK;
  const QORSurface& cone = *faces.front()->GetSurface();
  const double a = cone.GetHalfAngle();
  if (cone.GetKind() != QORSurface::Kind::Cone || a <= 0.0 || a >= QORPIBY2) return S_OK;
  double uMin, uMax, vMin, vMax;
  cone.GetParamBox(uMin, uMax, vMin, vMax);
  const double slant = vMax - vMin;
  if (vMin < 0.0 || slant <= 0.0) return S_OK;
  oIsChamfer = true;
  const double axial = slant * std::cos(a);
  const bool at45 = std::fabs(a - QORPI / 4.0) <= 1.0e-9;
  if (oKind) *oKind = at45 ? 0 : 1;
  if (oSizes) {
    oSizes->RemoveAll();
    oSizes->Append(axial);
    oSizes->Append(at45 ? slant * std::sin(a) : a);
  }
  return S_OK;
}

HRESULT QORTTRSUtility::GetThreadDimCharacteristics(QORBaseUnknown* iTTRS, QORUnicodeString* oName, double* oPitch,
                                                    double* oDiameter, double* oDepth, bool* oRightHanded, int* oKind,
                                                    QORUnicodeString* oDesignation, QORUnicodeString* oStandard) {
  if (!iTTRS) return E_INVALIDARG;
  QORMmrTTRSObject* set = QORMmrTTRSObject::FromObject(iTTRS);
  if (!set || !set->GetThread()) return E_FAIL;
  std::optional<double> diameter =
      FirstSize(*set, [](const QORSurface& s) { return Of(s, QORSurface::Kind::Cylinder, 2.0 * s.GetRadius()); });
  if (!diameter) return E_FAIL;
  const QORMmrTTRSObject::Thread& thread = *set->GetThread();
  if (oName) *oName = thread.name;
  if (oPitch) *oPitch = thread.pitch;
  if (oDiameter) *oDiameter = *diameter;
  if (oDepth) *oDepth = thread.depth;
  if (oRightHanded) *oRightHanded = thread.rightHanded;
  if (oKind) *oKind = thread.kind;
  if (oDesignation) *oDesignation = thread.designation;
  if (oStandard) *oStandard = thread.standard;
  return S_OK;
}

HRESULT QORTTRSUtility::GetThreadDimCharacteristics(QORBaseUnknown* iTTRS, ThreadCGInfo& oInfo) {
  return GetThreadDimCharacteristics(iTTRS, &oInfo.name, &oInfo.numbers[0], &oInfo.numbers[1], &oInfo.numbers[2],
                                     &oInfo.rightHanded, &oInfo.kind, &oInfo.designation, &oInfo.standard);
}

HRESULT QORTTRSUtility::GetRGEOfTTRSSupport(QORBaseUnknown* iTTRS, QORBaseUnknown** oRGE) {
  if (!oRGE) return E_POINTER;
  *oRGE = nullptr;
  if (!iTTRS) return E_INVALIDARG;
  QORListValQORBaseUnknown_var elements;
  if (FAILED(QORTTRSStructServices::GetComponentsList(iTTRS, 3, &elements)) || elements.Size() == 0 || !elements[1])
    return E_FAIL;
  *oRGE = elements[1].get();
  (*oRGE)->AddRef();
  return S_OK;
}
