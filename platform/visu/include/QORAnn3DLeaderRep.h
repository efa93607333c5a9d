// The 3D representation of an annotation's 3D leader: a 3D bag holding the
// leader's line in space and, when the leader has a 2D end symbol, that
// symbol placed in 3D (a QOR2DTo3DRep child).
//
// ApplyVisProperties gives the leader the colour, line type and width of the
// values: its own attribute set and those of every rep below it (the line and
// the end symbol with their primitives); each call is counted and its values
// kept.
#pragma once

#include "QOR3DBagRep.h"
#include "QORVisPropertiesValues.h"

class QORAnn3DLeaderRep : public QOR3DBagRep {
  QOR_VISU_DECLARE_CLASS(QORAnn3DLeaderRep)
 public:
  QORAnn3DLeaderRep() = default;
  static QORAnn3DLeaderRep* CreateRep();  // null when it cannot be allocated

  // The leader's index in its annotation (from 1).
  int GetLeaderIndex() const { return index_; }
  void SetLeaderIndex(int iIndex) { index_ = iIndex; }

  HRESULT ApplyVisProperties(const QORVisPropertiesValues& iValues);
  int GetVisPropertiesCount() const { return calls_; }
  const QORVisPropertiesValues& GetLastVisProperties() const { return last_; }

 protected:
  ~QORAnn3DLeaderRep() override = default;

 private:
  int index_ = 0;
  int calls_ = 0;
  QORVisPropertiesValues last_;
};
