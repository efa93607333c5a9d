/*
 * Adapts the annotation visu to dimensions, mainly by turning a pick into a path of what was
 * picked. DecodeGraphic puts the dimension on the path first, then at most one child for the
 * picked part, and last lets the visualization manager go on from there. The kind of child depends
 * on whether the object answers QORIAnnDimension.
 */
#include "QORETPSDimension3DGeoVisu.h"

#include <new>

#include "QOR2DAnnotationRep.h"
#include "QORAnnDimDecodeGraphic.h"
#include "QORAssertion.h"
#include "QORDftKindInterfaces.h"
#include "QORDrwAnndDecodeLeaf.h"
#include "QORI3DGeoVisu.h"
#include "QORSysDynamicCast.h"
#include "QORVisManager.h"

namespace {
constexpr const char* kSourceFile = "QORTPSModel\\QORTPSVisu3D.m\\src\\QORETPSDimension3DGeoVisu";
}

QOR_DEFINE_CLASS(QORETPSDimension3DGeoVisu, QORDataExtension, QORBaseUnknown::MetaObject(), QORUntracked,
                 "QORTPSDimension", "QORTPSNonSemanticDimension")
QOR_DEFINE_TIE(QORI3DGeoVisu, QORETPSDimension3DGeoVisu, QORTieReuse)

int QORETPSDimension3DGeoVisu::ModifyRep(QORNotification* iNotification) {
  QORE3DGeoVisuTPSAdapt::ModifyRep(iNotification);
  return 0;
}

HRESULT QORETPSDimension3DGeoVisu::BuildHighlightLook(const QORPathElement& iPathElement, QORRepPath& ioRepPath) {
  // The qualified call goes straight to QORExtIVisu and passes over QORE3DGeoVisuTPSAdapt, the
  // direct base.
  return QORExtIVisu::BuildHighlightLook(iPathElement, ioRepPath);
}

HRESULT QORETPSDimension3DGeoVisu::DecodeGraphic(QORPickPath& iPickPath, QORPathElement& oPathElement) {
  QORBaseUnknown* object = GetImpl();
  oPathElement.AddChild(object);
  if (!QORQuery<QORIAnnDimension>(object)) {
    // The sub-element's identifier, from the primitives of the dimension's
    // 2D annotation rep (representation, main part, 2D bag, annotation rep).
    const int subElement = iPickPath.GetCurrentSubElement();
    QORRep* rep = GetChildRepAt(GetChildRepAt(GetChildRepAt(GiveRep(), 0), 0), 0);
    // A rep of another type adds no leaf; the path then keeps the dimension alone and the manager
    // still gets its turn.
    if (auto* annotationRep = QORSysDynamicCast<QOR2DAnnotationRep>(rep)) {
      const int identifier = annotationRep->GetIdentifierFromGPIndex(subElement);
      auto* leaf = new (std::nothrow) QORDrwAnndDecodeLeaf(identifier);
      if (!leaf) {
        QORAssertionReport(QORAssertKindPointer, "decode leaf", kSourceFile, __LINE__);
        return E_UNEXPECTED;
      }
      oPathElement.AddChild(leaf);
      leaf->Release();
    }
  } else if (QORAnnDimDecodeGraphic* decoder = QORAnnDimDecodeGraphic::Create(QORPickPath(iPickPath))) {
    // The decoder was created on a copy of the pick path, so the manager below receives iPickPath
    // itself.
    oPathElement.AddChild(decoder);
    decoder->Release();
  }
  if (QORVisManager* manager = QORVisManager::GetVisManager())
    manager->DecodeNextGraphicElement(iPickPath, oPathElement);
  return S_OK;
}
