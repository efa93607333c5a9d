#include "QORTPSWQZOperatorsToolBox.h"

#include <vector>

#include "QORFace.h"
#include "QORIRGE.h"
#include "QORITTRS.h"

namespace {

int& Calls() {
  static int calls = 0;
  return calls;
}

void AddFace(QORBaseUnknown* iElement, std::vector<QORGeomShape>& ioFaces) {
  QORIRGE_var element = QORQuery<QORIRGE>(iElement);
  QORBaseUnknown* geometry = nullptr;
  if (!element || FAILED(element->GetGeometry(&geometry)) || !geometry) return;
  if (auto* face = dynamic_cast<QORFace*>(geometry)) {
    QORGeomShape shape = face->GetOrBuildShape();
    if (!shape.IsNull()) ioFaces.push_back(shape);
  }
  geometry->Release();
}

void AddFaces(QORITTRS* iTTRS, std::vector<QORGeomShape>& ioFaces, int iDepth) {
  QORListValQORBaseUnknown_var components;
  if (iDepth > 16 || FAILED(iTTRS->GetComponents(&components))) return;
  for (int position = 1; position <= components.Size(); ++position) {
    if (QORITTRS_var inner = QORQuery<QORITTRS>(components[position].get()))
      AddFaces(inner.get(), ioFaces, iDepth + 1);
    else
      AddFace(components[position].get(), ioFaces);
  }
}

}  // namespace

HRESULT QORTPSWQZOperatorsToolBox::CreateBodyFromTTRSorRGE(QORGeoFactory_var iFactory, QORBaseUnknown_var iElement,
                                                           QORBody_var& oBody) {
  ++Calls();
  oBody = nullptr;
  if (!iFactory || !iElement) return E_INVALIDARG;
  std::vector<QORGeomShape> faces;
  if (QORITTRS_var ttrs = QORQuery<QORITTRS>(iElement.get()))
    AddFaces(ttrs.get(), faces, 0);
  else
    AddFace(iElement.get(), faces);
  if (faces.empty()) return E_FAIL;
  QORBody* body = iFactory->CreateBody(QORGeomShape::MakeCompound(faces));
  if (!body) return E_FAIL;
  oBody = QORBody_var::Adopt(body);
  return S_OK;
}

int QORTPSWQZOperatorsToolBox::CallCount() { return Calls(); }
void QORTPSWQZOperatorsToolBox::ResetCalls() { Calls() = 0; }
