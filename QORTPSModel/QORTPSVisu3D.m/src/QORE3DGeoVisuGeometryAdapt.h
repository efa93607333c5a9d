// The 3D visu of construction geometry: the representation that the
// visualization manager builds for the geometry's element, coloured by the
// geometry's status and filtered when it is deactivated; graphic attributes
// set on the geometry reach its element's visu for the kinds of geometry whose
// look the element carries. Also the base of the thread, center-mark and
// center-mark-set visus.
#pragma once

#include "QORExtIVisu.h"
#include "QORExtensionMacros.h"

class QORE3DGeoVisuGeometryAdapt : public QORExtIVisu {
  QOR_DECLARE_CLASS(QORE3DGeoVisuGeometryAdapt)
 public:
  QORE3DGeoVisuGeometryAdapt() = default;
  ~QORE3DGeoVisuGeometryAdapt() override;

  // State 2 cleans the kept representation of reps whose model is gone first.
  HRESULT ChangeComponentState(int iFromState, int iToState, const QORBaseUnknown* iContext) override;
  QORRep* BuildRep() override;
  // Colour to thickness (and all of them) are the element's own look: such a
  // notification is consumed (0); any other goes to the adapter.
  int ModifyRep(QORNotification* iNotification) override;
  // The geometry itself is what was picked.
  HRESULT DecodeGraphic(QORPickPath& iPickPath, QORPathElement& oPathElement) override;
  // The kept representation, cleaned and coloured by the current status.
  QORRep* GetRep() override;

  using QORExtIVisu::SetEdgeGraphicAttribute;
  using QORExtIVisu::SetLineGraphicAttribute;
  using QORExtIVisu::SetMeshGraphicAttribute;
  using QORExtIVisu::SetPointGraphicAttribute;
  HRESULT SetMeshGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                  const QORVisPropertiesValues& iValues) override;
  HRESULT SetPointGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                   const QORVisPropertiesValues& iValues) override;
  HRESULT SetLineGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                  const QORVisPropertiesValues& iValues) override;
  HRESULT SetEdgeGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                  const QORVisPropertiesValues& iValues) override;

  // The geometry's visu update connected (Connect(null)); E_FAIL without it.
  HRESULT ConnectVisuUpdate();
  // Whether the geometry's set is visualized (true when that cannot be read).
  bool IsSetVisualized();
  // Whether the geometry's set is of the standard "ASME" or "ANSI".
  bool IsAsmeStandard();
  // The geometry's status colour on the rep; E_FAIL for a null rep, a
  // geometry without validity or a status that cannot be read.
  HRESULT ApplyStatusColour(QORRep* iRep);
  // Whether the geometry is broken.
  bool IsBroken();

 private:
  // Passes the values to the element's visu when the geometry's kind is one
  // the variant forwards (geometry-kind code 1 mesh, 2 edge, 3 line, 4 point).
  void Forward(int iGeomKind, const QORVisPropertiesValues& iValues);
};
