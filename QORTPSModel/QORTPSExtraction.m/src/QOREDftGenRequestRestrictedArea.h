// The generation request of a restricted area (late type
// "QORTPSRestrictedArea"): in a drawing view made from an annotation view,
// faces that the view sees are generated filled and faces seen edge-on as a
// thin body thickened from them, drawn with line type 7; at the view's
// update the area's drawing pattern goes to the shapes generated from it.
//
// The module also exports QORTPSCondRestrictedAreaAnnot: 1 for an area with a
// pattern, shown, and with elements.
#pragma once

#include "QORBody.h"
#include "QORExtensionMacros.h"
#include "QORFace.h"
#include "QORTPSDftGenRequestBase.h"

class QOREDftGenRequestRestrictedArea : public QORTPSDftGenRequestBase {
  QOR_DECLARE_CLASS(QOREDftGenRequestRestrictedArea)
 public:
  QOREDftGenRequestRestrictedArea();
  ~QOREDftGenRequestRestrictedArea() override;

  HRESULT CheckGenerationContext(const QORDftGenContext* iContext, QORMathVector& oViewNormal) override;
  HRESULT FillGenResult(QORBaseUnknown_var* iFace, QORBaseUnknown_var* iBody, const QORMathVector& iViewNormal,
                        QORMathTransformation* iTransformation, QORMathVector* iNormal, int* iCellMode, int* iValue,
                        QORDftGenResult* oResult) override;
  HRESULT UpdateGeneratedView(const QORDftGenContext* iContext, QORBaseUnknown* iCreator, QORBaseUnknown* iKey,
                              QORIUnknownList** oElements) override;

  // The faces generated filled by the current generation.
  const QORListValQORBaseUnknown_var& FilledFaces() const { return filledFaces_; }

 private:
  // The thickened body of an edge-on face, made in the factory; null when no
  // body could be made.
  QORBody_var BuildEdgeOnBody(QORFace* iFace, QORGeoFactory* iFactory, double iThickness, int iCellMode);
  // Applies the area's pattern to one generated shape.
  void ApplyPattern(QORBaseUnknown* iShape, QORIDftLinkableObject* iAreaLink);

  QORListValQORBaseUnknown_var filledFaces_;
};

extern "C" QOR_MODULE_EXPORT int QORTPSCondRestrictedAreaAnnot(QORBaseUnknown* iObject);
