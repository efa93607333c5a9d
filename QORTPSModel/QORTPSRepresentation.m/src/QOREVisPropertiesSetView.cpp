/*
 * Serves the visual properties of tree objects and turns a write on a sub-node into an undo step.
 * SetPropertiesAtt writes first and then calls RecordSubNodeStep, which walks from the object to
 * its sub-node manager, the first item there and that item's container. The walk ends silently at
 * the first gap, so recording is optional and cannot change the result of the write. The geometry
 * type comes from the fixed table of QOREVisPropertiesTPS.
 */
#include "QOREVisPropertiesSetView.h"

#include "QOREVisPropertiesTPS.h"
#include "QORISpecObject.h"
#include "QORITPSSubNode.h"
#include "QORIUnknownList.h"
#include "QORZEKUndoRedoSubNodeMemento.h"
#include "QORZEKUndoRedoSubNodeMementoFactory.h"
#include "VisPropertiesSlides.h"

QOR_DEFINE_CLASS(QOREVisPropertiesSetView, QORDataExtension, QORIVisProperties::MetaObject(), QORTracked, "QORTPSSet",
                 "QORTPSResultSet", "QORTPSSubNode", "QORTPSView", "QORTPSExtractionView", "QORTPSReferenceFrame")
QOR_DEFINE_BOA(QORIVisProperties, QOREVisPropertiesSetView)

QOREVisPropertiesSetView::QOREVisPropertiesSetView() = default;
QOREVisPropertiesSetView::~QOREVisPropertiesSetView() = default;

HRESULT QOREVisPropertiesSetView::GetPropertiesAtt(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType,
                                                   int iGeomType, unsigned iSubType, int iFlag) {
  return ReadSlidesThenAdapter(this, oValues, iPropertyType, iGeomType, iSubType, iFlag);
}

HRESULT QOREVisPropertiesSetView::SetPropertiesAtt(const QORVisPropertiesValues& iValues,
                                                   QORVisPropertyType iPropertyType, int iGeomType, unsigned iSubType,
                                                   int iFlag) {
  const HRESULT result = WriteSlidesThenAdapter(this, iValues, iPropertyType, iGeomType, iSubType, iFlag);
  // Values set while a memento is being applied must not be recorded, or playing back a step would
  // add a new one.
  if (!QORZEKUndoRedoSubNodeMemento::IsApplying()) RecordSubNodeStep(iValues, iPropertyType);
  return result;
}

void QOREVisPropertiesSetView::RecordSubNodeStep(const QORVisPropertiesValues& iValues,
                                                 QORVisPropertyType iPropertyType) {
  QORITPSSubNode_var subNode = QORQuery<QORITPSSubNode>(GetImpl());
  if (!subNode) return;
  QORIUnknownList* raw = nullptr;
  if (FAILED(subNode->GetSubNodeManager(&raw)) || !raw) return;
  // The list arrives as a raw pointer; adopting it lets each early return below release it.
  QORVar<QORIUnknownList> manager = QORVar<QORIUnknownList>::Adopt(raw);
  unsigned count = 0;
  // An empty sub-node has no first item to lead to a container, so it records no step.
  if (FAILED(manager->Count(&count)) || count == 0) return;
  QORBaseUnknown_var first;
  if (FAILED(manager->Item(0, first.Out())) || !first) return;
  QORISpecObject_var spec = QORQuery<QORISpecObject>(first);
  if (!spec) return;
  QORBaseUnknown_var container;
  if (FAILED(spec->GetContainer(container.Out())) || !container) return;
  // Writes of other properties get here as well: a colour write records the show value carried by
  // iValues, with false as the last argument.
  QORZEKUndoRedoSubNodeMementoFactory::Record(subNode.get(), iValues.GetShowAttr() != 0, container.get(),
                                              iPropertyType == QORVPShow);
}

HRESULT QOREVisPropertiesSetView::GetSubTypeFromPath(QORPathElement&, QORVisPropertyType iPropertyType, int& oGeomType,
                                                     unsigned& oSubType) {
  // The path plays no part: the type depends on the property alone.
  return QOREVisPropertiesTPS::FixedGeomType(iPropertyType, oGeomType, oSubType);
}

HRESULT QOREVisPropertiesSetView::IsGeomTypeDefined(int& iGeomType) {
  return iGeomType == QORVPGlobalType || iGeomType == QORVPLine ? S_OK : E_FAIL;
}

HRESULT QOREVisPropertiesSetView::IsPropertyDefined(int iGeomType, QORVisPropertyType iPropertyType) {
  // Both conditions must hold: show on the line type is defined, colour on the line type is not.
  return iPropertyType == QORVPShow && (iGeomType == QORVPGlobalType || iGeomType == QORVPLine) ? S_OK : E_FAIL;
}
