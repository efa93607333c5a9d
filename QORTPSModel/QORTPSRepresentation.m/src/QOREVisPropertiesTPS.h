// The visual properties of annotations. An annotation has no graphic
// attributes of its own: it shows its drafting representation, so colour,
// show state and the other properties are read from and written to its
// drafting component. A write also reaches the related text and dimension
// visualizations and, for a show change, the annotation's view; the slide
// services answer reads first and record writes when the slide switch was set
// at load; for notes shown by a ditto, colour requests on the ditto's
// geometry type are redirected when the no-colour-on-ditto switch was set at
// load.
#pragma once

#include "QORETPSExtensionBase.h"
#include "QORExtIVisProperties.h"
#include "QORExtensionMacros.h"

class QORIUnknownList;

class QOREVisPropertiesTPS : public QORExtIVisProperties {
  QOR_DECLARE_CLASS(QOREVisPropertiesTPS)
 public:
  QOREVisPropertiesTPS();
  ~QOREVisPropertiesTPS() override;

  HRESULT SetPropertiesAtt(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType, int iGeomType,
                           unsigned iSubType, int iFlag) override;
  HRESULT ResetPropertiesAtt(QORVisPropertyType iPropertyType, int iGeomType, unsigned iSubType, int iFlag) override;
  HRESULT GetPropertiesAtt(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType, int iGeomType,
                           unsigned iSubType, int iFlag) override;
  HRESULT GetSubTypeFromPath(QORPathElement& iPath, QORVisPropertyType iPropertyType, int& oGeomType,
                             unsigned& oSubType) override;
  HRESULT IsGeomTypeDefined(int& iGeomType) override;

  // The geometry type a request on a note's ditto goes to when colours are
  // not put on dittos: 3 for line types and thicknesses, 1 for colours and
  // opacities, the requested type otherwise (only geometry type 5, the
  // ditto's, is redirected).
  static int RedirectedGeomType(QORVisPropertyType iPropertyType, int iGeomType);

  // The fixed answer of objects that show lines only: geometry type 3 for
  // colours, line types and thicknesses, 0 for property types 6 to 8 (sub
  // type 0, S_OK); E_FAIL for the others. Also the tree objects' answer.
  static HRESULT FixedGeomType(QORVisPropertyType iPropertyType, int& oGeomType, unsigned& oSubType);

  // The related visualizations of an annotation (its drawing components, its
  // dimension components, its associated text and object, its text
  // visualization, its ditto), in that order, into a new list; E_FAIL and
  // no list when there are none. E_FAIL for a null out-pointer.
  static HRESULT CollectRelatedVisualizations(QORBaseUnknown* iAnnotation, QORIUnknownList** oList);

  // Refreshes the annotation's view (and the object tied to it) after a show
  // change, unless the last command was a capture display or the filter.
  static HRESULT RefreshViewAfterShow(QORBaseUnknown* iAnnotation);

 private:
  // The drafting component's visual properties (reference), or null.
  QORVar<QORIVisProperties> Component();
  // The ditto of the annotation when it is a note shown by one and colours
  // are not put on dittos; else null.
  QORBaseUnknown_var RedirectingDitto();

  QORETPSExtensionBase defaultObject_;
};
