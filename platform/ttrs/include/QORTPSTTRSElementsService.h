// The platform's element lists of surface sets, components 1 and 17 of
// QORTPSInstantiateComponent (bound at platform start); a new one is made for
// each creation. It answers QORITPSTTRSElements from the structure services
// (QORTTRSStructServices::GetComponentsList, the kind being its mode) and
// QORITPSTTRSElementServices (ListElements, computed from the surface sets),
// and counts the lists it was asked for. The geometry of a surface set is the
// one a test gave it (held with a reference; the reset forgets them). It also
// answers QORITPSTTRSAnnotations with the annotations and the containing sets
// a test gave each set (SetAnnotationsOf, SetContainingOf; a set is known by
// its identity until it dies, the listed objects are held until Reset). As
// QORITPSDirectionTTRS it keeps every direction surface set it is given, in
// order (held until Reset: DirectionTTRSGiven). It answers
// QORITPSTTRSRelatedElements with the related elements a test gave each set.
#pragma once

#include "QORITPSTTRSElements.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORObject.h"

class QORTPSTTRSElementsService : public QORObject {
 public:
  QORTPSTTRSElementsService();
  static QORBaseUnknown* Create();

  // GetElements calls since the last reset.
  static int Questions();
  // ListElements calls by mode since the last reset (failing ones included).
  static int ListElementsCalls(int iMode);
  static void SetGeometry(QORBaseUnknown* iTTRS, QORBaseUnknown* iGeometry);
  static void SetAnnotationsOf(QORBaseUnknown* iTTRS, const QORListValQORBaseUnknown_var& iAnnotations);
  static void SetContainingOf(QORBaseUnknown* iTTRS, const QORListValQORBaseUnknown_var& iContaining);
  static const QORListValQORBaseUnknown_var& DirectionTTRSGiven();
  // The containing sets a test gave the set (empty when none).
  static QORListValQORBaseUnknown_var ContainingOf(QORBaseUnknown* iTTRS);
  // QORITPSTTRSRelatedElements: the elements of a kind (0, 1, 3, 4) of a set
  // (held until Reset; the set is known by its identity until it dies), and
  // kinds made to fail.
  static void SetRelatedElements(QORBaseUnknown* iTTRS, int iKind, const QORListValQORBaseUnknown_var& iElements);
  static void SetRelatedElementsFail(QORBaseUnknown* iTTRS, int iKind, bool iFails);
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ElementsFacet;
  class ElementListsFacet;
  class AnnotationsFacet;
  class DirectionFacet;
  class RelatedFacet;
};
