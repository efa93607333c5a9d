// The host's visualization manager, as far as pick decoding goes: after a visu
// decoded its own part of a pick, DecodeNextGraphicElement lets the manager
// decode the rest (the objects below the picked one). The platform's manager
// has no deeper object to decode: it records each request (the sizes of the
// pick path and of the path element at the call) and answers S_OK.
//
// GetVisManager answers the process's manager, or null after
// SetAvailable(false) (a host without visualization).
//
// Viewpoints: AttachTo attaches an object (a path element) to a viewpoint, to
// be seen through the interfaces listed; DetachFrom detaches whatever is
// attached to the viewpoint. The manager keeps which viewpoints are attached
// and records every attach and detach request; a viewpoint already attached
// cannot be attached again, one not attached cannot be detached (E_FAIL), and
// a test can make the next requests fail (SetAttachFails, SetDetachFails).
// Reset forgets the attachments, the records and the failures.
//
// Representations: DecodeGraphic turns a path of representations into the
// path of the objects they show: the object a test registered for each rep
// (SetRepObject, kept by weak reference; reps of no object are left out),
// then, when the leaf rep is a custom 3D rep holding primitives, the
// sub-element of its first primitive (QORModelForSubElement) and the
// primitive itself as the leaf. E_FAIL when nothing was decoded. Every
// decoding is counted.
#pragma once

#include <map>
#include <vector>

#include "QORRepPath.h"
#include "QORWeakRef.h"

#include "QOR3DViewpoint.h"
#include "QORPathElement.h"
#include "QORPickPath.h"
#include "QORModelIdentificator.h"
#include "QORRepPath.h"

class QORVisManager {
 public:
  static QORVisManager* GetVisManager();
  static void SetAvailable(bool iAvailable);

  HRESULT DecodeNextGraphicElement(QORPickPath& iPickPath, QORPathElement& ioPathElement);
  HRESULT DecodeGraphic(const QORRepPath& iRepPath, QORPathElement& oPathElement);
  void SetRepObject(const QORRep* iRep, QORBaseUnknown* iObject);
  int GetDecodeCount() const { return decodes_; }

  struct Request {
    int pickPathSize;
    int pathElementSize;
  };
  const std::vector<Request>& GetRequests() const { return requests_; }
  void ClearRequests() { requests_.clear(); }

  // The command argument of AttachTo is not used by this platform (pass null).
  HRESULT AttachTo(QORPathElement* iObject, QOR3DViewpoint* iViewpoint, const std::vector<QORIID>& iInterfaces,
                   void* iCommand, int iOption1, int iOption2, int iOption3, int iOption4, int iOption5);
  HRESULT DetachFrom(QOR3DViewpoint* iViewpoint, int iOption);

  struct Attachment {
    QORBaseUnknown_var leaf;  // the path element's leaf
    const QOR3DViewpoint* viewpoint = nullptr;
    std::vector<QORIID> interfaces;
    bool withCommand = false;
    int options[5] = {0, 0, 0, 0, 0};
    HRESULT result = S_OK;
  };
  struct Detachment {
    const QOR3DViewpoint* viewpoint = nullptr;
    int option = 0;
    HRESULT result = S_OK;
  };
  const std::vector<Attachment>& GetAttachRequests() const { return attachRequests_; }
  const std::vector<Detachment>& GetDetachRequests() const { return detachRequests_; }
  // Viewpoints attached and not yet detached.
  int GetAttachedCount() const { return static_cast<int>(attached_.size()); }
  void SetAttachFails(bool iFails) { attachFails_ = iFails; }
  void SetDetachFails(bool iFails) { detachFails_ = iFails; }

  // A new representation of the model element the identificator names (for
  // the caller): what the element's QORI3DGeoVisu builds, identified by it;
  // null when the element is gone or has no visu. Every request is recorded.
  QORRep* BuildRep(const QORModelIdentificator& iId);
  int GetBuildRepCount() const { return buildReps_; }

  // The representation path of a model path from a representation: iRep
  // first, then down its children: for each element of the path below the
  // first one whose visu keeps iRep (QORI3DGeoVisu::GiveRep), the rep its visu
  // keeps, as long as that rep lies below the last one added. E_INVALIDARG
  // for a null rep. Every request is recorded (the rep and the path's size).
  HRESULT BuildRepPath(QORRep* iRep, const QORPathElement& iPath, QORRepPath& oRepPath);
  struct RepPathRequest {
    const QORRep* rep = nullptr;
    int pathSize = 0;
    int built = 0;  // reps added
  };
  const std::vector<RepPathRequest>& GetRepPathRequests() const { return repPathRequests_; }

  // Back to the state at load (the manager available again).
  static void Reset();

 private:
  std::vector<Request> requests_;
  std::vector<RepPathRequest> repPathRequests_;
  int buildReps_ = 0;
  std::vector<const QOR3DViewpoint*> attached_;
  std::vector<Attachment> attachRequests_;
  std::vector<Detachment> detachRequests_;
  bool attachFails_ = false;
  bool detachFails_ = false;
  std::map<const QORRep*, QORWeakRef<QORBaseUnknown>> repObjects_;
  int decodes_ = 0;
};
