// The drawing generator's adapter base of generation requests. A request
// derives it and overrides what it answers; everything else keeps the
// adapter's own answer. Its virtual operations, in slot order:
//    1-12  the public operations (QORIDftPublicGenRequest): E_NOTIMPL,
//          nothing written;
//   13     GetGenRequests          E_NOTIMPL
//   14     GetResults              E_NOTIMPL
//   15     GetLightResults         E_NOTIMPL
//   16     GetTmpGeometry          E_NOTIMPL
//   17     GetTemporaryGeometry    E_NOTIMPL
//   18     ReleaseTmpGeomety       E_NOTIMPL
//   19     UpdateGeneratedView     E_NOTIMPL
//   20     GetOpenDependencies     records the call (OwnOpenDependencyCalls)
//                                  and answers the configured result
//                                  (SetOwnOpenDependenciesResult, S_OK at start)
//   21-26  the transformations: E_NOTIMPL, nothing written.
// None of them writes an out-parameter. The record and the configured result
// are platform-wide (ResetRecords, part of QORResetPlatform).
#pragma once

#include "QORBaseUnknown.h"
#include "QORDftGenTypes.h"
#include "QORIUnknownList.h"
#include "QORStandInCalls.h"
#include "QORUnicodeString.h"

// Gives a generation request a full set of virtual operations, so a derived request overrides just
// those it supports and the generator can call the rest. Two protocols sit side by side: one
// passes handles and handle lists, the other a const context with record arrays and counts, and
// the Transform operations take the second form's data towards the first. The class has no data
// members; what it records and what it is configured to answer is static, hence shared by every
// request in the process. Because the operations are reached by slot, inserting or reordering a
// virtual shifts those after it and breaks callers built against the old order.
class QORDftGenRequestAdpt : public QORBaseUnknown {
 public:
  QORDftGenRequestAdpt() = default;
  ~QORDftGenRequestAdpt() override = default;

  virtual HRESULT GetKeyOfResponsibleApplication(QORUnicodeString& oKey);
  // The context, info and factory handle types are aliases of one type, QORBaseUnknown_var, so the
  // compiler accepts them in the wrong order; check argument order by eye here and in the
  // operations below. They are taken by non-const reference, so a caller needs named handles and
  // cannot pass temporaries.
  virtual HRESULT GetPublicOpenDependencies(QORIDftGenContext_var& iContext, QORIDftGenRequestInfo_var& iInfo,
                                            QORListValQORIPLMComponent_var& ioFirst,
                                            QORListValQORIPLMComponent_var& ioSecond);
  virtual HRESULT GetPublicLoadDependencies(QORIDftGenContext_var& iContext, QORIDftGenRequestInfo_var& iInfo,
                                            QORIDftGenRequestFactory_var& iFactory,
                                            QORListValQORIDftGenLoadDependency_var& oList);
  // This has the same parameter types as GetPublicLoadDependencies and GetPublicResults, since the
  // list types are aliases too. Code that fills the wrong kind of list therefore still compiles.
  virtual HRESULT GetPublicGenRequest(QORIDftGenContext_var& iContext, QORIDftGenRequestInfo_var& iInfo,
                                      QORIDftGenRequestFactory_var& iFactory,
                                      QORListValQORIDftGenRequestWithMatrix_var& oList);
  virtual HRESULT GetPublicResults(QORIDftGenContext_var& iContext, QORIDftGenRequestInfo_var& iInfo,
                                   QORIDftGenRequestFactory_var& iFactory, QORListValQORIDftGenResult_var& oList);
  virtual HRESULT GetPublicHybridResults(QORIDftGenContext_var& iContext, QORIDftGenRequestInfo_var& iInfo,
                                         QORIDftGenRequestFactory_var& iFactory,
                                         QORListValQORIDftGenHybridResult_var& oList);
  virtual HRESULT GetPublicLightResults(QORIDftGenContext_var& iContext, QORIDftGenRequestInfo_var& iInfo,
                                        QORIDftGenRequestFactory_var& iFactory,
                                        QORListValQORIDftGenLightResult_var& oList);
  virtual HRESULT GetPublicTemporaryGeometry(QORIDftGenContext_var& iContext, QORIDftGenRequestInfo_var& iInfo,
                                             QORIDftGenRequestFactory_var& iFactory,
                                             QORListValQORIDftGenResult_var& oList);
  virtual HRESULT GetPublicHybridTemporaryGeometry(QORIDftGenContext_var& iContext, QORIDftGenRequestInfo_var& iInfo,
                                                   QORIDftGenRequestFactory_var& iFactory,
                                                   QORListValQORIDftGenHybridResult_var& oList);
  virtual HRESULT ReleasePublicTemporaryGeometry();
  virtual HRESULT ReleasePublicHybridTemporaryGeometry();
  virtual HRESULT GetPublicSymbolicRepresentations(QORIDftGenContext_var& iContext, QORIDftGenRequestInfo_var& iInfo,
                                                   QORIDftGenRequestFactory_var& iFactory,
                                                   QORListValQORIDftGenSymbolicRepresentationSpecification_var& oList);

