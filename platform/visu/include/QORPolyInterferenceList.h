// Results of the polyhedral clash.
//
// An interference is one pair of elements (one of each operand) that meet. Its
// kind (GetInterferenceKind):
//   1 clash      the two cross: the curve holds the polylines where they meet;
//   2 contact    they touch (facets in one plane, or meeting in a point or a
//                piece shorter than the tolerance) without crossing: no curve;
//   3 inclusion  (asked with DetectInclusion) no facets meet and one element
//                lies inside the other, closed, element: no curve.
// The list is reference-counted (one reference for whoever takes it from the
// clash operator); its interferences live as long as the list.
#pragma once

#include <memory>
#include <vector>

#include "QORBaseUnknown.h"
#include "QORIPolyCurveIterator.h"

class QORPolyClashInterf {
 public:
  enum Kind { Clash = 1, Contact = 2, Inclusion = 3 };
  QORPolyClashInterf(int iKind, int iFirstIdentifier, int iSecondIdentifier, std::vector<QORGeomPolyline> iCurve)
      : kind_(iKind), first_(iFirstIdentifier), second_(iSecondIdentifier), curve_(std::move(iCurve)) {}

  int GetInterferenceKind() const { return kind_; }
  int GetFirstIdentifier() const { return first_; }
  int GetSecondIdentifier() const { return second_; }
  // A new curve over the polylines (the caller deletes it); E_FAIL and null
  // when the interference has none.
  HRESULT GetIntersectionCurve(QORIPolyCurveIterator** oCurve) const;

 private:
  int kind_, first_, second_;
  std::vector<QORGeomPolyline> curve_;
};

class QORPolyInterferenceList : public QORBaseUnknown {
 public:
  QORPolyInterferenceList() = default;
  int Size() const { return static_cast<int>(items_.size()); }
  // The interference at a position from 1; null outside the list.
  const QORPolyClashInterf* Get(int iPosition) const;
  void Append(std::unique_ptr<QORPolyClashInterf> iInterference) { items_.push_back(std::move(iInterference)); }

 private:
  std::vector<std::unique_ptr<QORPolyClashInterf>> items_;
};
