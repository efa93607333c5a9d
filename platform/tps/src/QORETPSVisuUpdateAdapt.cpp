#include "QORETPSVisuUpdateAdapt.h"

#include <new>

#include "QORI3DGeoVisu.h"
#include "QORIModelEvents.h"
#include "QORModify.h"
#include "QORPathElement.h"

namespace {
std::vector<QORVisuUpdateRequest>& Log() {
  static std::vector<QORVisuUpdateRequest> log;
  return log;
}

const void* IdentityOf(QORBaseUnknown* iObject) {
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iObject);
  return identity.get();
}
}  // namespace

QORETPSVisuUpdateAdapt::QORETPSVisuUpdateAdapt() = default;
QORETPSVisuUpdateAdapt::~QORETPSVisuUpdateAdapt() = default;

const std::vector<QORVisuUpdateRequest>& QORETPSVisuUpdateAdapt::Requests() { return Log(); }

std::vector<QORVisuUpdateRequest> QORETPSVisuUpdateAdapt::RequestsFor(QORBaseUnknown* iObject) {
  std::vector<QORVisuUpdateRequest> found;
  const void* identity = IdentityOf(iObject);
  for (const QORVisuUpdateRequest& request : Log())
    if (request.object == identity) found.push_back(request);
  return found;
}

int QORETPSVisuUpdateAdapt::Count(QORBaseUnknown* iObject, QORVisuUpdateRequest::Kind iKind) {
  int count = 0;
  const void* identity = IdentityOf(iObject);
  for (const QORVisuUpdateRequest& request : Log())
    if (request.object == identity && request.kind == iKind) ++count;
  return count;
}

namespace {
HRESULT& RedrawAnswer() {
  static HRESULT answer = S_OK;
  return answer;
}
}  // namespace

void QORETPSVisuUpdateAdapt::ClearRequests() {
  Log().clear();
  RedrawAnswer() = S_OK;
}

void QORETPSVisuUpdateAdapt::SetRedrawAnswer(HRESULT iAnswer) { RedrawAnswer() = iAnswer; }

void QORETPSVisuUpdateAdapt::ReleaseFathers(QORRawCollPV& ioFathers) {
  for (void* entry : ioFathers)
    if (entry) static_cast<QORBaseUnknown*>(entry)->Release();
  ioFathers.RemoveAll();
}

void QORETPSVisuUpdateAdapt::DeletePaths(QORRawCollPV* iPaths) {
  if (!iPaths) return;
  for (void* entry : *iPaths)
    if (entry) static_cast<QORPathElement*>(entry)->Release();
  delete iPaths;
}

QORVisuUpdateRequest& QORETPSVisuUpdateAdapt::Note(QORVisuUpdateRequest::Kind iKind, int iMode) {
  QORBaseUnknown* object = GetImpl();
  QORVisuUpdateRequest request;
  request.kind = iKind;
  request.object = IdentityOf(object);
  request.lateType = object ? object->IsA() : "";
  request.mode = iMode;
  Log().push_back(std::move(request));
  return Log().back();
}

void QORETPSVisuUpdateAdapt::Tell(QORVisuUpdateRequest& ioRequest, QORRawCollPV& ioFathers) {
  for (void* entry : ioFathers) {
    QORBaseUnknown* father = static_cast<QORBaseUnknown*>(entry);
    if (!father) continue;
    ioRequest.fathers.push_back(IdentityOf(father));
    ioRequest.fatherTypes.emplace_back(father->IsA());
  }
  ReleaseFathers(ioFathers);
}

bool QORETPSVisuUpdateAdapt::Rebuild(bool iForce) {
  QORVar<QORI3DGeoVisu> visu = QORQuery<QORI3DGeoVisu>(GetImpl());
  if (!visu) return false;
  if (iForce) visu->SetRepNotUpToDate();
  return visu->GetRep() != nullptr;
}

HRESULT QORETPSVisuUpdateAdapt::CreateVisu(unsigned char iMode, QORBaseUnknown*) {
  QORRawCollPV fathers;
  RetrieveFathersForVisu(fathers);
  const bool rebuilt = Rebuild(false);
  QORVisuUpdateRequest& request = Note(QORVisuUpdateRequest::Create, iMode);
  Tell(request, fathers);
  request.rebuilt = rebuilt;
  QORVar<QORIModelEvents> events = QORQuery<QORIModelEvents>(GetImpl());
  if (events) {
    // The related features' creations may log requests of their own.
    const std::size_t index = Log().size() - 1;
    const HRESULT related = CreateVisuOfRelatedFeatures(events.get());
    Log()[index].relatedResult = related;
  }
  return S_OK;
}

HRESULT QORETPSVisuUpdateAdapt::ModifyVisu() {
  QORRawCollPV fathers;
  RetrieveFathersForVisu(fathers);
  const bool rebuilt = Rebuild(true);
  QORVisuUpdateRequest& request = Note(QORVisuUpdateRequest::Modify, 0);
  Tell(request, fathers);
  request.rebuilt = rebuilt;
  QORVar<QORIModelEvents> events = QORQuery<QORIModelEvents>(GetImpl());
  if (events) {
    ModifyVisuOfRelatedFeatures(events.get());
    QORModify* modify = new (std::nothrow) QORModify(GetImpl(), IID_QORBaseUnknown, 1);
    if (modify) {
      events->Dispatch(*modify);
      modify->Release();
    }
  }
  return S_OK;
}

