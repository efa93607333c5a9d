// The host's visu-update adapter: the base of the classes that answer
// QORITPSVisuUpdate on model objects (ties forward each operation to the
// class's operation of the same name).
//
// The public operations carry out the requests; the protected ones, which the
// extension classes override, tell the adapter where the object sits:
//   RetrieveFathersForVisu / RetrieveFathersForGraph   fathers in the 3D scene
//       and in the tree graph (both default to RetrieveFathers);
//   RetrieveFathers                     the default fathers (every class gives them);
//   RetrieveChildrensForVisuAndGraph    the children (none by default);
//   ModifyVisuOfRelatedFeatures / CreateVisuOfRelatedFeatures   notifications
//       of related objects, dispatched on the given model events (none by default);
//   SpecialFathersForGraphUpdate        further fathers whose tree node is
//       refreshed with the object's (none by default).
// Father lists hold object pointers that each carry one reference; the adapter
// releases every entry it receives.
//
// What the requests do here:
//   CreateVisu / ModifyVisu / ModifyVisuShowNoShow   record the request with the
//       fathers for visu, tell the related features (on the object's model
//       events, a QORModify for the object itself after a modification), and
//       build (create) or rebuild (modify, show) the object's representation
//       through its QORI3DGeoVisu: the rebuilt representation is the one the
//       visu keeps afterwards. A create request keeps what telling the
//       related features answered. A show request also records the show state.
//   DeleteVisu                          records and lets the visu drop its representation.
//   CreateNode / RedrawNode             record with the fathers for the graph
//       (and, for a redraw, the special fathers after them); a redraw answers
//       what a test set (SetRedrawAnswer; S_OK until the requests are cleared).
//   DeleteNode, the 2D requests         record.
//   Connect(object) / Deconnect(object) link / unlink the object's model events
//       to the object (ConnectTo / DeconnectFrom, one link at most); with null,
//       the object's events feed its own visualization: only recorded. Always
//       recorded; E_FAIL when the object has no model events.
//   GetDispatcher                       the object's model events.
//   GetGraphFather                      the first father for the graph.
//   GetAllPaths                         one path per father for the graph:
//       the father above the object.
// Every request is recorded in one platform-wide log that tests and the host
// program read back (Requests); nothing else is kept between calls.
#pragma once

#include <string>
#include <vector>

#include "QORITPSVisuUpdate.h"
#include "QORRawCollPV.h"

class QORIModelEvents;

struct QORVisuUpdateRequest {
  enum Kind {
    Create,
    Modify,
    ShowNoShow,
    Delete,
    Connect,
    Deconnect,
    Create2D,
    Modify2D,
    Delete2D,
    CreateNode,
    RedrawNode,
    DeleteNode
  };
  Kind kind = Create;
  const void* object = nullptr;  // identity (no reference)
  std::string lateType;
  int mode = 0;                      // the flag, the show state or (Connect) 1 when an object was given
  std::vector<const void*> fathers;  // identities of the fathers told (no reference)
  std::vector<std::string> fatherTypes;
  bool rebuilt = false;  // a representation was built or rebuilt through QORI3DGeoVisu
  // Create: what CreateVisuOfRelatedFeatures answered (S_FALSE when it was
  // not asked: the object has no model events).
  HRESULT relatedResult = S_FALSE;
};

class QORETPSVisuUpdateAdapt : public QORBaseUnknown {
 public:
  QORETPSVisuUpdateAdapt();
  ~QORETPSVisuUpdateAdapt() override;

  virtual HRESULT CreateVisu(unsigned char iMode, QORBaseUnknown* iContext);
  virtual HRESULT ModifyVisu();
  virtual HRESULT ModifyVisuShowNoShow(QORShowAttribut iShow);
  virtual HRESULT DeleteVisu(unsigned char iMode);
  virtual HRESULT Connect(QORBaseUnknown* iObject);
  virtual HRESULT Deconnect(QORBaseUnknown* iObject);
  virtual HRESULT GetDispatcher(QORIModelEvents** oDispatcher);
  virtual HRESULT CreateVisu2D(unsigned char iMode, QORBaseUnknown* iContext);
  virtual HRESULT ModifyVisu2D();
  virtual HRESULT DeleteVisu2D();
  virtual HRESULT CreateNode();
  virtual HRESULT RedrawNode(unsigned char iMode);
  virtual HRESULT DeleteNode();
  virtual HRESULT GetGraphFather(QORBaseUnknown** oFather);
  virtual HRESULT GetAllPaths(QORRawCollPV** oPaths);

  // The platform-wide log of requests, in order.
  static const std::vector<QORVisuUpdateRequest>& Requests();
  static std::vector<QORVisuUpdateRequest> RequestsFor(QORBaseUnknown* iObject);
  static int Count(QORBaseUnknown* iObject, QORVisuUpdateRequest::Kind iKind);
  static void ClearRequests();
  static void SetRedrawAnswer(HRESULT iAnswer);

  // Releases every entry of a father list and empties it.
  static void ReleaseFathers(QORRawCollPV& ioFathers);
  // Deletes a list of paths (each path released) and the list itself.
  static void DeletePaths(QORRawCollPV* iPaths);

 protected:
  virtual HRESULT RetrieveFathersForVisu(QORRawCollPV& oFathers);
  virtual HRESULT RetrieveFathersForGraph(QORRawCollPV& oFathers);
  virtual HRESULT RetrieveFathers(QORRawCollPV& oFathers) = 0;
  virtual HRESULT RetrieveChildrensForVisuAndGraph(QORRawCollPV& oChildren);
  virtual HRESULT ModifyVisuOfRelatedFeatures(QORIModelEvents* iEvents);
  virtual HRESULT CreateVisuOfRelatedFeatures(QORIModelEvents* iEvents);
  virtual HRESULT SpecialFathersForGraphUpdate(QORRawCollPV& oFathers);

 private:
  QORVisuUpdateRequest& Note(QORVisuUpdateRequest::Kind iKind, int iMode);
  static void Tell(QORVisuUpdateRequest& ioRequest, QORRawCollPV& ioFathers);
  bool Rebuild(bool iForce);
};
