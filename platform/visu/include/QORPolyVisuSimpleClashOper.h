// The polyhedral clash of two operands (QORPolyVisuBVHTreeSet): finds the
// pairs of elements that meet and, when asked, where they cross.
//
// Settings: the granularity level (0: each operand as one element; 1 and
// more: each element of an operand apart), DetectInclusion (also report an
// element lying inside a closed element of the other operand),
// StopAtFirstInterference, CheckWaterTightness (an element counts as closed
// only when each edge of its facets is shared by exactly two facets; without
// the check every element counts as closed), ComputeIntersectionCurves (clash
// interferences carry their curve). Run needs both operands (else E_FAIL); the
// interferences are in the order of the first operand's elements, then the
// second's. The tolerance is the length tolerance of the given record.
//
// Every successful Run is counted process-wide (GetRunCount; tests reset it
// with ResetRunCount).
#pragma once

#include "QORPolyInterferenceList.h"
#include "QORPolyVisuBVHTreeSet.h"
#include "QORTolerance.h"

class QORPolyVisuSimpleClashOper {
 public:
  explicit QORPolyVisuSimpleClashOper(const QORTolerance& iTolerance);
  ~QORPolyVisuSimpleClashOper();
  QORPolyVisuSimpleClashOper(const QORPolyVisuSimpleClashOper&) = delete;
  QORPolyVisuSimpleClashOper& operator=(const QORPolyVisuSimpleClashOper&) = delete;

  void SetFirstOperand(const QORPolyVisuBVHTreeSet* iOperand) { first_ = iOperand; }
  void SetSecondOperand(const QORPolyVisuBVHTreeSet* iOperand) { second_ = iOperand; }
  void SetGranularityLevel(int iLevel) { granularity_ = iLevel; }
  void DetectInclusion(int iOn) { inclusion_ = iOn != 0; }
  void StopAtFirstInterference(int iOn) { stopAtFirst_ = iOn != 0; }
  void CheckWaterTightness(int iOn) { waterTightness_ = iOn != 0; }
  void ComputeIntersectionCurves(int iOn) { curves_ = iOn != 0; }

  HRESULT Run();
  // The interferences of the last Run (a reference for the caller); E_FAIL
  // and null before a successful Run.
  HRESULT GetResult(QORPolyInterferenceList** oList) const;

  static int GetRunCount();
  static void ResetRunCount();

 private:
  double tolerance_;
  const QORPolyVisuBVHTreeSet* first_ = nullptr;
  const QORPolyVisuBVHTreeSet* second_ = nullptr;
  int granularity_ = 1;
  bool inclusion_ = false, stopAtFirst_ = false, waterTightness_ = false, curves_ = false;
  QORPolyInterferenceList* result_ = nullptr;
};
