// A model object of any late type that the subscribers of the model follow:
// features, techno results and their bodies, parts' elements, knowledge
// parameters and publishers, table cells, drafting objects with their links
// and text model, welding features, construction geometry. A test gives it
// the roles it plays (QORFeatureRole) and their data; it answers the
// interfaces of those roles only (through facets), records every call it
// receives (QORStandInCalls, as the drawing component does) and, being a
// drawing component too, plays any QORDrwRole as well.
//
// Roles and their data:
//   ZEKGeometry        QORIZEKGeometry: geometry type (100 unless set, its
//                      GetGeometryType failing with SetGeometryTypeFails), set,
//                      element list (a new list from 0), connector.
//   FeatureSpec        QORISpecObject: container, father, time stamp
//                      (QORSpecObjectData), the error Update throws.
//   PrtContainer       QORIPrtContainer: the part.
//   TPSLine, PrtTechResThread, BendlineInfo, RGE, WeldAnnotable, ParmPublisher,
//   JvdParm            presence (QORIRGE: class 0, no geometry).
//   Build              QORIBuild: recorded; the error Build throws.
//   ZEKThread          QORIZEKThread: its three elements.
//   StatusCache        QORIZEKSemanticStatusCacheManagement: recorded.
//   DrwConnector       QORIDrwConnector: the connector type.
//   ConnectorFeature   QORIDrwConnectorFeatureAccess: the connector feature.
//   TerTechResBody     QORITerTechResBody: its body.
//   TerBody            QORITerBody: its feature.
//   PathAccess         QORIPathAccess: the path GetPath gives (an object).
//   ParmEvents         QORIParmEvents: three event names of its own;
//                      SelectEvents recorded.
//   UpdateBehavior     QORIGPSUpdateBehavior: whether updates are allowed.
//   ViewsObservable    QORIZEKViewsObservable: recorded.
//   TextModel          QORIDrwTextModelObservable: the listeners, weakly
//                      held, each at most once; FireTextModelEventN calls
//                      OnTextModelEventN of each live one.
//   DrwSubscriber      QORIDrwSubscriber: the value IsSubscribed answers.
//   WeldingModel       QORIDrwWeldingModel: the welding feature, the kind
//                      given back and the result.
//   SpecEvents         QORISpecEvents: a change event of its own, the
//                      subscriptions made on itself by interface name.
//   ModelEvents        QORIModelEvents: its dispatcher (firing its event on
//                      Dispatch); every notification dispatched recorded.
//   PointedAt          QORISpecAttrAccess: the objects that point at it
//                      (ListPointingObjects, those answering the interface
//                      asked; no named attribute).
//   DrwLinks           QORIDrwAnnotation: its two drafting links.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DrwLinkA.h"
#include "DrwLinkB.h"
#include "QORDrwComponent.h"
#include "QORNotificationDispatcher.h"
#include "QORWeakRef.h"

namespace QORFeatureRole {
enum : std::uint64_t {
  ZEKGeometry = 1ull << 0,
  FeatureSpec = 1ull << 1,
  PrtContainer = 1ull << 2,
  TPSLine = 1ull << 3,
  PrtTechResThread = 1ull << 4,
  BendlineInfo = 1ull << 5,
  RGE = 1ull << 6,
  WeldAnnotable = 1ull << 7,
  ParmPublisher = 1ull << 8,
  JvdParm = 1ull << 9,
  Build = 1ull << 10,
  ZEKThread = 1ull << 11,
  StatusCache = 1ull << 12,
  DrwConnector = 1ull << 13,
  ConnectorFeature = 1ull << 14,
  TerTechResBody = 1ull << 15,
  TerBody = 1ull << 16,
  PathAccess = 1ull << 17,
  ParmEvents = 1ull << 18,
  UpdateBehavior = 1ull << 19,
  ViewsObservable = 1ull << 20,
  TextModel = 1ull << 21,
  DrwSubscriber = 1ull << 22,
  WeldingModel = 1ull << 23,
  SpecEvents = 1ull << 24,
  ModelEvents = 1ull << 25,
  PointedAt = 1ull << 26,
  DrwLinks = 1ull << 27,
  // A knowledge parameter with its events.
  Parameter = JvdParm | ParmEvents,
};
}  // namespace QORFeatureRole

class QORTPSFeatureObject : public QORDrwComponent {
 public:
  explicit QORTPSFeatureObject(const char* iLateType, std::uint64_t iRoles = 0, unsigned iDrwRoles = 0);
  ~QORTPSFeatureObject() override;

  void GiveFeature(std::uint64_t iRoles) { featureRoles_ |= iRoles; }
  void WithdrawFeature(std::uint64_t iRoles) { featureRoles_ &= ~iRoles; }
  bool HasFeature(std::uint64_t iRoles) const { return (featureRoles_ & iRoles) == iRoles; }