  // The array and its length come back separately. The adapter's E_NOTIMPL leaves both untouched,
  // so a caller sets the pointer to null and the count to 0 first and tests the result before
  // reading them. The record type is just forward-declared here; include its header before
  // indexing the array or freeing it with array delete, so that the element destructors release
  // their references.
  virtual HRESULT GetGenRequests(const QORDftGenContext* iContext, QORDftGenRequestWithMatrix** oRequests, int* oCount);
  virtual HRESULT GetResults(const QORDftGenContext* iContext, QORDftGenResult** oResults, int* oCount);
  virtual HRESULT GetLightResults(const QORDftGenContext* iContext, QORDftGenLightResult** oResults, int* oCount);
  // Distinct from GetTemporaryGeometry, which has no options or journals: overriding one leaves
  // the other answering E_NOTIMPL.
  virtual HRESULT GetTmpGeometry(const QORDftGenContext* iContext, QORDftGenResult** oResults, int* oCount,
                                 DftGenTmpGeomOption* iOption, QORListPtrQORWQZJournals** oJournals);
  virtual HRESULT GetTemporaryGeometry(const QORDftGenContext* iContext, QORDftGenResult** oResults, int* oCount);
  // An override must repeat this exact spelling; marking it override makes the compiler check
  // that.
  virtual HRESULT ReleaseTmpGeomety();
  // As nothing is written on E_NOTIMPL, the list pointer has to be null before the call if the
  // caller tests it afterwards.
  virtual HRESULT UpdateGeneratedView(const QORDftGenContext* iContext, QORBaseUnknown* iCreator, QORBaseUnknown* iKey,
                                      QORIUnknownList** oElements);
  // Unlike its neighbours it succeeds by default while adding nothing, so S_OK with both lists
  // unchanged is a normal answer. The lists hold raw pointers without a reference, so the
  // components must be kept alive elsewhere while the lists are in use. An override that does not
  // call this version leaves no entry in the record.
  virtual HRESULT GetOpenDependencies(const QORDftGenContext* iContext, QORListPtrQORIPLMComponent& ioFirst,
                                      QORListPtrQORIPLMComponent& ioSecond);

  // Takes the array and count form of GetGenRequests and has the handle list of
  // GetPublicGenRequest as its output.
  virtual HRESULT TransformGenRequests(QORDftGenRequestWithMatrix* iRequests, int iCount,
                                       QORIDftGenRequestInfo_var& iInfo, QORIDftGenRequestFactory_var& iFactory,
                                       QORListValQORIDftGenRequestWithMatrix_var& oList);
  // The two TransformResults overloads differ in input and in output: this one goes from a handle
  // list to hybrid results, the next from a record array to plain results. Overriding just one in
  // a derived class hides the other from calls made through that class, unless a using declaration
  // brings it back.
  virtual HRESULT TransformResults(QORListValQORIDftGenResult_var& iResults, QORIDftGenRequestFactory_var& iFactory,
                                   QORListValQORIDftGenHybridResult_var& oList);
  virtual HRESULT TransformResults(QORDftGenResult* iResults, int iCount, QORIDftGenRequestInfo_var& iInfo,
                                   QORIDftGenRequestFactory_var& iFactory, QORListValQORIDftGenResult_var& oList);
  virtual HRESULT TransformLightResults(QORDftGenLightResult* iResults, int iCount, QORIDftGenRequestInfo_var& iInfo,
                                        QORIDftGenRequestFactory_var& iFactory,
                                        QORListValQORIDftGenLightResult_var& oList);
  // The inputs are raw pointer lists and the outputs handle lists, the two forms used by
  // GetOpenDependencies and GetPublicOpenDependencies.
  virtual HRESULT TransformOpenDependencies(QORListPtrQORIPLMComponent& iFirst, QORListPtrQORIPLMComponent& iSecond,
                                            QORIDftGenRequestInfo_var& iInfo, QORListValQORIPLMComponent_var& oFirst,
                                            QORListValQORIPLMComponent_var& oSecond);
  // The context is not const here, so the const one that GetResults and its neighbours receive
  // cannot be passed on directly.
  virtual HRESULT TransformSymbolicRepresentations(QORIUnknownList* iFirst, QORIUnknownList* iSecond,
                                                   QORDftGenContext* iContext, QORIDftGenRequestFactory_var& iFactory,
                                                   QORListValQORIDftGenSymbolicRepresentationSpecification_var& oList);

  // The adapter's own GetOpenDependencies: its calls (argument: the context's
  // address) and the result it answers.
  static const QORStandInCalls& OwnOpenDependencyCalls();
  // Applies to every adapter from then on: after E_FAIL is set, each request that reaches the
  // adapter's own GetOpenDependencies answers E_FAIL until another result is set or the records
  // are reset.
  static void SetOwnOpenDependenciesResult(HRESULT iResult);
  static void ResetRecords();
};
