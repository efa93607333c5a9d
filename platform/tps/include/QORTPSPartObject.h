// The platform's stand-in of the objects of a part around its annotation
// sets: the part and its feature container, the part's global dispatchers,
// documents, the drafting access container and mapping table of a set, the
// product of a set, the view results of bodies, and the support planes of
// annotations. A test (or the host program) builds one with a late type and
// the roles it plays (QORTPSPartRole); it answers the interfaces of those
// roles only, through facets, and records every call it receives.
//
// Objects it is given to lead to (part, dispatcher, document, members,
// components, reference) are kept by weak reference; what it is asked to
// keep as a listener or observer it holds with a reference, as the host's
// dispatchers and observables do, except the observers of a support plane,
// which are the annotations that own the plane: those are kept as
// identities only.
//
// Roles and their data:
//   PrtContainer        QORIPrtContainer: the part; the members (listed by
//                       interface name, in order).
//   PrtPart             QORIPrtPart: the global dispatcher.
//   GlobalDispatcher    QORIMmiGlobalDispatcher: its listeners; SendWarning.
//   Linkable            QORILinkableObject: the document.
//   StdModifObservable  QORIDftStdModifObservable: its observers.
//   AccessContainer     QORIDrwAccessContainer: its components.
//   MappingTable        QORIDrwMappingTable: the result of TestState.
//   LightLoadObservable QORIZEKLightLoadModeObservable: its observers.
//   PrdObject           QORIPrdObject: the reference.
//   ViewResult          QORIMfViewResult: the names of its views.
//   ViewPlaneObservable QORIViewPlaneObservable and QORIDibSupportPlane: its
//                       observers (identities, one entry per AddObserver).
#pragma once

#include <string>
#include <vector>

#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORVar.h"
#include "QORWeakRef.h"

namespace QORTPSPartRole {
enum : unsigned {
  PrtContainer = 1u << 0,
  PrtPart = 1u << 1,
  GlobalDispatcher = 1u << 2,
  Linkable = 1u << 3,
  StdModifObservable = 1u << 4,
  AccessContainer = 1u << 5,
  MappingTable = 1u << 6,
  LightLoadObservable = 1u << 7,
  PrdObject = 1u << 8,
  ViewResult = 1u << 9,
  ViewPlaneObservable = 1u << 10,
};
}  // namespace QORTPSPartRole

class QORTPSPartObject : public QORObject {
 public:
  explicit QORTPSPartObject(const char* iLateType, unsigned iRoles = 0);
  ~QORTPSPartObject() override;

  void Give(unsigned iRoles) { roles_ |= iRoles; }
  void Withdraw(unsigned iRoles) { roles_ &= ~iRoles; }
  bool Has(unsigned iRoles) const { return (roles_ & iRoles) == iRoles; }
  const QORStandInCalls& Calls() const { return calls_; }
  void ClearCalls() { calls_.Clear(); }

  // The setters give the role of their data.
  void SetPart(QORBaseUnknown* iPart);
  void AddMember(QORBaseUnknown* iMember);
  void SetGlobalDispatcher(QORBaseUnknown* iDispatcher);
  void SetDocument(QORBaseUnknown* iDocument);
  void AddComponent(QORBaseUnknown* iComponent);
  void SetTestStateResult(HRESULT iResult);
  void SetReference(QORBaseUnknown* iReference);
  void AddView(const std::string& iName);

  // Global dispatcher: sends a warning of that type (the dispatcher is this
  // object) to every listener, in the order added; answers their results.
  std::vector<HRESULT> SendWarning(int iType);
  // The identities of the listeners and observers held (dispatcher,
  // document, product), one entry per add, in order.
  std::vector<const void*> Held() const;
  // The identities of a support plane's observers, one entry per add.
  const std::vector<const void*>& PlaneObservers() const { return planeObservers_; }

  static QORTPSPartObject* From(QORBaseUnknown* iObject);

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class PrtContainerFacet;
  class PrtPartFacet;
  class DispatcherFacet;
  class LinkableFacet;
  class StdModifObservableFacet;
  class AccessContainerFacet;
  class MappingTableFacet;
  class LightLoadFacet;
  class PrdObjectFacet;
  class ViewResultFacet;
  class ViewPlaneFacet;
  class SupportPlaneFacet;
  using Weak = QORWeakRef<QORBaseUnknown>;
  HRESULT AddHeld(const char* iInterface, const char* iOperation, QORBaseUnknown* iObject);
  HRESULT RemoveHeld(const char* iInterface, const char* iOperation, QORBaseUnknown* iObject);

  unsigned roles_ = 0;
  QORStandInCalls calls_;
  Weak part_, dispatcher_, document_, reference_;
  std::vector<Weak> members_, components_;
  HRESULT testState_ = S_OK;
  std::vector<std::string> views_;
  std::vector<QORBaseUnknown_var> held_;     // listeners and observers
  std::vector<const void*> planeObservers_;  // identities
};
