// The split of a body by a skin (QORPGMCreateTopSplitShell): the part of the
// body on the side of the skin's plane opposite its normal. Two skins facing each other so leave the slab between them.
// The two int arguments are kept as given (the operators pass 4 and 0); Run fails when nothing of the body is left on
// that side, or the skin is not a planar face.
#pragma once

#include "QORSoftwareConfiguration.h"
#include "QORTopResultOperator.h"

class QORTopSplitShellOperator : public QORTopResultOperator {
 public:
  QORTopSplitShellOperator(QORGeoFactory* iContainer, const QORGeomShape& iBody, const QORGeomShape& iSkin, int iMode,
                           int iOption)
      : QORTopResultOperator(iContainer), body_(iBody), skin_(iSkin), mode_(iMode), option_(iOption) {}
  static constexpr const char* ClassName() { return "QORTopSplitShellOperator"; }
  const char* IsA() const override { return ClassName(); }
  int GetMode() const { return mode_; }
  int GetOption() const { return option_; }

 protected:
  QORGeomShape Compute() override;

 private:
  QORGeomShape body_;
  QORGeomShape skin_;
  int mode_;
  int option_;
};

// Null for a null container, body or skin.
QORTopSplitShellOperator* QORPGMCreateTopSplitShell(QORGeoFactory* iContainer, QORTopData* iData, QORBody* iBody,
                                                    QORBody* iSkin, int iMode, int iOption);
