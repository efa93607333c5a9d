// The visu update of annotations: the drafting gate on creation and
// modification (nothing is shown before the annotation has its drafting
// annotation), the link between the model events of texts and their drafting
// annotation, the related features told of a change, and the default fathers
// (a complemented feature, the requirement identifier, or the base's).
#pragma once

#include "QORETPSVisuUpdateBase.h"
#include "QORExtensionMacros.h"

class QORETPSVisuUpdateTPS : public QORETPSVisuUpdateBase {
  QOR_DECLARE_CLASS(QORETPSVisuUpdateTPS)
 public:
  QORETPSVisuUpdateTPS();
  ~QORETPSVisuUpdateTPS() override;

  HRESULT CreateVisu(unsigned char iMode, QORBaseUnknown* iContext) override;
  HRESULT ModifyVisu() override;
  HRESULT Connect(QORBaseUnknown* iObject) override;
  HRESULT Deconnect(QORBaseUnknown* iObject) override;

  // The drafting gate: E_FAIL without QORIZEKDrawable; the query's code when
  // it fails or gives no drafting annotation; S_OK to go on.
  static HRESULT DraftingGate(QORBaseUnknown* iAnnotation, bool* oGoOn);

 protected:
  HRESULT ModifyVisuOfRelatedFeatures(QORIModelEvents* iEvents) override;
  HRESULT RetrieveFathers(QORRawCollPV& oFathers) override;

 private:
  // Whether the annotation's model events are linked to its drafting
  // annotation (texts, flag notes, balloons, tables, groups of dimensions, labels).
  bool LinksDraftingEvents();
  // The annotation's model events and its drafting annotation, or false.
  bool DraftingEventsOf(QORVar<class QORIModelEvents>& oEvents, QORBaseUnknown_var& oDrafting);
};
