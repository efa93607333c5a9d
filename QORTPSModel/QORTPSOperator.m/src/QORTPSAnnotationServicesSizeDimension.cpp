// Annotation services: the end codes of the dimension lines an annotation's
// leaders reach, kept in step with the annotation.
#include "QORComponentFactory.h"
#include "QORDrwDimValueInterfaces.h"
#include "QORIDftGDT.h"
#include "QORIDrwDatumFeature.h"
#include "QORIDrwDimDimension.h"
#include "QORIDrwEltWithLeader.h"
#include "QORIDrwLeader.h"
#include "QORIDrwProperties.h"
#include "QORITPS.h"
#include "QORITPSAssociativeVisu.h"
#include "QORITPSDatumSimple.h"
#include "QORITPSLeaderServices.h"
#include "QORITPSSemanticValidity.h"
#include "QORIZEKAssociativeGroup.h"
#include "QORTPSAnnotationServices.h"
#include "QORTPSTypeInterfaces.h"

namespace {

bool IsOrientedDimension(QORBaseUnknown* iElement) {
  QORITPSSemanticValidity_var validity = QORQuery<QORITPSSemanticValidity>(iElement);
  QORIID type{};
  if (!validity || FAILED(validity->GetSemanticType(&type))) return false;
  return type == IID_QORITPSOrientedLinearDimension || type == IID_QORITPSOrientedAngularDimension;
}

// The end codes of the dimension line of E that a leader of X reaches at q.
// An element without a dimension line has nothing to update.
bool UpdateDimensionLine(QORBaseUnknown* iElement, QORBaseUnknown* iAnnotation, const double* iPoint,
                         DrwLinkB* iLink, unsigned char iFlag) {
  QORIDrwDimDimension_var dimension = QORQuery<QORIDrwDimDimension>(iElement);
  if (!dimension) return false;
  QORIDrwDimLine_var line = dimension->Operation19();
  if (!line) return false;
  QORMathPoint2D p0, p1, p2;
  line->GetEndPoints(&p0, &p1, &p2);
  int e1 = 0, e2 = 0;
  line->GetEndCodes(&e1, &e2);
  int mode = line->GetEndMode();
  if (mode == 0) {
    mode = 1;
    line->SetEndMode(1);
  }
  const bool gdt = static_cast<bool>(QORQuery<QORIDftGDT>(iAnnotation));
  if (!iFlag) {
    const int v = e2 != 0 ? e2 : e1;
    line->SetEndCodes(v, v);
  } else if (p1.GetX() == iPoint[0] && p1.GetY() == iPoint[1]) {
    if (e2 == 0)
      line->SetEndCodes(e1, mode == 1 ? e1 : 0);
    else
      line->SetEndCodes(e2, mode == 1 || gdt ? e2 : 0);
  } else if (e1 == 0) {
    line->SetEndCodes(mode == 1 ? e2 : 0, e2);
  } else if (mode == 1 || gdt) {
    line->SetEndCodes(e1, e1);
  } else if (iLink->GetLinkState() == 0) {
    line->SetEndCodes(0, e1);
  }
  return true;
}

}  // namespace

// A leader reaches the dimension line with its second end (its last point,
// where its second link attaches). A leader that reaches an oriented linear
// or angular dimension is left alone; the leaders after it are still updated.
HRESULT QORTPSAnnotationServices::UpdateDraftingProperties(QORBaseUnknown* iObject, unsigned char iFlag) {
  if (!iObject) return E_FAIL;
  HRESULT result = E_FAIL;
  QORITPS_var annotation;
  if (QORQuery<QORIDrwDimDimension>(iObject)) {
    if (QORIZEKAssociativeGroup_var group = QORQuery<QORIZEKAssociativeGroup>(iObject)) {
      QORListValQORBaseUnknown_var members;
      group->GetMembers(members);
      if (members.Size() >= 2) annotation = QORQuery<QORITPS>(members[2].get());
    }
  } else {
    annotation = QORQuery<QORITPS>(iObject);
  }
  if (!annotation) return E_FAIL;

  if (QORQuery<QORIDrwEltWithLeader>(annotation.get())) {
    QORITPSLeaderServices_var service;
    QORListValQORBaseUnknown_var leaders;
    if (SUCCEEDED(QORTPSInstantiateComponent(28, IID_QORITPSLeaderServices, service.OutPointer())) && service)
      service->ListLeaders(annotation.get(), leaders);
    const bool datumFeature = static_cast<bool>(QORQuery<QORIDrwDatumFeature>(annotation.get()));
    for (const QORBaseUnknown_var& entry : leaders) {
      QORIDrwLeader_var leader = QORQuery<QORIDrwLeader>(entry.get());
      if (!leader) continue;
      DrwLinkB* second = nullptr;
      if (FAILED(leader->GetSecondLink(&second)) || !second) continue;
      QORVar<DrwLinkB> link = QORVar<DrwLinkB>::Adopt(second);
      QORBaseUnknown_var element;
      if (FAILED(link->GetElement(element)) || !element) continue;
      const bool isDimension = static_cast<bool>(QORQuery<QORIDrwDimDimension>(element.get()));
      if (isDimension && IsOrientedDimension(element.get())) {
        result = S_OK;
        continue;
      }
      if (!isDimension && !datumFeature) continue;
      double end[2] = {0.0, 0.0};
      leader->GetPoint(end, leader->GetPointCount());
      if (UpdateDimensionLine(element.get(), annotation.get(), end, link.get(), iFlag)) result = S_OK;
    }
  }

  if ((QORQuery<QORITPSDatumSimple>(annotation.get()) || QORQuery<QORITPSNonSemanticDatum>(annotation.get())) &&
      QORQuery<QORITPSAssociativeVisu>(annotation.get())) {
    QORITPSAssociativeVisu_var associative = QORQuery<QORITPSAssociativeVisu>(annotation.get());
    QORBaseUnknown* associated = nullptr;
    associative->GetAssociation(&associated);
    QORBaseUnknown_var held = QORBaseUnknown_var::Adopt(associated);
    if (held && (QORQuery<QORITPSNonSemanticDimension>(held.get()) || QORQuery<QORITPSDimension>(held.get()))) {
      if (QORIDrwProperties_var properties = QORQuery<QORIDrwProperties>(held.get())) {
        int zero = 0;
        properties->Refresh(zero);
      }
    }
  }
  return result;
}