  // ZEK geometry.
  void SetGeometryType(int iType) { geometryType_ = iType; }
  void SetGeometryTypeFails(bool iFails) { geometryTypeFails_ = iFails; }
  void SetGeometrySet(QORBaseUnknown* iSet) { geometrySet_ = iSet; }
  void AddGeometryElement(QORBaseUnknown* iElement) { elements_.Append(QORBaseUnknown_var(iElement)); }
  void SetConnector(QORBaseUnknown* iConnector) { connector_ = iConnector; }
  // Feature spec.
  void SetContainer(QORBaseUnknown* iContainer) { container_ = iContainer; }
  void SetSpecFather(QORBaseUnknown* iFather) { specFather_ = iFather; }
  void SetTimeStamp(int iStamp);
  void SetSpecUpdateError(const std::string& iIdentifier) { specUpdateError_ = iIdentifier; }
  // Part container, bodies, connectors, threads, paths.
  void SetPart(QORBaseUnknown* iPart) { part_ = iPart; }
  void SetBuildError(const std::string& iIdentifier) { buildError_ = iIdentifier; }
  void SetThreadElements(QORBaseUnknown* iFirst, QORBaseUnknown* iSecond, QORBaseUnknown* iThird);
  void SetConnectorType(int iType) { connectorType_ = iType; }
  void SetConnectorFeature(QORBaseUnknown* iFeature) { connectorFeature_ = iFeature; }
  void SetBody(QORBaseUnknown* iBody) { body_ = iBody; }
  void SetBodyFeature(QORBaseUnknown* iFeature) { bodyFeature_ = iFeature; }
  void SetPath(QORBaseUnknown* iPath) { path_ = iPath; }
  // Parameter events: the names are its own name objects.
  const char* EventNameA() const { return eventNames_[0].c_str(); }
  const char* EventNameB() const { return eventNames_[1].c_str(); }
  const char* EventNameC() const { return eventNames_[2].c_str(); }
  // Update behaviour.
  void SetAllowsUpdate(bool iAllows) { allowsUpdate_ = iAllows; }
  // Text model: the live listeners, in order.
  int ListenerCount() const;
  // Drafting subscriber.
  void SetDrwSubscribed(int iSubscribed) { drwSubscribed_ = iSubscribed; }
  // Welding model.
  void SetWeldFeature(QORBaseUnknown* iFeature, int iKind = 0, HRESULT iResult = S_OK);
  // Spec events.
  const char* ChangeEventName() const { return changeEventName_.c_str(); }
  void SetChangeEventName(const std::string& iName) { changeEventName_ = iName; }
  // Model events.
  QORNotificationDispatcher& Dispatcher() { return dispatcher_; }
  // The class names of the notifications dispatched through it, in order.
  const std::vector<std::string>& Dispatched() const { return dispatched_; }
  // Pointed at: the objects pointing at it (weakly held), in order.
  void AddPointingObject(QORBaseUnknown* iObject);
  // Drafting links.
  void SetDrwLinks(DrwLinkA* iFirst, DrwLinkB* iSecond);

  // The stand-in behind an interface pointer (null when the object is not one).
  static QORTPSFeatureObject* FromFeature(QORBaseUnknown* iObject);

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ZEKGeometryFacet;
  class SpecFacet;
  class PrtContainerFacet;
  class TPSLineFacet;
  class PrtTechResThreadFacet;
  class BendlineInfoFacet;
  class RGEFacet;
  class WeldAnnotableFacet;
  class ParmPublisherFacet;
  class JvdParmFacet;
  class BuildFacet;
  class ZEKThreadFacet;
  class StatusCacheFacet;
  class DrwConnectorFacet;
  class ConnectorFeatureFacet;
  class TerTechResBodyFacet;
  class TerBodyFacet;
  class PathAccessFacet;
  class ParmEventsFacet;
  class UpdateBehaviorFacet;
  class ViewsObservableFacet;
  class TextModelFacet;
  class DrwSubscriberFacet;
  class WeldingModelFacet;
  class SpecEventsFacet;
  class ModelEventsFacet;
  class PointedAtFacet;
  class DrwLinksFacet;
  QORStandInCalls& Record() { return featureCalls_; }

  std::uint64_t featureRoles_ = 0;
  QORStandInCalls featureCalls_;
  int geometryType_ = 100;
  bool geometryTypeFails_ = false;
  QORBaseUnknown_var geometrySet_;
  QORListValQORBaseUnknown_var elements_;
  QORBaseUnknown_var connector_;
  QORBaseUnknown_var container_;
  QORBaseUnknown_var specFather_;
  std::string specUpdateError_;
  QORBaseUnknown_var part_;
  std::string buildError_;
  QORBaseUnknown_var threadElements_[3];
  int connectorType_ = 0;
  QORBaseUnknown_var connectorFeature_;
  QORBaseUnknown_var body_;
  QORBaseUnknown_var bodyFeature_;
  QORBaseUnknown_var path_;
  std::string eventNames_[3];
  bool allowsUpdate_ = true;
  std::vector<QORWeakRefBase> listeners_;
  int drwSubscribed_ = 0;
  QORBaseUnknown_var weldFeature_;
  int weldKind_ = 0;
  HRESULT weldResult_ = S_OK;
  std::string changeEventName_;
  QORNotificationDispatcher dispatcher_;
  std::vector<std::string> dispatched_;
  std::vector<QORWeakRefBase> pointing_;
  QORVar<DrwLinkA> drwLinkA_;
  QORVar<DrwLinkB> drwLinkB_;

 public:
  // Calls received through the feature roles (the drafting roles' calls are
  // in Calls()).
  const QORStandInCalls& FeatureCalls() const { return featureCalls_; }
};
