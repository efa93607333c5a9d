// The readable print of a representation tree.
#include "QOR2DBagRep.h"
#include "QOR2DLineGP.h"
#include "QOR2DTo3DRep.h"
#include "QOR3DBagRep.h"
#include "QORDrwColoringRep.h"
#include "QORDumpRep.h"
#include "VisuFixture.h"

using RepDump = VisuTest;

TEST_F(RepDump, PrintsEveryRepIndentedUnderItsParent) {
  QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
  QOR2DBagRep* bag2D = QOR2DBagRep::CreateRep();
  QORDrwColoringRep* coloring = QORDrwColoringRep::CreateRep();
  // The line's attributes differ from those the reps print (0B against 04 in the third byte), so
  // the dump must take them from the primitive and not from its rep.
  coloring->AddGP(new QOR2DLineGP(0, 0, 4, 2), QORGraphicAttributeSet(0xFD040B00u, 0x000000FFu));
  bag2D->AddChild(coloring);
  // An id of 0 is still an id: this bag prints id=0, while reps that were given none print
  // id=none.
  bag2D->SetNewId(QORModelIdentificator(0));
  const float o[] = {0, 0, 0}, x[] = {1, 0, 0}, y[] = {0, 1, 0};
  QOR2DTo3DRep* placed = QOR2DTo3DRep::CreateRep(bag2D, o, x, y, 0);
  placed->Set2DPriorityAsZ(1);
  bag->AddChild(placed);
  bag->SetFiltered(1);
  // The line's box is 4 by 2, so its centre is (2, 1) and the sphere's radius is the square root
  // of 2² + 1², or 2.23607. The placement's axes are x and y from the origin, which leaves these
  // numbers unchanged in 3D.
  bag->ComputeBoundingElement(1);
  const std::string expected =
      "QOR3DBagRep attr=(0xFD040400, 0x000000FF) filtered=1 id=none sphere=(2, 1, 0) r=2.23607\n"
      "  QOR2DTo3DRep attr=(0xFD040400, 0x000000FF) filtered=0 id=none sphere=(2, 1, 0) r=2.23607 mode=0 "
      "priorityAsZ=1\n"
      "    QOR2DBagRep attr=(0xFD040400, 0x000000FF) filtered=0 id=0 box=[0, 4] x [0, 2]\n"
      "      QORDrwColoringRep attr=(0xFD040400, 0x000000FF) filtered=0 id=none box=[0, 4] x [0, 2] gp=1 "
      "[QOR2DLineGP (0xFD040B00, 0x000000FF)]\n";
  EXPECT_EQ(QORDumpRep(bag), expected);
  EXPECT_EQ(QORDumpRep(nullptr), "(null)\n");
  bag->Destroy();
}
