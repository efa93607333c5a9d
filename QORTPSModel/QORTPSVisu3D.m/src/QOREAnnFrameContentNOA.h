// The frame content of a note with attributes: the 2D representation of the
// note's ditto, which the note attaches to a private 2D viewpoint of the
// visualization manager (the manager then builds and keeps it), handed to
// the host as the content of an annotation frame.
#pragma once

#include "QORExtensionMacros.h"
#include "QORIAnnFrameContent.h"

class QOR2DViewpoint;
class QORPathElement;

// The behaviour of a note's frame content: kinds 1 to 3 carry no object
// (null, S_OK); any other kind is not answered (E_FAIL).
class QOREAnnFrameContentNOABehavior : public QORAnnFrameContentBehavior {
 public:
  HRESULT QueryBehavior(const int& iKind, void** oBehavior) override;
};

class QOREAnnFrameContentNOA : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QOREAnnFrameContentNOA)
 public:
  QOREAnnFrameContentNOA() = default;
  // Detaches what is still attached, and releases it.
  ~QOREAnnFrameContentNOA() override;

  HRESULT GetFrameContent(QORBaseUnknown* iFirst, QORBaseUnknown* iSecond, QORBaseUnknown* iThird, int iFourth,
                          int iWrap, QORBaseUnknown* iSixth, QORRep** oRep, QORAnnFrameContentBehavior** oBehavior);
  // Detaches the ditto's visu; S_OK.
  HRESULT ReleaseFrameContent();
  // Any target state but 0 detaches the ditto's visu first.
  HRESULT ChangeComponentState(int iFromState, int iToState, const QORBaseUnknown* iContext) override;

 private:
  // Attaches the ditto's 2D visu: S_FALSE when that ditto is attached
  // already, E_UNEXPECTED when it cannot be.
  HRESULT Attach(const QORBaseUnknown_var& iDitto);
  void Detach();

  QOR2DViewpoint* viewpoint_ = nullptr;  // owned
  QORPathElement* path_ = nullptr;       // owned (released)
};
