// The 3D visu of notes with attributes: the annotation visu, which in the
// older ditto visualization shows the note's ditto (a 2D drafting detail)
// in place of its text while keeping the frame and leaders built around
// that text. The ditto's 2D representation is built and kept by the
// visualization manager once the ditto's 2D visu is attached to a private
// 2D viewpoint; the visu detaches it when the note leaves the model, when its
// representation is let go, and when it goes.
#pragma once

#include "QORE3DGeoVisuTPSAdapt.h"
#include "QORExtensionMacros.h"

class QOR2DViewpoint;
class QORPathElement;

class QORE3DGeoVisuTPSNoa : public QORE3DGeoVisuTPSAdapt {
  QOR_DECLARE_CLASS(QORE3DGeoVisuTPSNoa)
 public:
  // Reads whether the older ditto visualization is asked for (the
  // environment variable QOR_ZEK_OLD_NoaDitto_Visu).
  QORE3DGeoVisuTPSNoa();
  // Detaches what is still attached.
  ~QORE3DGeoVisuTPSNoa() override;

  HRESULT ChangeComponentState(int iFromState, int iToState, const QORBaseUnknown* iContext) override;
  HRESULT UnreferenceRep() override;
  // Appends this visu object to the path element; S_OK whatever was picked.
  HRESULT DecodeGraphic(QORPickPath& iPickPath, QORPathElement& oPathElement) override;
  // The note's 2D bag and plane; the 3D leaders the base builds are not
  // handed to the caller (its list stays as it was) and are let go.
  HRESULT Build3DLeaderRep(QOR2DBagRep** o2DBag, std::vector<QORRep*>& ioReps, QORMathPlane& oPlane) override;

  // Whether the ditto replaces the text: the variable was present when the
  // visu was made and the note's versioning level is below 51804 (read once).
  bool IsOlderDittoVisu();
  bool IsAttached() const { return viewpoint_ != nullptr; }

 private:
  HRESULT BaseLeaderRep(QOR2DBagRep** o2DBag, QORMathPlane& oPlane);
  void Attach(const QORPathElement& iPath);
  void Detach();

  QOR2DViewpoint* viewpoint_ = nullptr;  // owned
  QORPathElement* path_ = nullptr;       // owned (released)
  bool variableSet_ = false;
  int olderDitto_ = -1;  // -1 until read
};