HRESULT QORETPSVisuUpdateAdapt::ModifyVisuShowNoShow(QORShowAttribut iShow) {
  QORRawCollPV fathers;
  RetrieveFathersForVisu(fathers);
  const bool rebuilt = Rebuild(true);
  QORVisuUpdateRequest& request = Note(QORVisuUpdateRequest::ShowNoShow, static_cast<int>(iShow));
  Tell(request, fathers);
  request.rebuilt = rebuilt;
  return S_OK;
}

HRESULT QORETPSVisuUpdateAdapt::DeleteVisu(unsigned char iMode) {
  Note(QORVisuUpdateRequest::Delete, iMode);
  QORVar<QORI3DGeoVisu> visu = QORQuery<QORI3DGeoVisu>(GetImpl());
  if (visu) visu->UnreferenceRep();
  return S_OK;
}

HRESULT QORETPSVisuUpdateAdapt::Connect(QORBaseUnknown* iObject) {
  Note(QORVisuUpdateRequest::Connect, iObject ? 1 : 0);
  QORVar<QORIModelEvents> events = QORQuery<QORIModelEvents>(GetImpl());
  if (!events) return E_FAIL;
  if (iObject) {
    events->DeconnectFrom(iObject);
    events->ConnectTo(iObject);
  }
  return S_OK;
}

HRESULT QORETPSVisuUpdateAdapt::Deconnect(QORBaseUnknown* iObject) {
  Note(QORVisuUpdateRequest::Deconnect, iObject ? 1 : 0);
  QORVar<QORIModelEvents> events = QORQuery<QORIModelEvents>(GetImpl());
  if (!events) return E_FAIL;
  if (iObject) events->DeconnectFrom(iObject);
  return S_OK;
}

HRESULT QORETPSVisuUpdateAdapt::GetDispatcher(QORIModelEvents** oDispatcher) {
  if (!oDispatcher) return E_POINTER;
  *oDispatcher = QORQuery<QORIModelEvents>(GetImpl()).Detach();
  return *oDispatcher ? S_OK : E_FAIL;
}

HRESULT QORETPSVisuUpdateAdapt::CreateVisu2D(unsigned char iMode, QORBaseUnknown*) {
  Note(QORVisuUpdateRequest::Create2D, iMode);
  return S_OK;
}

HRESULT QORETPSVisuUpdateAdapt::ModifyVisu2D() {
  Note(QORVisuUpdateRequest::Modify2D, 0);
  return S_OK;
}

HRESULT QORETPSVisuUpdateAdapt::DeleteVisu2D() {
  Note(QORVisuUpdateRequest::Delete2D, 0);
  return S_OK;
}

HRESULT QORETPSVisuUpdateAdapt::CreateNode() {
  QORRawCollPV fathers;
  RetrieveFathersForGraph(fathers);
  Tell(Note(QORVisuUpdateRequest::CreateNode, 0), fathers);
  return S_OK;
}

HRESULT QORETPSVisuUpdateAdapt::RedrawNode(unsigned char iMode) {
  QORRawCollPV fathers;
  RetrieveFathersForGraph(fathers);
  SpecialFathersForGraphUpdate(fathers);
  Tell(Note(QORVisuUpdateRequest::RedrawNode, iMode), fathers);
  return RedrawAnswer();
}

HRESULT QORETPSVisuUpdateAdapt::DeleteNode() {
  Note(QORVisuUpdateRequest::DeleteNode, 0);
  return S_OK;
}

HRESULT QORETPSVisuUpdateAdapt::GetGraphFather(QORBaseUnknown** oFather) {
  if (!oFather) return E_POINTER;
  *oFather = nullptr;
  QORRawCollPV fathers;
  RetrieveFathersForGraph(fathers);
  if (fathers.Size() > 0 && fathers[1]) {
    *oFather = static_cast<QORBaseUnknown*>(fathers[1]);
    (*oFather)->AddRef();
  }
  ReleaseFathers(fathers);
  return *oFather ? S_OK : E_FAIL;
}

HRESULT QORETPSVisuUpdateAdapt::GetAllPaths(QORRawCollPV** oPaths) {
  if (!oPaths) return E_FAIL;
  *oPaths = nullptr;
  QORRawCollPV fathers;
  RetrieveFathersForGraph(fathers);
  QORRawCollPV* paths = new (std::nothrow) QORRawCollPV();
  if (!paths) {
    ReleaseFathers(fathers);
    return E_OUTOFMEMORY;
  }
  for (void* entry : fathers) {
    QORPathElement* path = new (std::nothrow) QORPathElement(GetImpl());
    if (!path) continue;
    path->AddFatherElement(static_cast<QORBaseUnknown*>(entry), nullptr);
    paths->Append(path);
  }
  ReleaseFathers(fathers);
  if (paths->Size() == 0) {
    delete paths;
    return E_FAIL;
  }
  *oPaths = paths;
  return S_OK;
}

HRESULT QORETPSVisuUpdateAdapt::RetrieveFathersForVisu(QORRawCollPV& oFathers) { return RetrieveFathers(oFathers); }

HRESULT QORETPSVisuUpdateAdapt::RetrieveFathersForGraph(QORRawCollPV& oFathers) { return RetrieveFathers(oFathers); }

HRESULT QORETPSVisuUpdateAdapt::RetrieveChildrensForVisuAndGraph(QORRawCollPV&) { return S_OK; }

HRESULT QORETPSVisuUpdateAdapt::ModifyVisuOfRelatedFeatures(QORIModelEvents*) { return S_OK; }

HRESULT QORETPSVisuUpdateAdapt::CreateVisuOfRelatedFeatures(QORIModelEvents*) { return S_OK; }

HRESULT QORETPSVisuUpdateAdapt::SpecialFathersForGraphUpdate(QORRawCollPV&) { return S_OK; }
