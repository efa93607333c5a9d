/*
 * Gathers what an operator needs to place a dimension and guards its results. State keeps the
 * inputs and clears its result bits whenever one is set, so the getters fail until the operator
 * has computed again and raised the matching bit. The free functions keep no state: they read
 * planes, the surface set with its leaf elements, and the types straight from the dimension.
 */
#include "DimensionPlaneSteps.h"

#include "QORISpecAttrAccess.h"
#include "QORITPSDimensionPattern.h"
#include "QORITTRSCanonicityRespec.h"
#include "QORITTRSList.h"
#include "QORIZEKDrawable.h"
#include "QORIZEKView.h"
#include "QORTPSAttrModelCste.h"

namespace DimensionPlaneSteps {

State::~State() {
  if (dimension) dimension->Release();
}

HRESULT State::SetDimension(QORITPS* iDimension) {
  if (!iDimension) return E_FAIL;
  bits = 0;
  // The new reference is taken before the old one is dropped, so setting the same dimension again
  // cannot destroy it in between.
  iDimension->AddRef();
  if (dimension) dimension->Release();
  dimension = iDimension;
  return S_OK;
}

HRESULT State::SetPlane(const QORMathPlane* iPlane) {
  if (!iPlane) return E_FAIL;
  bits = 0;
  planeA = *iPlane;
  planeSet = 1;
  return S_OK;
}

HRESULT State::GetFlag(unsigned char* oFlag) const {
  if (!oFlag || !(bits & FlagComputed)) return E_FAIL;
  *oFlag = flag;
  return S_OK;
}

HRESULT State::GetPlane(QORMathPlane* oPlane) const {
  if (!oPlane || !(bits & PlaneFound)) return E_FAIL;
  *oPlane = planeA;
  return S_OK;
}

// The offset is signed. With A's origin at (0,0,5), B's at (0,0,2) and B's normal (0,0,1) it is 3;
// with the origins swapped it is -3.
HRESULT State::GetOffset(double* oOffset) const {
  if (!oOffset || !(bits & PlaneFound)) return E_FAIL;
  *oOffset = (planeA.GetOrigin() - planeB.GetOrigin()) * planeB.GetNormal();
  return S_OK;
}

bool AnnotationPlane(QORITPS* iDimension, QORMathPlane& oPlane) {
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(iDimension);
  if (!drawable) return false;
  double* block = nullptr;
  if (FAILED(drawable->GetPlane(&block)) || !block) {
    delete[] block;
    return false;
  }
  // The block holds nine numbers: the origin, then the first and the second direction. It is an
  // array owned by this function once returned.
  oPlane = QORMathPlane(QORMathPoint(block[0], block[1], block[2]), QORMathVector(block[3], block[4], block[5]),
                        QORMathVector(block[6], block[7], block[8]));
  delete[] block;
  return true;
}

void PreparePlanes(QORITPS* iDimension, bool iPlaneSet, QORMathPlane& ioA, QORMathPlane& ioB) {
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(iDimension);
  if (!drawable) return;
  QORBaseUnknown* found = nullptr;
  if (FAILED(drawable->GetView(&found)) || !found) {
    if (found) found->Release();
    if (!iPlaneSet) AnnotationPlane(iDimension, ioA);
    ioB = ioA;
    return;
  }
  QORBaseUnknown_var viewObject = QORBaseUnknown_var::Adopt(found);
  QORIZEKView_var view = QORQuery<QORIZEKView>(viewObject.get());
  if (!view) return;
  QORBaseUnknown* support = nullptr;
  if (FAILED(view->GetSupportElement(&support)) || !support) {
    if (support) support->Release();
    return;
  }
  // The support element only has to exist; it is not used further, so its reference is given back
  // at once.
  support->Release();
  QORMathPlane* plane = nullptr;
  if (FAILED(view->GetPlane(&plane)) || !plane) {
    delete plane;
    return;
  }
  ioB = *plane;
  delete plane;
  // A trial plane parallel to the view leaves B on the view, so GetOffset can measure a distance.
  // For normals (1,0,0) and (0,0,1), B becomes A and the offset is 0.
  if (!iPlaneSet)
    AnnotationPlane(iDimension, ioA);
  else if (!ioA.GetNormal().IsParallel(ioB.GetNormal()))
    ioB = ioA;
}

HRESULT GetTTRS(QORITPS* iDimension, QORITTRS_var& oTTRS) {
  oTTRS = nullptr;
  if (!iDimension) return E_FAIL;
  QORITTRS_var ttrs;
  // A pattern decides alone: if it gives no set, the dimension's own list is not tried.
  if (QORITPSDimensionPattern_var pattern = QORQuery<QORITPSDimensionPattern>(iDimension)) {
    QORBaseUnknown* found = nullptr;
    if (FAILED(pattern->GetTTRS(&found)) || !found) {
      if (found) found->Release();
      return E_FAIL;
    }
    QORBaseUnknown_var held = QORBaseUnknown_var::Adopt(found);
    ttrs = QORQuery<QORITTRS>(held.get());
  } else {
    QORITTRSList* list = nullptr;
    if (FAILED(iDimension->GetTTRS(&list)) || !list) return E_FAIL;
    QORITTRS* first = nullptr;
    const HRESULT item = list->Item(0, &first);
    list->Release();
    if (FAILED(item) || !first) {
      if (first) first->Release();
      return E_FAIL;
    }
    ttrs = QORITTRS_var::Adopt(first);
  }
  if (!ttrs) return E_FAIL;
  QORITTRSCanonicityRespec_var canonicity = QORQuery<QORITTRSCanonicityRespec>(ttrs.get());
  // Starting at -1 makes a call that succeeds without writing a type fail the test for 0.
  int type = -1;
  if (!canonicity || FAILED(canonicity->GetCanonicityType(&type)) || type != 0) return E_FAIL;
  oTTRS = ttrs;
  return S_OK;
}

// Recurses through composite sets. A composite of a simple set and a composite of two simple sets
// appends three elements. A simple set without components appends nothing and still succeeds.
HRESULT CollectLeafElements(QORITTRS* iTTRS, QORListValQORBaseUnknown_var& ioElements) {
  if (!iTTRS) return E_FAIL;
  int composite = 0;
  iTTRS->IsComposite(&composite);
  QORListValQORBaseUnknown_var components;
  const HRESULT listed = iTTRS->GetComponents(&components);
  if (!composite) {
    if (SUCCEEDED(listed) && components.Size() > 0) ioElements.Append(components[1]);
    return listed;
  }
  if (FAILED(listed)) return listed;
  // Stays E_FAIL when no component is a surface set. A failing member stops the walk, but elements
  // already appended remain in the caller's list.
  HRESULT result = E_FAIL;
  for (int position = 1; position <= components.Size(); ++position) {
    QORITTRS_var member = QORQuery<QORITTRS>(components[position].get());
    if (!member) continue;
    result = CollectLeafElements(member.get(), ioElements);
    if (FAILED(result)) break;
  }
  return result;
}

// The answer tells whether both keys were found, not whether the integers were read. Outputs that
// are not read keep the caller's values, so set them beforehand.
bool ReadTypes(QORITPS* iDimension, int& oMain, int& oSub) {
  QORISpecAttrAccess_var access = QORQuery<QORISpecAttrAccess>(iDimension);
  if (!access) return false;
  int mainKey = 0, subKey = 0;
  const bool hasMain = SUCCEEDED(access->GetAttrKey(TPSAttrModelCste_DimensionMainType, &mainKey));
  if (hasMain) access->GetIntegerByKey(mainKey, &oMain);
  const bool hasSub = SUCCEEDED(access->GetAttrKey(TPSAttrModelCste_DimensionSubType, &subKey));
  if (hasSub) access->GetIntegerByKey(subKey, &oSub);
  return hasMain && hasSub;
}

}  // namespace DimensionPlaneSteps
