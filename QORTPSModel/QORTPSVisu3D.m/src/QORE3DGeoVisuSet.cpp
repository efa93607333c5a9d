/*
 * Builds the bag shown for an annotation set, tells when a change of visualization state makes
 * that bag obsolete, and rewrites tree paths before the base class turns them into representation
 * paths or highlight looks. BuildRep records in BuiltState the state the bag was built for, and
 * ModifyRep compares the current state with it. BuildRepPath and BuildHighlightLook both go
 * through ConvertTreePath and fall back to the path they were given when the conversion fails.
 * Connected limits the update connection to one attempt for the life of the object.
 */
#include "QORE3DGeoVisuSet.h"

#include <new>

#include "QOR3DBagRep.h"
#include "QORAssertion.h"
#include "QORComponentFactory.h"
#include "QORETPSVisuUpdateBase.h"
#include "QORFrmEditor.h"
#include "QORITPS.h"
#include "QORITPSList.h"
#include "QORITPSNavigateExposedModel.h"
#include "QORITPSSet.h"
#include "QORITPSSubNode.h"
#include "QORITPSSubNodeManager.h"
#include "QORITPSSubscribeManager.h"
#include "QORITPSView.h"
#include "QORITPSVisuUpdate.h"
#include "QORIUnknownList.h"
#include "QORIZEKDrawable.h"
#include "QORIZEKSet.h"
#include "QORIZEKSetVisuManagement.h"
#include "QOROmbUndoRedoObserverServices.h"
#include "QORTPSModify.h"
#include "QORTTRSSetManagementServices.h"
#include "QORZEKSetKindService.h"

QOR_DEFINE_CLASS(QORE3DGeoVisuSet, QORDataExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSSet",
                 "QORTPSResultSet")
QOR_DEFINE_TIE(QORI3DGeoVisu, QORE3DGeoVisuSet, QORTieReuse)

namespace {

constexpr const char* kSourceFile = "QORTPSModel\\QORTPSVisu3D.m\\src\\QORE3DGeoVisuSet";
constexpr int kSetService = 46;
constexpr int kUndoRedoReplay = 3;

void AssertNullHandler(int iLine) {
  QORAssertionReport(QORAssertKindPointer, QORAssertKindNullHandler, kSourceFile, iLine);
}

// The state a representation is built for: 0 the set's visu inactive with
// nothing to show, 1 the first mode, 2 the second.
int CurrentState(QORIZEKSetVisuManagement* iManagement) {
  int state = 0;
  iManagement->GetVisuState(&state);
  // An inactive visu whose state is not 0 still counts as showing something: inactive with state 1
  // gives 1, or 2 in the second mode.
  if (!iManagement->IsVisuActive() && state == 0) return 0;
  return iManagement->IsSecondVisuMode() ? 2 : 1;
}

// The sub-node that the object's sub-node manager keeps for the item, as the
// node's 3D visu (the element put into a path), or null.
QORI3DGeoVisu_var NodeVisuOf(QORBaseUnknown* iManagerObject, QORBaseUnknown* iItem) {
  QORITPSSubNodeManager_var manager = QORQuery<QORITPSSubNodeManager>(iManagerObject);
  QORBaseUnknown_var node;
  if (!manager || FAILED(manager->GetSubNode(iItem, node.Out()))) return nullptr;
  return QORQuery<QORI3DGeoVisu>(node.get());
}

}  // namespace

