/*
 * Builds the 2D bag of a note so that its ditto can take the place of its text. Build3DLeaderRep
 * checks IsOlderDittoVisu and the note's mode, attaches the ditto to a viewpoint, measures the
 * ditto's representation and lends the note a blank text of matching size while the base builds.
 * The text representations are then swapped for the ditto and the saved text is put back. Attach
 * and Detach manage viewpoint_ and path_ as a pair. When the substitution fails, the plain build
 * of the base takes over.
 */
#include "QORE3DGeoVisuTPSNoa.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "NoteDitto.h"
#include "QOR2DBagRep.h"
#include "QOR2DViewpoint.h"
#include "QORAssertion.h"
#include "QORE3DGeoVisuTPSTable.h"
#include "QORGetEnv.h"
#include "QORI2DGeoVisu.h"
#include "QORIAnnFrameContent.h"
#include "QORIDrwText.h"
#include "QORIDrwTextProperties.h"
#include "QORISpecAttrAccess.h"
#include "QORITPSDrawable.h"
#include "QORITPSNoaRepresentation.h"
#include "QORITTRSVersionningServices.h"
#include "QORPathElement.h"
#include "QORTPSAnnotationServices.h"
#include "QORVisManager.h"

QOR_DEFINE_CLASS(QORE3DGeoVisuTPSNoa, QORDataExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSNoa")
QOR_DEFINE_TIE(QORI3DGeoVisu, QORE3DGeoVisuTPSNoa, QORTieReuse)

namespace {

constexpr const char* kSourceFile = "QORTPSModel\\QORTPSVisu3D.m\\src\\QORE3DGeoVisuTPSNoa";
// The versioning level from which the ditto is no longer shown in place of the text.
constexpr int NewDittoVisuLevel = 51804;
// The ditto's height stands for the text's height so many times.
constexpr double DittoHeightRatio = 1.75;

void Assert(const char* iKind, const char* iMessage, int iLine) {
  QORAssertionReport(iKind, iMessage, kSourceFile, iLine);
}

// The text of the note's drawing component, as saved and restored around
// the build of the substitute text.
struct SavedText {
  // These defaults stand for a property whose getter leaves its output alone.
  QORUnicodeString string;
  double height = 0.0;
  double widthValue = 1.0;
  int widthMode = 1;
  int colour[4] = {255, 255, 255, 255};
};

}  // namespace

// The presence of the variable is what counts: set to 0, it still asks for the older
// visualization.
QORE3DGeoVisuTPSNoa::QORE3DGeoVisuTPSNoa() : variableSet_(QORGetEnv("QOR_ZEK_OLD_NoaDitto_Visu") != nullptr) {}

QORE3DGeoVisuTPSNoa::~QORE3DGeoVisuTPSNoa() { Detach(); }

bool QORE3DGeoVisuTPSNoa::IsOlderDittoVisu() {
  if (olderDitto_ < 0) {
    // The answer is 0 before the service is asked, so a missing service or a failed GetVersion
    // settles on the newer visualization and is not tried again. Level 51803 gives 1, level 51804
    // gives 0.
    olderDitto_ = 0;
    if (variableSet_) {
      QORVar<QORITTRSVersionningServices> versions;
      CreateQORITTRSVersionningServices(versions.Out());
      int level = 0;
      if (versions && SUCCEEDED(versions->GetVersion(GetImpl(), &level, nullptr)))
        olderDitto_ = level < NewDittoVisuLevel ? 1 : 0;
    }
  }
  return olderDitto_ == 1;
}

HRESULT QORE3DGeoVisuTPSNoa::ChangeComponentState(int iFromState, int iToState, const QORBaseUnknown* iContext) {
  // The change from 0 to 1 alone detaches, and it does so before the base handles the change.
  if (iFromState == 0 && iToState == 1) Detach();
  return QORE3DGeoVisuTPSAdapt::ChangeComponentState(iFromState, iToState, iContext);
}

HRESULT QORE3DGeoVisuTPSNoa::UnreferenceRep() {
  const HRESULT result = QORExtIVisu::UnreferenceRep();
  QORIAnnFrameContent_var content = QORQuery<QORIAnnFrameContent>(GetImpl());
  // Any result but S_OK is reported, other success codes included, yet the caller still gets the
  // base's result.
  if (content && content->ReleaseFrameContent() != S_OK) Assert(QORAssertKindBool, "", 599);
  return result;
}

HRESULT QORE3DGeoVisuTPSNoa::DecodeGraphic(QORPickPath&, QORPathElement& oPathElement) {
  return QORE3DGeoVisuTPSTable::DecodeAsWhole(this, oPathElement);
}

// Works on its own copy of iPath, so the caller may release its path afterwards. Both members must
// be null on entry; a call that finds either one set reports it and changes nothing. When AttachTo
// fails, both are null again.
void QORE3DGeoVisuTPSNoa::Attach(const QORPathElement& iPath) {
  QORVisManager* manager = QORVisManager::GetVisManager();
  if (!manager) {
    Assert(QORAssertKindPointer, "", 156);
    return;
  }
  if (viewpoint_) {
    Assert(QORAssertKindBool, "Current Ditto Visu already exist", 157);
    return;
  }
  if (path_) {
    Assert(QORAssertKindBool, "", 158);
    return;
  }
  viewpoint_ = new (std::nothrow) QOR2DViewpoint();
  path_ = new (std::nothrow) QORPathElement(iPath);
  if (!viewpoint_ || !path_) {
    Detach();
    return;
  }
  const std::vector<QORIID> interfaces{IID_QORI2DGeoVisu};
  if (FAILED(manager->AttachTo(path_, viewpoint_, interfaces, nullptr, 0, 0, 0, 0, 1))) {
    // Nothing attached: nothing to keep.
    delete viewpoint_;
    viewpoint_ = nullptr;
    path_->Release();
    path_ = nullptr;
  }
}

void QORE3DGeoVisuTPSNoa::Detach() {
  if (viewpoint_) {
    // The manager has to drop the viewpoint before the delete, or it would be left with a pointer
    // to freed memory.
    if (QORVisManager* manager = QORVisManager::GetVisManager()) manager->DetachFrom(viewpoint_, 0);
    delete viewpoint_;
    viewpoint_ = nullptr;
    if (path_) path_->Release();
    path_ = nullptr;
  }
  if (path_) Assert(QORAssertKindBool, "", 141);
}

HRESULT QORE3DGeoVisuTPSNoa::BaseLeaderRep(QOR2DBagRep** o2DBag, QORMathPlane& oPlane) {
  // The base's 3D leaders go into a list of this operation's own, let go at
  // once: notes with attributes do not show them.
  std::vector<QORRep*> leaders;
  const HRESULT result = QORE3DGeoVisuTPSAdapt::Build3DLeaderRep(o2DBag, leaders, oPlane);
  // This runs whatever the result, so leaders left by a failed build are let go too.
  for (QORRep* leader : leaders) QOROwnedRep<>(leader).Reset();
  return result;
}

// Outside the older visualization or the ditto mode, this is just the base's build. A null o2DBag
// or a note without the representation interface fails outright, with no fallback.
HRESULT QORE3DGeoVisuTPSNoa::Build3DLeaderRep(QOR2DBagRep** o2DBag, std::vector<QORRep*>&, QORMathPlane& oPlane) {
  if (!o2DBag) return E_FAIL;
  if (!IsOlderDittoVisu()) return BaseLeaderRep(o2DBag, oPlane);
  QORBaseUnknown* note = GetImpl();
  QORITPSNoaRepresentation_var representation = QORQuery<QORITPSNoaRepresentation>(note);
  if (!representation) return E_FAIL;
  int mode = 0;
  representation->GetRepresentationMode(&mode);
  if (mode != kNoteDittoMode) return BaseLeaderRep(o2DBag, oPlane);

  // The text as it stands, to put back after the substitute's build.
  QORBaseUnknown_var component;
  QORITPSDrawable_var drawable = QORQuery<QORITPSDrawable>(note);
  if (drawable) drawable->GetDrawingComponent(component.Out());
  QORIDrwText_var text = QORQuery<QORIDrwText>(component.get());
  QORIDrwTextProperties_var properties;
  SavedText saved;
  if (text && SUCCEEDED(text->GetString(&saved.string, 0, 0))) {
    properties = QORQuery<QORIDrwTextProperties>(component.get());
    if (properties) {
      properties->GetTextHeight(&saved.height);
      properties->GetWidthValue(&saved.widthValue);
      properties->GetWidthMode(&saved.widthMode);
      properties->GetTextColor(&saved.colour[0], &saved.colour[1], &saved.colour[2], &saved.colour[3]);
    }
  }

  // Starting from failure sends each missed step below (no ditto, no path to its visu, no
  // representation) to the plain build at the end.
  HRESULT result = E_FAIL;
  QORBaseUnknown_var ditto;
  representation->GetDitto(ditto.Out());
  if (!ditto) Assert(QORAssertKindPointer, "", 294);
  QORBaseUnknown_var handle = MakeBaseUnknownVar(ditto.get());
  if (ditto && !handle) Assert(QORAssertKindPointer, QORAssertKindNullHandler, 300);
  if (handle) {
    QORPathElement* path = new (std::nothrow) QORPathElement(handle->GetImpl(0));
    if (path) {
      // An attachment to the same path is kept. For another path the old one must go first, since
      // Attach refuses to work while one is held.
      if (!path_) {
        Attach(*path);
      } else if (!SamePath(*path_, *path)) {
        Detach();
        Attach(*path);
      }
      path->Release();
    }
    QORI2DGeoVisu_var visu = QORQuery<QORI2DGeoVisu>(handle.get());
    QORRep* dittoRep = visu ? visu->GiveRep() : nullptr;
    if (!visu)
      Assert(QORAssertKindPointer, QORAssertKindNullHandler, 319);
    else if (!dittoRep)
      Assert(QORAssertKindPointer, "", 320);
    // The ditto goes into a wrapper bag, so the shift below is set on the wrapper and not on the
    // ditto's own representation.
    QOROwnedRep<QOR2DBagRep> dittoBag(dittoRep ? QOR2DBagRep::CreateRep() : nullptr);
    if (dittoBag) {
      dittoBag->AddChild(dittoRep);
      const bool associative = IsAssociativeInPositionAndOrientation(note);
      // The bounds are taken before the matrix is set, so they are in the ditto's own coordinates.
      dittoBag->ComputeBoundingElement(1);
      float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
      dittoBag->GetBoundingElement().GetParameter(xMin, xMax, yMin, yMax);
      double width, height, tx, ty;
      if (!associative) {
        // The ditto's box is moved so that its left side is at 0 and its middle at half the text
        // height. With x from 10 to 30 and y from -5 to 30, width is 20, height 35 and the text
        // height 35 / 1.75 = 20; tx = 10 - 20 = -10 and ty = 10 - 12.5 = -2.5.
        width = std::fabs(double(xMax) - xMin);
        height = std::fabs(double(yMax) - yMin);
        tx = width / 2 - (double(xMax) + xMin) / 2;
        ty = height / DittoHeightRatio / 2 - (double(yMax) + yMin) / 2;
      } else {
        // Here the ditto's origin, not its box, is centred, so the size is that of a box symmetric
        // about the origin. The same bounds give width 60 and height 60, and the origin moves to
        // (30, 17.14).
        width = 2 * std::max(std::fabs(double(xMax)), std::fabs(double(xMin)));
        height = 2 * std::max(std::fabs(double(yMax)), std::fabs(double(yMin)));
        tx = width / 2;
        ty = height / DittoHeightRatio / 2;
      }
      float matrix[QOR2DBagRep::MatrixSize];
      QOR2DBagRep::MakeMatrix(1.0f, static_cast<float>(tx), static_cast<float>(ty), matrix);
      dittoBag->SetMatrix(matrix);

      // A substitute text of the ditto's size, built around by the base.
      if (text) text->SetString(QORUnicodeString(""), 0, 1);
      if (properties) {
        properties->SetTextHeight(height / DittoHeightRatio);
        properties->SetWidthModeAndValue(1, width);
        // The setter takes addresses, so it gets a copy and cannot reach the saved colour that is
        // needed for the restore.
        int colour[4] = {saved.colour[0], saved.colour[1], saved.colour[2], saved.colour[3]};
        properties->SetTextColor(&colour[0], &colour[1], &colour[2], &colour[3]);
        properties->SetTextMode(2);
      }
      result = BaseLeaderRep(o2DBag, oPlane);
      if (SUCCEEDED(result) && *o2DBag) {
        QOR2DBagRep* bag2D = *o2DBag;
        // Counting down keeps the indexes valid: removing child 2 of 4 moves child 3 into its
        // place, and that one has been looked at already.
        for (int index = bag2D->GetChildCount() - 1; index >= 0; --index) {
          QORRep* child = bag2D->GetChild(index);
          if (child->IsAKindOf("QOR2DRep") && child->IsAKindOf("QORDrwComplexTextRep")) {
            bag2D->RemoveChild(child);
            child->Destroy();
          }
        }
        dittoBag.GiveTo(bag2D);
        result = S_OK;
      } else {
        // A base build that succeeds without giving a bag counts as a failure too.
        result = E_FAIL;
      }
      // The saved text goes back on success and failure alike, and before the fallback below,
      // which must not build around the blank substitute.
      if (text) text->SetString(saved.string, 0, 1);
      if (properties) {
        properties->SetTextHeight(saved.height);
        properties->SetWidthModeAndValue(saved.widthMode, saved.widthValue);
        properties->SetTextColor(&saved.colour[0], &saved.colour[1], &saved.colour[2], &saved.colour[3]);
        properties->SetTextMode(2);
      }
    }
  }
  if (FAILED(result)) return BaseLeaderRep(o2DBag, oPlane);
  return result;
}
