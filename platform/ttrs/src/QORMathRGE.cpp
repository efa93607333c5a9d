/*
 * A reference element has a class and may have a point, a line and a plane; each getter fails,
 * leaving its output untouched, when the part is absent. It also names the surface sets it came
 * from, as one source or a combined list.
 */
#include "QORMathRGE.h"

namespace {
int live = 0;
}  // namespace

QORMathRGE::QORMathRGE() { ++live; }

QORMathRGE::~QORMathRGE() { --live; }

int QORMathRGE::LiveCount() { return live; }

QORMathRGE::QORMathRGE(int iTTRSClass, const QORMathPoint& iPoint, const QORMathLine& iLine, const QORMathPlane& iPlane)
    : class_(iTTRSClass),
      point_(iPoint),
      line_(iLine),
      plane_(iPlane),
      hasPoint_(true),
      hasLine_(true),
      hasPlane_(true) {
  ++live;
}

// Written out so that copies are counted, since the destructor counts every object down. A new
// field must be added to this list or copies lose it.
QORMathRGE::QORMathRGE(const QORMathRGE& iOther)
    : class_(iOther.class_),
      point_(iOther.point_),
      line_(iOther.line_),
      plane_(iOther.plane_),
      hasPoint_(iOther.hasPoint_),
      hasLine_(iOther.hasLine_),
      hasPlane_(iOther.hasPlane_),
      source_(iOther.source_),
      combinedSources_(iOther.combinedSources_) {
  ++live;
}

std::vector<const void*> QORMathRGE::GetSources() const {
  // The combined list takes precedence over the single source.
  if (!combinedSources_.empty()) return combinedSources_;
  if (source_) return {source_};
  return {};
}

int QORMathRGE::AssociationDigit(int iClass) {
  // Indexed by class: class 3 gives 6, and a class outside the table gives 0.
  static const int digits[] = {1, 3, 2, 6, 5, 7};
  return (iClass >= 0 && iClass <= 5) ? digits[iClass] : 0;
}

HRESULT QORMathRGE::GetMathPoint(QORMathPoint& oPoint) const {
  if (!hasPoint_) return E_FAIL;
  oPoint = point_;
  return S_OK;
}

HRESULT QORMathRGE::GetMathLine(QORMathLine& oLine) const {
  if (!hasLine_) return E_FAIL;
  oLine = line_;
  return S_OK;
}

HRESULT QORMathRGE::GetMathPlane(QORMathPlane& oPlane) const {
  if (!hasPlane_) return E_FAIL;
  oPlane = plane_;
  return S_OK;
}
