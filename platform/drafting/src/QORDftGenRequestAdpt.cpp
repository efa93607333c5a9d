/*
 * Supplies base answers for a generation request adapter: apart from GetOpenDependencies, the
 * request, result, release and transform methods answer E_NOTIMPL and ignore their arguments.
 * GetOpenDependencies logs its call and answers a configurable result. The log and that result sit
 * in one static record shared by all adapter instances, which the static accessors at the end
 * read, set and reset.
 */
#include "QORDftGenRequestAdpt.h"

namespace {
// S_OK is the starting result, so an unconfigured GetOpenDependencies succeeds. ResetRecords goes
// back to the same value, and the two places have to agree.
struct AdapterRecord {
  QORStandInCalls calls;
  HRESULT openDependenciesResult = S_OK;
};
// Built on first use, so it is ready even when called while other statics are still being
// initialised. The language guards that first construction but not later reads and writes, so
// callers on several threads have to synchronise themselves.
AdapterRecord& Record() {
  static AdapterRecord record;
  return record;
}
}  // namespace

// E_NOTIMPL is a failure code, and the parameter is unnamed, so nothing can be written to it: the
// key string keeps what the caller had in it. The same holds for the methods below that answer
// E_NOTIMPL.
HRESULT QORDftGenRequestAdpt::GetKeyOfResponsibleApplication(QORUnicodeString&) { return E_NOTIMPL; }
HRESULT QORDftGenRequestAdpt::GetPublicOpenDependencies(QORIDftGenContext_var&, QORIDftGenRequestInfo_var&,
                                                        QORListValQORIPLMComponent_var&,
                                                        QORListValQORIPLMComponent_var&) {
  return E_NOTIMPL;
}
HRESULT QORDftGenRequestAdpt::GetPublicLoadDependencies(QORIDftGenContext_var&, QORIDftGenRequestInfo_var&,
                                                        QORIDftGenRequestFactory_var&,
                                                        QORListValQORIDftGenLoadDependency_var&) {
  return E_NOTIMPL;
}
HRESULT QORDftGenRequestAdpt::GetPublicGenRequest(QORIDftGenContext_var&, QORIDftGenRequestInfo_var&,
                                                  QORIDftGenRequestFactory_var&,
                                                  QORListValQORIDftGenRequestWithMatrix_var&) {
  return E_NOTIMPL;
}
HRESULT QORDftGenRequestAdpt::GetPublicResults(QORIDftGenContext_var&, QORIDftGenRequestInfo_var&,
                                               QORIDftGenRequestFactory_var&, QORListValQORIDftGenResult_var&) {
  return E_NOTIMPL;
}
HRESULT QORDftGenRequestAdpt::GetPublicHybridResults(QORIDftGenContext_var&, QORIDftGenRequestInfo_var&,
                                                     QORIDftGenRequestFactory_var&,
                                                     QORListValQORIDftGenHybridResult_var&) {
  return E_NOTIMPL;
}
HRESULT QORDftGenRequestAdpt::GetPublicLightResults(QORIDftGenContext_var&, QORIDftGenRequestInfo_var&,
                                                    QORIDftGenRequestFactory_var&,
                                                    QORListValQORIDftGenLightResult_var&) {
  return E_NOTIMPL;
}
HRESULT QORDftGenRequestAdpt::GetPublicTemporaryGeometry(QORIDftGenContext_var&, QORIDftGenRequestInfo_var&,
                                                         QORIDftGenRequestFactory_var&,
                                                         QORListValQORIDftGenResult_var&) {
  return E_NOTIMPL;
}
HRESULT QORDftGenRequestAdpt::GetPublicHybridTemporaryGeometry(QORIDftGenContext_var&, QORIDftGenRequestInfo_var&,
                                                               QORIDftGenRequestFactory_var&,
                                                               QORListValQORIDftGenHybridResult_var&) {
  return E_NOTIMPL;
}
// The matching getters create no geometry, so there is nothing to free and no count to keep.
HRESULT QORDftGenRequestAdpt::ReleasePublicTemporaryGeometry() { return E_NOTIMPL; }
HRESULT QORDftGenRequestAdpt::ReleasePublicHybridTemporaryGeometry() { return E_NOTIMPL; }
HRESULT QORDftGenRequestAdpt::GetPublicSymbolicRepresentations(
    QORIDftGenContext_var&, QORIDftGenRequestInfo_var&, QORIDftGenRequestFactory_var&,
    QORListValQORIDftGenSymbolicRepresentationSpecification_var&) {
  return E_NOTIMPL;
}

