// The platform's stand-in of construction geometry of an annotation set (a
// point, line, plane, thread, set of center marks, ..., of the late type a
// test gives: "TPSCGPoint", "TPSCGThread", ...). It answers:
//   QORIZEKGeometry                      its kind code (100 at start), its set,
//                                        its static-link flag (0);
//   QORITPSSemanticValidity              its validity status (1), a read that
//                                        can be made to fail; the status
//                                        cache's state is not modelled;
//   QORIZEKSemanticStatusCacheManagement ClearCache (recorded);
//   QORIZEKMajorVersion                  the newer-version flag (0);
//   QORIZEKBrokenEntity                  broken or not (0);
//   QORIZEKActivateDeactivate            active or not (1);
//   QORITTRSGeometry                     its geometric element (the first of
//                                        its elements), once given;
//   QORITPSThread                        its three elements, once given;
//   QORIZEKCenterMarkSet                 its members, kind (100), related and
//                                        linked elements, once given;
//   QORIZEKCenterMark                    its keep and restyle flags and its two
//                                        lists of elements, once given (no
//                                        placement father).
// Each interface can be withdrawn (Withdraw with its identifier). Objects
// given are kept by weak reference; every call is recorded in order, with the
// platform-wide sequence.
#pragma once

#include <algorithm>
#include <vector>

#include "QORListValQORBaseUnknown_var.h"
#include "QORTypes.h"
#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORWeakRef.h"

class QORTPSConstructionGeometry : public QORObject {
 public:
  explicit QORTPSConstructionGeometry(const char* iLateType, int iKind = 100);

  void SetKind(int iKind) { kind_ = iKind; }
  void SetKindFails(bool iFails) { kindFails_ = iFails; }
  void SetSet(QORBaseUnknown* iSet) { set_ = Weak(iSet); }
  void SetStaticGeometryLink(unsigned char iLinked) { staticLink_ = iLinked; }
  void SetStatus(int iStatus) { status_ = iStatus; }
  void SetStatusFails(bool iFails) { statusFails_ = iFails; }
  void SetNewerVersion(unsigned char iNewer) { newer_ = iNewer; }
  void SetBroken(int iBroken) { broken_ = iBroken; }
  void SetActivated(int iActivated) { activated_ = iActivated; }
  void SetElement(QORBaseUnknown* iElement) {
    element_ = Weak(iElement);
    hasElement_ = true;
  }
  void SetThreadElements(QORBaseUnknown* iFirst, QORBaseUnknown* iSecond, QORBaseUnknown* iThird);
  void SetCenterMarks(const std::vector<QORBaseUnknown*>& iMarks, int iKind);
  void SetRelatedElements(const std::vector<QORBaseUnknown*>& iElements);
  void SetLinkedElements(const std::vector<QORBaseUnknown*>& iElements, QORBaseUnknown* iElement);
  void SetCenterMark(unsigned char iKeep, unsigned char iRestyle, const std::vector<QORBaseUnknown*>& iFirst,
                     const std::vector<QORBaseUnknown*>& iSecond);
  // The object stops (or starts again) answering the interface.
  void Withdraw(const QORIID& iid) { withdrawn_.push_back(iid); }
  void Restore(const QORIID& iid) { std::erase(withdrawn_, iid); }

  const QORStandInCalls& Calls() const { return calls_; }
  void ClearCalls() { calls_.Clear(); }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class GeometryFacet;
  class ValidityFacet;
  class CacheFacet;
  class VersionFacet;
  class BrokenFacet;
  class ActivationFacet;
  class ElementFacet;
  class ThreadFacet;
  class MarkSetFacet;
  class CenterMarkFacet;
  using Weak = QORWeakRef<QORBaseUnknown>;
  static void Fill(const std::vector<Weak>& iObjects, QORListValQORBaseUnknown_var* oList);

  int kind_;
  bool kindFails_ = false;
  Weak set_;
  unsigned char staticLink_ = 0;
  int status_ = 1;
  bool statusFails_ = false;
  unsigned char newer_ = 0;
  int broken_ = 0;
  int activated_ = 1;
  Weak element_;
  bool hasElement_ = false;
  bool thread_ = false;
  Weak threadElements_[3];
  bool markSet_ = false;
  int markSetKind_ = 100;
  std::vector<Weak> marks_, related_, linked_;
  Weak linkedElement_;
  bool centerMark_ = false;
  unsigned char keep_ = 1, restyle_ = 0;
  std::vector<Weak> firstElements_, secondElements_;
  std::vector<QORIID> withdrawn_;
  QORStandInCalls calls_;
};