// The update steps come before the children are collected, and a failure in one of them is passed
// over. Only a bag that cannot be created or a set without visualization management gives null.
QORRep* QORE3DGeoVisuSet::BuildRep() {
  QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
  if (!bag) return nullptr;
  QORBaseUnknown* set = GetImpl();

  QORIZEKSetKindServices_var setService;
  if (set && SUCCEEDED(QORZEKInstantiateComponent(kSetService, IID_QORIZEKSetKindServices, setService.OutPointer())) &&
      setService) {
    QORBaseUnknown_var subscriptions;
    setService->GetSubscriptionObject(set, subscriptions.Out());
    if (QORITPSSubscribeManager_var manager = QORQuery<QORITPSSubscribeManager>(subscriptions.get()))
      manager->Update();
  }

  QORITTRSSetManagementServices_var management;
  if (SUCCEEDED(CreateQORITTRSSetManagementServices(management.Out())) && management) {
    QORBaseUnknown_var object;
    if (SUCCEEDED(management->Operation18(set, object.Out())) && object) {
      QORBaseUnknown_var first, second;
      if (SUCCEEDED(management->Operation16(object.get(), 1, first.Out(), second.Out(), 0)) && first) {
        QORIRGEAssociativityServices_var associativity;
        if (SUCCEEDED(CreateQORIRGEAssociativityServices(associativity.Out())) && associativity)
          associativity->Operation18(first);
      }
    }
  }

  // The flag is set before the query, so a set without the update interface is not asked again at
  // later builds.
  if (Connected == 0) {
    Connected = 1;
    if (QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(set)) update->Connect(nullptr);
  }

  QORIZEKSetVisuManagement_var visuManagement = QORQuery<QORIZEKSetVisuManagement>(set);
  if (!visuManagement) {
    AssertNullHandler(311);
    bag->Destroy();
    return nullptr;
  }
  int state = 0;
  visuManagement->GetVisuState(&state);
  // With a current editor, an inactive visu in state 0 gets an empty bag and skips the sub-nodes,
  // the related surfaces and the final Connect. Without a current editor the build goes on.
  if (!visuManagement->IsVisuActive() && state == 0 && QORFrmEditor::GetCurrentEditor()) {
    BuiltState = 0;
    return bag;
  }
  BuiltState = visuManagement->IsSecondVisuMode() ? 2 : 1;

  if (QORITPSSubNodeManager_var manager = QORQuery<QORITPSSubNodeManager>(set)) {
    QORITPSList* subNodes = nullptr;
    if (SUCCEEDED(manager->GetSubNodes(&subNodes)) && subNodes) {
      int count = 0;
      subNodes->Count(&count);
      // Children go in from the last sub-node to the first: three sub-nodes are added as 2, 1, 0.
      // An item that cannot be read is left out and the others still go in.
      for (int index = count - 1; index >= 0; --index) {
        QORBaseUnknown_var node;
        if (FAILED(subNodes->Item(index, node.Out()))) continue;
        QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(node.get());
        // The sub-node's current representation: nothing is built for it here.
        if (QORRep* rep = visu ? visu->GiveRep() : nullptr) bag->AddChild(rep);
      }
      subNodes->Release();
    }
  }

  // The surfaces get a bag of their own, so that the related graphic properties are applied to
  // them and not to the annotations beside them. When their list cannot be read, this bag is added
  // empty.
  if (IsRelatedSurfaceOn() && QORQuery<QORITPSSet>(set)) {
    if (QOR3DBagRep* related = QOR3DBagRep::CreateRep()) {
      QORIZEKSet_var zekSet = QORQuery<QORIZEKSet>(set);
      QORIUnknownList* surfaces = nullptr;
      if (zekSet && SUCCEEDED(zekSet->GetTTRSList(&surfaces)) && surfaces) {
        FillRelatedSurfaceBag(surfaces, related);
        surfaces->Release();
      }
      ApplyRelatedGraphicProperties(related, nullptr);
      bag->AddChild(related);
    }
  }

  if (QORIZEKSet_var zekSet = QORQuery<QORIZEKSet>(set)) zekSet->Connect();
  return bag;
}

// A QORTPSModify is judged here by the state alone: a bag built in state 1 gets 0 once the set is
// in its second mode. Other notifications go to the base class, except in the replay mode of undo
// and redo, where the answer is 1.
int QORE3DGeoVisuSet::ModifyRep(QORNotification* iNotification) {
  if (!dynamic_cast<QORTPSModify*>(iNotification)) {
    if (QOROmbUndoRedoObserverServices::GetUndoRedoManagerMode() == kUndoRedoReplay) return 1;
    return QOR3DGeoVisuSetAdapt::ModifyRep(iNotification);
  }
  QORIZEKSetVisuManagement_var visuManagement = QORQuery<QORIZEKSetVisuManagement>(GetImpl());
  if (!visuManagement) {
    AssertNullHandler(177);
    return 0;
  }
  return CurrentState(visuManagement.get()) == BuiltState ? 1 : 0;
}

