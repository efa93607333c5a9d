// The visu update of notes with attributes: the annotation visu update, and,
// while a note shown by its ditto is connected, the note is the frame content
// of its drafting component's frame-content manager.
#pragma once

#include "QORETPSVisuUpdateTPS.h"
#include "QORExtensionMacros.h"

class QORETPSVisuUpdateNOA : public QORETPSVisuUpdateTPS {
  QOR_DECLARE_CLASS(QORETPSVisuUpdateNOA)
 public:
  QORETPSVisuUpdateNOA() = default;
  ~QORETPSVisuUpdateNOA() override = default;

  // Plugs the note in as frame content (representation mode 2), then the
  // annotation's connection, whose result is returned.
  HRESULT Connect(QORBaseUnknown* iObject) override;
  // Checks and clears the frame content (representation mode 2), then the
  // annotation's disconnection, whose result is returned.
  HRESULT Deconnect(QORBaseUnknown* iObject) override;

 private:
  // The note's representation mode (0 when it cannot be read).
  int GetRepresentationMode();
  // The drafting component's answer to iid; E_FAIL when the older ditto
  // visualization applies (the environment variable set and a first
  // versioning level of 51803 or below) or the note has no component.
  HRESULT QueryDrawingComponent(const QORIID& iid, void** oObject);
};
