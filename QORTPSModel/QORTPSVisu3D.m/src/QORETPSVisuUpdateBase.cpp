/*
 * Finds the fathers of an annotation and builds display paths from them. CollectFathers is the
 * common entry to the three kinds; RetrieveFathers calls it for each switch that is on, and
 * AddPathThrough turns the result of one kind into a path topped by the path of the annotation's
 * set. Objects of the exposed model go another way: their graph fathers come from the instances of
 * their view, and the switches are not read for them. Father lists are raw, so the references
 * taken by AppendFather have to be given back with ReleaseFathers after use.
 */
#include "QORETPSVisuUpdateBase.h"

#include <new>

#include "QORComponentFactory.h"
#include "QOREPathAccessTPSXMdl.h"
#include "QORIMfBRep.h"
#include "QORIPLMNavReference.h"
#include "QORIPathAccess.h"
#include "QORIRGE.h"
#include "QORITPS.h"
#include "QORITPSEditorUIZEKInfraSettingAtt.h"
#include "QORITPSNavigateExposedModel.h"
#include "QORITPSSubNodeManager.h"
#include "QORITTRS.h"
#include "QORITTRSList.h"
#include "QORIZEKDrawable.h"
#include "QORIZEKGeometry.h"
#include "QORListValQORISpecObject_var.h"
#include "QORObjectModeler.h"
#include "QORPathElement.h"
#include "QORTTRSStructServices.h"

namespace {
// Components of a surface set: every reference geometric element below it.
constexpr int ScanAllElements = 3;

// The sub-node that a tree object keeps for the annotation, appended.
HRESULT AppendSubNodeOf(QORBaseUnknown* iManager, QORBaseUnknown* iAnnotation, QORRawCollPV& oFathers) {
  QORITPSSubNodeManager_var manager = QORQuery<QORITPSSubNodeManager>(iManager);
  if (!manager) return E_FAIL;
  QORBaseUnknown_var node;
  if (FAILED(manager->GetSubNode(iAnnotation, node.Out())) || !node) return E_FAIL;
  return QORETPSVisuUpdateBase::AppendFather(node.get(), oFathers) ? S_OK : E_FAIL;
}

// The feature a reference geometric element stands on, or null (construction
// geometry, or geometry that is no specification object).
QORISpecObject_var FeatureOf(QORBaseUnknown* iElement) {
  QORIRGE_var element = QORQuery<QORIRGE>(iElement);
  if (!element) return nullptr;
  QORBaseUnknown_var geometry;
  if (FAILED(element->GetGeometry(geometry.Out())) || !geometry) return nullptr;
  // Geometry that answers QORIMfBRep is represented by the feature it gives. When that feature
  // cannot be read the result is null, and the geometry itself is not tried instead.
  if (QORIMfBRep_var brep = QORQuery<QORIMfBRep>(geometry)) {
    QORBaseUnknown_var feature;
    if (FAILED(brep->GetFeature(feature.Out()))) return nullptr;
    return QORQuery<QORISpecObject>(feature);
  }
  // This test comes before the last query because construction geometry must give null even if it
  // answers QORISpecObject too.
  if (QORQuery<QORIZEKGeometry>(geometry)) return nullptr;
  return QORQuery<QORISpecObject>(geometry);
}
}  // namespace

QORETPSVisuUpdateBase::QORETPSVisuUpdateBase() = default;
QORETPSVisuUpdateBase::~QORETPSVisuUpdateBase() = default;

QORTPSInfraSwitches QORETPSVisuUpdateBase::ReadInfraSwitches() {
  QORTPSInfraSwitches switches;
  QORVar<QORITPSEditorUIZEKInfraSettingAtt> settings;
  if (FAILED(QORInstantiateComponent("QORTPSEditorUIZEKInfraSettingCtrl", IID_QORITPSEditorUIZEKInfraSettingAtt,
                                     settings.OutPointer())) ||
      !settings)
    return switches;
  // One buffer serves the three reads, so it is copied only on success; a failed read leaves that
  // switch at its default instead of taking the previous value.
  unsigned char value = 0;
  if (SUCCEEDED(settings->GetSetSubNodeSetting(&value))) switches.setSubNode = value;
  if (SUCCEEDED(settings->GetViewSubNodeSetting(&value))) switches.viewSubNode = value;
  if (SUCCEEDED(settings->GetFeatureNodeSetting(&value))) switches.featureNode = value;
  return switches;
}

bool QORETPSVisuUpdateBase::AppendFather(QORBaseUnknown* iObject, QORRawCollPV& oFathers) {
  if (!iObject) return false;
  // The reference that QueryInterface adds is not released here: it passes to the list, whose
  // entries are raw pointers.
  QORBaseUnknown* identity = nullptr;
  if (FAILED(iObject->QueryInterface(IID_QORBaseUnknown, reinterpret_cast<void**>(&identity))) || !identity)
    return false;
  oFathers.Append(identity);
  return true;
}