// The form of the path is told by the types of the elements below the set. A path that does not
// start with a sub-node fails; one that does, but needs no rewrite under the current switches,
// comes back as an unchanged copy.
HRESULT QORE3DGeoVisuSet::ConvertTreePath(const QORPathElement& iPath, QORPathElement** oPath) {
  if (!oPath) return E_FAIL;
  QORBaseUnknown* set = GetImpl();
  QORTPSInfraSwitches switches;
  if (!QORQuery<QORITPSNavigateExposedModel>(set)) switches = QORETPSVisuUpdateBase::ReadInfraSwitches();

  // The path received is constant, so the rewrite works on a clone, which is released again on
  // failure.
  QORPathElement* path = iPath.Clone();
  *oPath = path;
  if (!path) return E_FAIL;
  // The walk starts at the set: the elements read are those below it.
  path->FindElement(set);
  // Each read moves the walk one element down, so the four must stay in this order and come before
  // the removals below.
  QORBaseUnknown_var e1(path->NextChildElement());
  QORBaseUnknown_var e2(path->NextChildElement());
  QORBaseUnknown_var e3(path->NextChildElement());
  QORBaseUnknown_var e4(path->NextChildElement());
  HRESULT result = S_OK;
  if (!QORQuery<QORITPSSubNode>(e1.get())) {
    result = E_FAIL;
  } else if (QORQuery<QORITPS>(e2.get())) {
    // Short form (sub-node, annotation): shown under the views.
    if (switches.viewSubNode && !switches.setSubNode) {
      // Failure is assumed until the last insertion has worked, so that a half-rewritten path is
      // not given out.
      result = E_FAIL;
      path->RemoveElement(e1.get());
      QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(e2.get());
      QORBaseUnknown_var view;
      if (drawable) drawable->GetView(view.Out());
      QORI3DGeoVisu_var viewVisu = QORQuery<QORI3DGeoVisu>(view.get());
      QORI3DGeoVisu_var annotationNode = NodeVisuOf(view.get(), e2.get());
      QORI3DGeoVisu_var viewNode = NodeVisuOf(set, view.get());
      // The ancestors are inserted from the annotation upwards, each above the one added just
      // before. The result reads set, view node, view, annotation node, annotation.
      if (viewVisu && annotationNode && viewNode && SUCCEEDED(path->AddFatherElement(annotationNode.get(), e2.get())) &&
          SUCCEEDED(path->AddFatherElement(viewVisu.get(), annotationNode.get())) &&
          SUCCEEDED(path->AddFatherElement(viewNode.get(), viewVisu.get())))
        result = S_OK;
    }
  } else if (QORQuery<QORITPSView>(e2.get()) && QORQuery<QORITPSSubNode>(e3.get()) && QORQuery<QORITPS>(e4.get())) {
    // Long form (sub-node, view, sub-node, annotation): shown under the set.
    if (switches.setSubNode) {
      // Three elements are replaced by one: the five-element path from the set to the annotation
      // becomes set, annotation node, annotation.
      result = E_FAIL;
      path->RemoveElement(e1.get());
      path->RemoveElement(e2.get());
      path->RemoveElement(e3.get());
      QORI3DGeoVisu_var annotationNode = NodeVisuOf(set, e4.get());
      if (annotationNode && SUCCEEDED(path->AddFatherElement(annotationNode.get(), e4.get()))) result = S_OK;
    }
  }
  if (FAILED(result)) {
    path->Release();
    *oPath = nullptr;
    return result;
  }
  // The reads above have moved the current position, so the path is set back to the set for the
  // caller.
  path->FindElement(set);
  return S_OK;
}

HRESULT QORE3DGeoVisuSet::BuildRepPath(const QORPathElement& iPath, QORRepPath& oRepPath) {
  QORPathElement* converted = nullptr;
  if (FAILED(ConvertTreePath(iPath, &converted)) || !converted)
    return QOR3DGeoVisuSetAdapt::BuildRepPath(iPath, oRepPath);
  // The result is kept in a variable because the converted path belongs to this call and must be
  // released before returning.
  const HRESULT result = QOR3DGeoVisuSetAdapt::BuildRepPath(*converted, oRepPath);
  converted->Release();
  return result;
}

HRESULT QORE3DGeoVisuSet::BuildHighlightLook(const QORPathElement& iPathElement, QORRepPath& ioRepPath) {
  QORPathElement* converted = nullptr;
  if (FAILED(ConvertTreePath(iPathElement, &converted)) || !converted)
    return QOR3DGeoVisuSetAdapt::BuildHighlightLook(iPathElement, ioRepPath);
  const HRESULT result = QOR3DGeoVisuSetAdapt::BuildHighlightLook(*converted, ioRepPath);
  converted->Release();
  return result;
}
