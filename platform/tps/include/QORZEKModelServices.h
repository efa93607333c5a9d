// The platform's model service of the annotation model, component 23 of
// QORZEKInstantiateComponent (an entry of the platform's service table). It answers
// QORIZEKModelServices; a new one is made for each creation.
//
// AcceptsDraftingAnnotation answers what the drawing component was set to
// (QORDrwComponent::SetAcceptsDraftingAnnotation), IsToolboxPresentation what
// the annotation was set to (QORTPSAnnotation::SetToolboxPresentation) or, for
// a node of the tree such as a view, what the node was set to
// (QORTPSModelNode::SetToolboxPresentation), GetStandardElement a new element
// carrying the standard name a test gave the document (SetDocumentStandard; a
// document is known by its identity until it dies), ReplacedFeature takes
// note of a feature that another replaced (E_INVALIDARG for null),
// RefreshLinkedObject takes note of the drafting link to refresh (E_INVALIDARG
// for null); every call
// is recorded (Calls), for tests. It also answers QORIZEKSetTTRSFactory: a
// set's TTRS factory is a new QORSetTTRSFactory. Operation41 drops the
// associated text it is given from the model: the text is kept in the list of
// removed texts (RemovedTexts, each held with a reference; E_INVALIDARG for
// null).
#pragma once

#include "QORITTRSFactory.h"
#include "QORIZEKModelServices.h"
#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORUnicodeString.h"
#include "QORVar.h"

#include <vector>

class QORZEKModelServices : public QORObject {
 public:
  QORZEKModelServices();
  static QORBaseUnknown* Create();

  static const QORStandInCalls& Calls();
  static void ClearCalls();
  static void SetDocumentStandard(QORBaseUnknown* iDocument, const QORUnicodeString& iName);
  static std::vector<QORBaseUnknown_var>& RemovedTexts();
  // Forgets the calls and the standards given.
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ServicesFacet;
  class TTRSQueryFacet;
  class StandardElement;
  class SetTTRSFactoryFacet;
};