bool QORETPSVisuUpdateBase::IsExposedModelObject() {
  return static_cast<bool>(QORQuery<QORITPSNavigateExposedModel>(GetImpl()));
}

HRESULT QORETPSVisuUpdateBase::CollectFathers(int iKind, QORRawCollPV& oFathers) {
  switch (iKind) {
    case 1:
      return CollectSetSubNode(oFathers);
    case 2:
      return CollectViewSubNode(oFathers);
    case 3:
      return CollectFeatures(oFathers);
    default:
      return E_FAIL;
  }
}

HRESULT QORETPSVisuUpdateBase::CollectSetSubNode(QORRawCollPV& oFathers) {
  QORITPS_var annotation = QORQuery<QORITPS>(GetImpl());
  if (!annotation) return E_FAIL;
  QORBaseUnknown_var set;
  if (FAILED(annotation->GetSet(set.Out())) || !set) return E_FAIL;
  return AppendSubNodeOf(set.get(), GetImpl(), oFathers);
}

HRESULT QORETPSVisuUpdateBase::CollectViewSubNode(QORRawCollPV& oFathers) {
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(GetImpl());
  if (!drawable) return E_FAIL;
  QORBaseUnknown_var view;
  if (FAILED(drawable->GetView(view.Out())) || !view) return E_FAIL;
  return AppendSubNodeOf(view.get(), GetImpl(), oFathers);
}

HRESULT QORETPSVisuUpdateBase::CollectFeatures(QORRawCollPV& oFathers) {
  QORITPS_var annotation = QORQuery<QORITPS>(GetImpl());
  if (!annotation) return E_FAIL;
  QORITTRSList_var surfaceSets;
  if (FAILED(annotation->GetTTRS(surfaceSets.Out())) || !surfaceSets) return E_FAIL;
  int count = 0;
  // An unreadable count is taken as 0, so the answer is then S_OK with nothing appended. A surface
  // set that cannot be read is likewise skipped without failing the whole.
  if (FAILED(surfaceSets->Count(&count))) count = 0;
  QORListValQORISpecObject_var features;
  for (int index = 0; index < count; ++index) {
    QORITTRS_var surfaceSet;
    if (FAILED(surfaceSets->Item(index, surfaceSet.Out())) || !surfaceSet) continue;
    QORListValQORBaseUnknown_var elements;
    if (FAILED(QORTTRSStructServices::GetComponentsList(surfaceSet.get(), ScanAllElements, &elements))) continue;
    for (const QORBaseUnknown_var& element : elements)
      if (QORISpecObject_var feature = FeatureOf(element.get())) features.Append(feature);
  }
  // Several elements can stand on one feature: elements on A, B and A give two fathers, not three.
  features.RemoveDuplicates();
  HRESULT result = S_OK;
  for (const QORISpecObject_var& feature : features)
    if (!AppendFather(feature.get(), oFathers)) result = E_FAIL;
  return result;
}

HRESULT QORETPSVisuUpdateBase::RetrieveFathers(QORRawCollPV& oFathers) {
  if (IsExposedModelObject()) return E_FAIL;
  const QORTPSInfraSwitches switches = ReadInfraSwitches();
  // One kind that succeeds is enough for S_OK; with the default switches only kind 1 is tried.
  bool collected = false;
  if (switches.setSubNode && SUCCEEDED(CollectFathers(1, oFathers))) collected = true;
  if (switches.viewSubNode && SUCCEEDED(CollectFathers(2, oFathers))) collected = true;
  if (switches.featureNode && SUCCEEDED(CollectFathers(3, oFathers))) collected = true;
  return collected ? S_OK : E_FAIL;
}

HRESULT QORETPSVisuUpdateBase::RetrieveFathersForVisu(QORRawCollPV& oFathers) {
  QORPathElement path;
  // The local access object extends nothing, so the annotation is passed explicitly. An annotation
  // outside the exposed model gets E_FAIL there and goes on to RetrieveFathers.
  QOREPathAccessTPSXMdl access;
  if (SUCCEEDED(access.AddSupportPlaneToPath(&path, GetImpl()))) {
    if (QORBaseUnknown* plane = path.Search(IID_QORIDibSupportPlane)) {
      const bool appended = AppendFather(plane, oFathers);
      plane->Release();
      if (appended) return S_OK;
    }
  }
  return RetrieveFathers(oFathers);
}

