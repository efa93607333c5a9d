// Stand-in of a view of the drawing generator (late type "QORDftGenView"). It
// answers QORIDftGenView (its sub-views, held with a reference, and its
// projection plane once given) and, once a test makes it the hidden-line
// view (SetHlr), QORIHlrView: the draw items it made, each from one piece of
// geometry (by identity), and its generated shapes. Every call is recorded.
#pragma once

#include <optional>
#include <vector>

#include "QORMathPlane.h"
#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORVar.h"

class QORDftGenViewStandIn : public QORObject {
 public:
  QORDftGenViewStandIn();
  void AddSubView(QORBaseUnknown* iView) { subViews_.emplace_back(iView); }
  void SetProjectionPlane(const QORMathPlane& iPlane) { plane_ = iPlane; }
  void SetHlr(bool iHlr) { hlr_ = iHlr; }
  // A draw item generated from the geometry (an identity, not held).
  void AddDrawItem(QORBaseUnknown* iItem, QORBaseUnknown* iGeometry);
  void AddShape(QORBaseUnknown* iShape) { shapes_.emplace_back(iShape); }

  const QORStandInCalls& Calls() const { return calls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class GenViewFacet;
  class HlrFacet;
  std::vector<QORBaseUnknown_var> subViews_;
  std::optional<QORMathPlane> plane_;
  bool hlr_ = false;
  struct DrawItem {
    QORBaseUnknown_var item;
    const void* geometry;
  };
  std::vector<DrawItem> items_;
  std::vector<QORBaseUnknown_var> shapes_;
  QORStandInCalls calls_;
};
