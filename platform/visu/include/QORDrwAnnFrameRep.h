// The 2D representation of the frame of a drafting annotation: its outline
// (lines) and, for filled frames, its fill (filled polygons).
//
// ApplyMeshVisProperties gives the fill the colour of the values (the
// outline keeps its own); each call is counted and its values kept.
#pragma once

#include "QOR2DCustomRep.h"
#include "QORVisPropertiesValues.h"

class QORDrwAnnFrameRep : public QOR2DCustomRep {
  QOR_VISU_DECLARE_CLASS(QORDrwAnnFrameRep)
 public:
  QORDrwAnnFrameRep() = default;
  static QORDrwAnnFrameRep* CreateRep();  // null when it cannot be allocated

  HRESULT ApplyMeshVisProperties(const QORVisPropertiesValues& iValues);
  int GetMeshVisPropertiesCount() const { return meshCalls_; }
  const QORVisPropertiesValues& GetLastMeshVisProperties() const { return lastMesh_; }

 protected:
  ~QORDrwAnnFrameRep() override = default;

 private:
  int meshCalls_ = 0;
  QORVisPropertiesValues lastMesh_;
};