// The array pointer and the count are both left as they came in. A caller that reads them without
// testing the result sees its own initial values.
HRESULT QORDftGenRequestAdpt::GetGenRequests(const QORDftGenContext*, QORDftGenRequestWithMatrix**, int*) {
  return E_NOTIMPL;
}
HRESULT QORDftGenRequestAdpt::GetResults(const QORDftGenContext*, QORDftGenResult**, int*) { return E_NOTIMPL; }
HRESULT QORDftGenRequestAdpt::GetLightResults(const QORDftGenContext*, QORDftGenLightResult**, int*) {
  return E_NOTIMPL;
}
HRESULT QORDftGenRequestAdpt::GetTmpGeometry(const QORDftGenContext*, QORDftGenResult**, int*, DftGenTmpGeomOption*,
                                             QORListPtrQORWQZJournals**) {
  return E_NOTIMPL;
}
HRESULT QORDftGenRequestAdpt::GetTemporaryGeometry(const QORDftGenContext*, QORDftGenResult**, int*) {
  return E_NOTIMPL;
}
HRESULT QORDftGenRequestAdpt::ReleaseTmpGeomety() { return E_NOTIMPL; }
HRESULT QORDftGenRequestAdpt::UpdateGeneratedView(const QORDftGenContext*, QORBaseUnknown*, QORBaseUnknown*,
                                                  QORIUnknownList**) {
  return E_NOTIMPL;
}
// The two component lists are unnamed and stay as passed, even when the answer is S_OK. With the
// default result, a caller that passed empty lists gets success and no dependencies.
HRESULT QORDftGenRequestAdpt::GetOpenDependencies(const QORDftGenContext* iContext, QORListPtrQORIPLMComponent&,
                                                  QORListPtrQORIPLMComponent&) {
  // The context is logged as a bare address. It serves for comparison with a known context; the
  // record does not keep the object alive, so the address must not be dereferenced later.
  Record().calls.Record("QORDftGenRequestAdpt", "GetOpenDependencies", static_cast<const void*>(iContext));
  return Record().openDependenciesResult;
}

HRESULT QORDftGenRequestAdpt::TransformGenRequests(QORDftGenRequestWithMatrix*, int, QORIDftGenRequestInfo_var&,
                                                   QORIDftGenRequestFactory_var&,
                                                   QORListValQORIDftGenRequestWithMatrix_var&) {
  return E_NOTIMPL;
}
// Two overloads share this name. This one takes a list of results and targets hybrid results; the
// next takes an array with its length and targets plain results, so the first argument settles
// which is called.
HRESULT QORDftGenRequestAdpt::TransformResults(QORListValQORIDftGenResult_var&, QORIDftGenRequestFactory_var&,
                                               QORListValQORIDftGenHybridResult_var&) {
  return E_NOTIMPL;
}
HRESULT QORDftGenRequestAdpt::TransformResults(QORDftGenResult*, int, QORIDftGenRequestInfo_var&,
                                               QORIDftGenRequestFactory_var&, QORListValQORIDftGenResult_var&) {
  return E_NOTIMPL;
}
HRESULT QORDftGenRequestAdpt::TransformLightResults(QORDftGenLightResult*, int, QORIDftGenRequestInfo_var&,
                                                    QORIDftGenRequestFactory_var&,
                                                    QORListValQORIDftGenLightResult_var&) {
  return E_NOTIMPL;
}
HRESULT QORDftGenRequestAdpt::TransformOpenDependencies(QORListPtrQORIPLMComponent&, QORListPtrQORIPLMComponent&,
                                                        QORIDftGenRequestInfo_var&, QORListValQORIPLMComponent_var&,
                                                        QORListValQORIPLMComponent_var&) {
  return E_NOTIMPL;
}
HRESULT QORDftGenRequestAdpt::TransformSymbolicRepresentations(
    QORIUnknownList*, QORIUnknownList*, QORDftGenContext*, QORIDftGenRequestFactory_var&,
    QORListValQORIDftGenSymbolicRepresentationSpecification_var&) {
  return E_NOTIMPL;
}

// The reference is to the shared log itself, so it also shows calls made after it was obtained,
// and ResetRecords empties it under the holder.
const QORStandInCalls& QORDftGenRequestAdpt::OwnOpenDependencyCalls() { return Record().calls; }
// The result stays in force for later GetOpenDependencies calls on any instance until it is set
// again or reset.
void QORDftGenRequestAdpt::SetOwnOpenDependenciesResult(HRESULT iResult) { Record().openDependenciesResult = iResult; }
void QORDftGenRequestAdpt::ResetRecords() {
  Record().calls.Clear();
  Record().openDependenciesResult = S_OK;
}
