// The annotation stand-in with the roles that place an annotation in the
// annotation tree and tie it to related visualizations, beside those of
// QORTPSAnnotation, which it is (the set, the view, the support plane, the
// pointing objects and the ditto are QORTPSAnnotation's). The setters of a role's data give the role.
//
//   DatumTarget          QORITPSDatumTarget: the datum and the label of a target
//                        (SetTargetLabel; a failing read: SetTargetLabelResult).
//   ZEKDatumTarget       QORIZEKDatumTarget (SetTargetForm, SetTargetSizes,
//                        SetSizePlacement): form, sizes and size placement; the
//                        size text and mark value it takes are kept
//                        (TargetSizeText, TargetSizeMark); every call recorded.
//   ComplementaryFeature QORIZEKComplementaryFeature: complementary or not, the feature.
//   NavigateExposedModel QORITPSNavigateExposedModel: the supplemental
//                        geometry, the view and the annotation set of the
//                        exposed model (SetExposedModel, SetAnnotationSet).
//   AssociatedDimVisu    QORITPSAssociatedDimVisu: the dimension components,
//                        and the associated dimensions (given, or set through
//                        SetAssociatedDimension, appended; the list's read
//                        fails with the result a test sets).
//   ZEKDimVisu           QORIZEKDimVisu: the dimension object.
//   TextVisu             QORITPSTextVisu: the text object.
//   AssociatedTextVisu   QORITPSAssociatedTextVisu: the associated text and object.
// Objects given are held with a reference; the calls received through these
// roles are recorded apart (TreeCalls).
#pragma once

#include "QORListValQORBaseUnknown_var.h"
#include "QORTPSAnnotation.h"
#include "QORUnicodeString.h"

namespace QORTPSTreeRole {
enum : unsigned {
  DatumTarget = 1u << 0,
  ComplementaryFeature = 1u << 1,
  NavigateExposedModel = 1u << 3,
  AssociatedDimVisu = 1u << 5,
  ZEKDimVisu = 1u << 6,
  TextVisu = 1u << 7,
  AssociatedTextVisu = 1u << 8,
  ZEKDatumTarget = 1u << 9,
};
}  // namespace QORTPSTreeRole

class QORTPSTreeAnnotation : public QORTPSAnnotation {
 public:
  explicit QORTPSTreeAnnotation(const char* iLateType, unsigned iRoles = 0, unsigned iTreeRoles = 0);
  ~QORTPSTreeAnnotation() override;

  void GiveTree(unsigned iRoles) { treeRoles_ |= iRoles; }
  void WithdrawTree(unsigned iRoles) { treeRoles_ &= ~iRoles; }
  bool HasTree(unsigned iRoles) const { return (treeRoles_ & iRoles) == iRoles; }

  void SetDatum(QORBaseUnknown* iDatum);
  void SetDatumResult(HRESULT iResult) { datumResult_ = iResult; }
  void SetTargetLabel(const QORUnicodeString& iLabel);
  void SetTargetLabelResult(HRESULT iResult) { labelResult_ = iResult; }
  void SetTargetForm(int iForm);
  // The one size (form 2) is the first.
  void SetTargetSizes(double iFirst, double iSecond = 0.0);
  void SetSizePlacement(int iPlacement);
  const QORUnicodeString& TargetSizeText() const { return sizeText_; }
  int TargetSizeMark() const { return sizeMark_; }
  void SetComplementaryFeature(bool iComplementary, QORBaseUnknown* iFeature);
  void SetExposedModel(QORBaseUnknown* iSupplementalGeometry, QORBaseUnknown* iView);
  void SetAnnotationSet(QORBaseUnknown* iSet);
  void AddDimensionComponent(QORBaseUnknown* iComponent);
  void AddAssociatedDimension(QORBaseUnknown* iDimension);
  void SetAssociatedDimensionsResult(HRESULT iResult) { associatedResult_ = iResult; }
  const QORListValQORBaseUnknown_var& AssociatedDimensions() const { return associatedDimensions_; }
  void SetDimension(QORBaseUnknown* iDimension);
  void SetTextObject(QORBaseUnknown* iText);
  void SetAssociatedText(QORBaseUnknown* iText, QORBaseUnknown* iObject);

  const QORStandInCalls& TreeCalls() const { return treeCalls_; }

  static QORTPSTreeAnnotation* FromTree(QORBaseUnknown* iObject);

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class DatumTargetFacet;
  class ComplementaryFeatureFacet;
  class NavigateExposedModelFacet;
  class AssociatedDimVisuFacet;
  class ZEKDimVisuFacet;
  class TextVisuFacet;
  class AssociatedTextVisuFacet;
  class ZEKDatumTargetFacet;
  unsigned treeRoles_ = 0;
  QORUnicodeString label_;
  HRESULT labelResult_ = S_OK;
  int form_ = 0, placement_ = 0, sizeMark_ = -1;
  double firstSize_ = 0.0, secondSize_ = 0.0;
  QORUnicodeString sizeText_;
  QORStandInCalls treeCalls_;
  QORBaseUnknown_var datum_;
  HRESULT datumResult_ = S_OK;
  bool complementary_ = false;
  QORBaseUnknown_var feature_;
  QORBaseUnknown_var supplemental_, exposedView_, annotationSet_;
  QORListValQORBaseUnknown_var dimensionComponents_;
  QORListValQORBaseUnknown_var associatedDimensions_;
  HRESULT associatedResult_ = S_OK;
  QORBaseUnknown_var dimension_, text_, associatedText_, associatedObject_;
};