HRESULT QORETPSVisuUpdateBase::RetrieveFathersForGraph(QORRawCollPV& oFathers) {
  QORITPSNavigateExposedModel_var exposed = QORQuery<QORITPSNavigateExposedModel>(GetImpl());
  if (!exposed) return QORETPSVisuUpdateAdapt::RetrieveFathersForGraph(oFathers);
  QORBaseUnknown_var view;
  // For exposed objects a missing view, reference or instance list is no error: it means no graph
  // father, hence S_OK.
  if (FAILED(exposed->GetView(view.Out())) || !view) return S_OK;
  QORIPLMNavReference_var reference = QORQuery<QORIPLMNavReference>(view);
  if (!reference) return S_OK;
  QORListValQORBaseUnknown_var instances;
  if (FAILED(reference->ListInstances(&instances))) return S_OK;
  for (const QORBaseUnknown_var& instance : instances) {
    if (!instance) continue;
    // Each instance gives up to two fathers, itself and the sub-node it keeps for the annotation.
    // Both results are ignored, so an instance without a sub-node does not stop the others.
    AppendFather(instance.get(), oFathers);
    AppendSubNodeOf(instance.get(), GetImpl(), oFathers);
  }
  return S_OK;
}

HRESULT QORETPSVisuUpdateBase::SpecialFathersForGraphUpdate(QORRawCollPV& oFathers) {
  if (IsExposedModelObject()) return E_FAIL;
  QORITPS_var annotation = QORQuery<QORITPS>(GetImpl());
  if (!annotation) return E_FAIL;
  QORBaseUnknown_var set;
  if (FAILED(annotation->GetSet(set.Out())) || !set) return E_FAIL;
  // The set itself is appended, not the sub-node that CollectSetSubNode takes from it.
  return AppendFather(set.get(), oFathers) ? S_OK : E_FAIL;
}

void QORETPSVisuUpdateBase::AddSetPathFathers(QORPathElement& ioPath) {
  QORITPS_var annotation = QORQuery<QORITPS>(GetImpl());
  if (!annotation) return;
  QORBaseUnknown_var set;
  if (FAILED(annotation->GetSet(set.Out())) || !set) return;
  QORIPathAccess_var access = QORQuery<QORIPathAccess>(set);
  if (!access) return;
  QORPathElement* setPath = nullptr;
  if (FAILED(access->GetPathElement(&setPath)) || !setPath) return;
  // The set path's leaf is the set itself, so the walk puts the set on the
  // path too: a tree path to an annotation passes through its set, then
  // through every father of the set up to the root.
  for (QORBaseUnknown* element = setPath->InitToLeafElement(); element; element = setPath->NextFatherElement())
    ioPath.AddFatherElement(element, nullptr);
  setPath->Release();
}

HRESULT QORETPSVisuUpdateBase::AddPathThrough(int iKind, bool iWithGraphFather, QORRawCollPV& ioPaths) {
  QORRawCollPV fathers;
  const HRESULT result = CollectFathers(iKind, fathers);
  if (FAILED(result)) {
    ReleaseFathers(fathers);
    return result;
  }
  QORPathElement* path = new (std::nothrow) QORPathElement(GetImpl());
  if (!path) {
    ReleaseFathers(fathers);
    return E_OUTOFMEMORY;
  }
  // Positions in the list start at 1. Walking from the last down to the first puts the first
  // father uppermost: fathers A, B over annotation N give A, B, N from the top. Kinds 1 and 2 give
  // a single father, so for them position 1 is the only round.
  for (int position = fathers.Size(); position >= 1; --position) {
    QORBaseUnknown* father = static_cast<QORBaseUnknown*>(fathers[position]);
    if (!father) continue;
    path->AddFatherElement(father, nullptr);
    if (iWithGraphFather && position == 1) {
      // The node that was processed last sits under its own graph father.
      QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(father);
      QORBaseUnknown_var graphFather;
      if (update && SUCCEEDED(update->GetGraphFather(graphFather.Out())) && graphFather)
        path->AddFatherElement(graphFather.get(), nullptr);
    }
  }
  ReleaseFathers(fathers);
  AddSetPathFathers(*path);
  ioPaths.Append(path);
  return result;
}

HRESULT QORETPSVisuUpdateBase::GetAllPaths(QORRawCollPV** oPaths) {
  if (!oPaths) return E_FAIL;
  QORRawCollPV* paths = new (std::nothrow) QORRawCollPV();
  *oPaths = paths;
  if (!paths) return E_OUTOFMEMORY;
  QORTPSInfraSwitches switches;
  // Exposed objects keep the defaults 1, 0, 0, for which neither call below is made, so they end
  // with E_FAIL and a null list.
  if (!IsExposedModelObject()) switches = ReadInfraSwitches();
  HRESULT result = E_FAIL;
  if (switches.viewSubNode) result = AddPathThrough(2, true, *paths);
  // With the view and set switches on there are two paths, the view's first; with set and feature
  // on, one path through the set's sub-node. The set switch alone, or the feature switch alone,
  // builds none. A failure of the set path also drops a view path already built, as the whole list
  // is deleted.
  if (SUCCEEDED(result) || !switches.viewSubNode) {
    if (switches.setSubNode && (switches.viewSubNode || switches.featureNode))
      result = AddPathThrough(1, false, *paths);
  }
  if (FAILED(result)) {
    DeletePaths(paths);
    *oPaths = nullptr;
  }
  return result;
}
