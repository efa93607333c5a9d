// The tessellation parameters of the visualization: how finely faces and
// curves are meshed for display.
//
// CreateParamAccess() gives a new access (the caller deletes it), or null when
// the session has no tessellation parameters (a test says so with
// SetAvailable(false)). GetParam(group, set) gives the parameter set of that
// group and set (null when unreadable, SetReadable(false)); its accuracy mode
// of a dimension (1 curves, 2 surfaces: mode 0 a fixed sag, 1 a sag relative
// to the object's size) and the accuracy of a mode (a length in millimetres
// for mode 0, a ratio for mode 1). Defaults: mode 0 for both dimensions,
// accuracy 0.2 for mode 0 and 0.002 for mode 1. Every GetParam request is
// recorded (Requests). Reset puts all of it back.
#pragma once

#include <utility>
#include <vector>

#include "QORTypes.h"

class QORGeomVisuTessParams {
 public:
  QORGeomVisuTessParams(int iCurveMode, int iSurfaceMode, double iFixedSag, double iRelativeSag)
      : modes_{iCurveMode, iSurfaceMode}, accuracies_{iFixedSag, iRelativeSag} {}
  // E_FAIL for a dimension other than 1 or 2, a mode other than 0 or 1, or a
  // null out-pointer (nothing written then).
  HRESULT GetAccuracyMode(int iDimension, int* oMode) const;
  HRESULT GetAccuracy(int iMode, double* oAccuracy) const;

 private:
  int modes_[2];
  double accuracies_[2];
};

class QORGeomVisuTessParamAccess {
 public:
  static QORGeomVisuTessParamAccess* CreateParamAccess();
  ~QORGeomVisuTessParamAccess();
  QORGeomVisuTessParamAccess(const QORGeomVisuTessParamAccess&) = delete;
  QORGeomVisuTessParamAccess& operator=(const QORGeomVisuTessParamAccess&) = delete;

  // The parameter set, owned by the access (valid while it lives); null when unreadable.
  const QORGeomVisuTessParams* GetParam(int iGroup, int iSet);

  // Configuration, for tests.
  static void SetAvailable(bool iAvailable);
  static void SetReadable(bool iReadable);
  static void SetAccuracyMode(int iDimension, int iMode);
  static void SetAccuracy(int iMode, double iAccuracy);
  static const std::vector<std::pair<int, int>>& Requests();
  static void Reset();

 private:
  QORGeomVisuTessParamAccess() = default;
  QORGeomVisuTessParams* params_ = nullptr;
};
