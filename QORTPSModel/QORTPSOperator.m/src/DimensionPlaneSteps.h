// Steps shared by the operators that place a dimension on the surfaces of a
// surface set (fillet and general-surface dimension planes): the planes read
// from the dimension's view, the dimension's surface set and its leaf
// elements, and the dimension's main and sub types.
#pragma once

#include "QORITPS.h"
#include "QORITTRS.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORMathPlane.h"

namespace DimensionPlaneSteps {

// What both operators keep of their inputs and results: the dimension (one
// reference held), whether a trial plane was set, the trial plane A, the
// plane B the 2D results are given in, the flag, and the result bits (any
// setter clears them).
struct State {
  static constexpr int PlaneFound = 1;
  static constexpr int FlagComputed = 8;

  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State();

  // E_FAIL for null.
  HRESULT SetDimension(QORITPS* iDimension);
  HRESULT SetPlane(const QORMathPlane* iPlane);
  // E_FAIL for a null out-pointer or before the result was computed.
  HRESULT GetFlag(unsigned char* oFlag) const;
  HRESULT GetPlane(QORMathPlane* oPlane) const;
  // The trial plane's distance from the view plane, along its normal.
  HRESULT GetOffset(double* oOffset) const;

  QORITPS* dimension = nullptr;
  unsigned char flag = 0;
  QORMathPlane planeA;
  int bits = 0;
  QORMathPlane planeB;
  unsigned char planeSet = 0;
};

// The planes of the dimension: B (the plane 2D results are given in) from
// the dimension's view, A (the trial plane) from the dimension when none was
// set; B becomes A when a trial plane is set whose normal is not parallel to
// the view plane's. Without a view, B is A; when no trial plane was set, A is
// first read from the dimension, so that no plane of another dimension
// stays. Nothing changes when the dimension is no drawable, or when its view
// gives no support element or plane.
void PreparePlanes(QORITPS* iDimension, bool iPlaneSet, QORMathPlane& ioA, QORMathPlane& ioB);

// The dimension's own plane (QORIZEKDrawable::GetPlane); false when none.
bool AnnotationPlane(QORITPS* iDimension, QORMathPlane& oPlane);

// The dimension's surface set: its pattern's, else the first of its list;
// it must be of canonicity type 0. E_FAIL otherwise.
HRESULT GetTTRS(QORITPS* iDimension, QORITTRS_var& oTTRS);

// Appends the leaf elements of the surface set (the first element of a
// simple set; the leaves of each member of a composite one, in order).
HRESULT CollectLeafElements(QORITTRS* iTTRS, QORListValQORBaseUnknown_var& ioElements);

// The dimension's main and sub types; false unless both attributes exist.
bool ReadTypes(QORITPS* iDimension, int& oMain, int& oSub);

}  // namespace DimensionPlaneSteps
