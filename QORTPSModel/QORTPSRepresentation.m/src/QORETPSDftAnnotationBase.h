// The shared base of the extensions that answer QORIDftAnnotation and the
// drafting interfaces that open with its fifteen operations (tables, texts,
// GDT, weldings). Each of the fifteen is handed to the drawing component's
// QORIDftAnnotation, looked up anew at every call (whatever interface the call
// came through), and answers E_FAIL without one, out-parameters untouched.
// Operation17 runs inside the annotation's associative-visualization bracket.
//
// The operations that a derived interface adds are forwarded under that
// interface's own identifier, with the same answers by result type when
// there is no component (E_FAIL, 0, 0.0, a null handle, nothing): a derived
// class names QORDrawingComponentDelegation<Itf, E_FAIL> for them. Where a
// missing component is to be reported, QOR_DELEGATE_ASSERTING_TO gives the
// loud form: the assertion ("ON POINTER ", empty message, the class's source
// file and the line given), then E_UNEXPECTED, or 0, 0.0, a null handle or
// nothing for the operations that do not return a result code.
#pragma once

#include "QORAssertion.h"
#include "QORETPSExtensionBase.h"
#include "QORIDftAnnotation.h"
#include "QueryDrawingComponentInterface.h"

class QORETPSDftAnnotationBase : public QORETPSExtensionBase,
                                 public QORDelegation<QORIDftAnnotation, QORETPSDftAnnotationBase> {
 public:
  QORETPSDftAnnotationBase() noexcept;
  ~QORETPSDftAnnotationBase() override;

  QOR_DELEGATE_TO(QueryDrawingComponent<QORIDftAnnotation>(this), E_FAIL)

  // The component's Operation17 between BeginModification(0) and
  // EndModification of the annotation's associative visualization; E_FAIL
  // at once, with nothing called, when the annotation has none.
  HRESULT Operation17(void* iArgument, int iValue);

  // The loud answer of a forwarded operation: the call on the target when
  // there is one, else the assertion and the answer by result type.
  template <class Ret, bool IsResult, class Target, class Call>
  static Ret ForwardOrAssert(Target&& iTarget, Call&& iCall, const char* iSourceFile, int iLine) {
    if (auto* target = QORDelegationTarget(iTarget)) return iCall(target);
    QORAssertionReport(QORAssertKindPointer, "", iSourceFile, iLine);
    using TargetPointer = decltype(QORDelegationTarget(iTarget));
    return QORForwardOrAnswer<Ret, IsResult>(TargetPointer(nullptr), iCall, E_UNEXPECTED);
  }

 protected:
  using AnnotationDelegation = QORDelegation<QORIDftAnnotation, QORETPSDftAnnotationBase>;
};

// The delegation policy of the loud form (see above), in the public part of
// a delegation's Self.
#define QOR_DELEGATE_ASSERTING_TO(Lookup, SourceFile, Line)                                                 \
  template <class QORRet, bool QORIsResult, QOROperationName, class QORCall, class QORCallBase>             \
  QORRet QORDelegate(QORCall&& iCall, QORCallBase&&) {                                                      \
    return QORETPSDftAnnotationBase::ForwardOrAssert<QORRet, QORIsResult>(Lookup, iCall, SourceFile, Line); \
  }
