// The shared base of the rule diagnoses of annotations (QORITPSExpertDiagnostic):
// it keeps the result of one diagnosis (status, identifiers of the violated
// rules, whether it ran) and the toleranced feature given as context, answers
// the result queries, and implements the four generic checks that every
// annotation type shares. Each derived class supplies Diagnose, which runs its
// type's rule checks once in a fixed order through a DiagnosisRun.
#pragma once

#include <deque>

#include "QORBaseUnknown.h"
#include "QORListValQORString.h"
#include "QORString.h"
#include "QORTPSExpertTolerances.h"
#include "QORUnicodeString.h"
#include "QORVar.h"

// The statuses of a rule check and of a diagnosis.
namespace QORTPSExpertRuleStatus {
enum : int {
  RuleSatisfied = 1,
  RuleTypeKO = 2,
  RuleViolated = 4,
  RuleNotChecked = 5,
  RuleDraftingAnnotation = 9,
  RuleDisplayMismatch = 11,
  RuleInvalidDeactivatedChild = 100,
};
}  // namespace QORTPSExpertRuleStatus

class QORETPSExpertDiagAdapt : public QORBaseUnknown {
 public:
  QORETPSExpertDiagAdapt();
  ~QORETPSExpertDiagAdapt() override;
  QORETPSExpertDiagAdapt(const QORETPSExpertDiagAdapt&) = delete;
  QORETPSExpertDiagAdapt& operator=(const QORETPSExpertDiagAdapt&) = delete;

  // The result and the context (not virtual).
  HRESULT SetContext(QORBaseUnknown* iContext);
  HRESULT GetRuleList(QORListValQORString** oList);
  HRESULT GetStatus(int* oStatus);

  virtual HRESULT Diagnose(int iIsAsme) = 0;
  virtual HRESULT CheckTypeRegardingTTRSOrPlane(QORListValQORString** oNewList, int* oStatus);
  virtual HRESULT CheckNewerVersion(QORUnicodeString& ioRuleId, int* oStatus);
  virtual HRESULT CheckGeometry(QORUnicodeString& ioRuleId, int* oStatus);
  virtual HRESULT CheckGeometricalRequirement(QORUnicodeString& ioRuleId, int* oStatus);

 protected:
  // One run of a diagnosis: the checks' local statuses in order, and the
  // identifiers they reported. Finish records the verdict on the diagnosis
  // object: 1 when every local status is 1, else 4.
  class DiagnosisRun {
   public:
    explicit DiagnosisRun(QORETPSExpertDiagAdapt& iOwner) : owner_(iOwner) {}
    // A check's local status, set to its initial value (1, or 0 for a check
    // that must run).
    int& Status(int iInitial) {
      statuses_.push_back(iInitial);
      return statuses_.back();
    }
    // After a check that reports one identifier: the identifier it wrote is
    // kept when the check succeeded with a status other than 1; the working
    // identifier is then emptied for the next check. The status is read by
    // reference, after the check that is the call's first argument has run.
    void Report(HRESULT iResult, const int& iStatus, QORString& ioRuleId);
    // After a check that reports several: each kept when its status is not 1.
    void Report(int iStatus, const QORListValQORString& iRuleIds);
    // The type rule as a check that must run (initial status 0): on the
    // toleranced feature, when there is one and the annotation's kinds were
    // read (iKindsRead).
    void TypeRule(QORBaseUnknown* iFeature, QORBaseUnknown* iReferenceFrameTTRS, HRESULT iKindsRead,
                  const QORTPSExpertTolerances& iKinds, int iIsAsme);
    // The label-unicity check that must run: the label read (iLabelRead)
    // against the datum labels of the annotation's set.
    void LabelUnicity(QORBaseUnknown* iAnnotation, HRESULT iLabelRead, const QORUnicodeString& iLabel);
    // The form of a datum label under the standard name: upper case (must
    // run), identical characters when asked (initial 1), authorized
    // characters (must run), length (initial 1), in this order.
    void LabelForm(const QORUnicodeString& iLabel, const QORUnicodeString& iStandard, bool iIdenticalCharacter);
    void Finish();

   private:
    QORETPSExpertDiagAdapt& owner_;
    std::deque<int> statuses_;  // references to its entries stay valid
    QORListValQORString rules_;
  };

  bool IsDiagnosed() const { return diagnosed_; }
  // The annotation the diagnosis is about (the extended object).
  QORBaseUnknown* Annotation() const;
  // The toleranced feature: the context when one was set, else the
  // annotation's first surface set; null when there is none.
  QORBaseUnknown_var TolerancedFeature();

 private:
  int status_ = QORTPSExpertRuleStatus::RuleNotChecked;
  QORListValQORString rules_;
  bool diagnosed_ = false;
  QORBaseUnknown* context_ = nullptr;  // one reference held
};

// The override of CheckTypeRegardingTTRSOrPlane of the annotations that have
// no drafting type to check: E_FAIL for a null argument, else status 1 and
// the list untouched.
HRESULT QORTPSCheckTypeSatisfied(QORListValQORString** oNewList, int* oStatus);
