// Kind tests on representations follow the class hierarchy.
#include <functional>

#include "QOR2DBagRep.h"
#include "QOR2DPerforatedPolygonRep.h"
#include "QOR2DTo3DRep.h"
#include "QOR3DBagRep.h"
#include "QORDbuDittoRep.h"
#include "QORDrwColoringRep.h"
#include "QORDrwComplexTextRep.h"
#include "QORDrwCpxText2DBagRep.h"
#include "QORDrwDottingRep.h"
#include "QORDrwHatchingRep.h"
#include "QORSysDynamicCast.h"
#include "VisuFixture.h"

namespace {
// One row of the table: a class name, a way to make a rep of that class, and the kinds it must and
// must not claim.
struct KindCase {
  const char* className;
  // A factory rather than a finished rep, so building the table creates no reps; the test makes
  // each one, checks it and destroys it in turn.
  std::function<QORRep*()> make;
  std::vector<const char*> kinds;     // IsAKindOf true
  std::vector<const char*> notKinds;  // IsAKindOf false
};

// Three 2D points as x, y pairs, which matches the count of 3 passed with them.
const float kTriangle[] = {0, 0, 1, 0, 0, 1};

std::vector<KindCase> Cases() {
  return {
      {"QOR3DBagRep",
       [] { return QOR3DBagRep::CreateRep(); },
       {"QOR3DRep", "QORRep", "QORBaseUnknown"},
       {"QOR2DRep", "QOR2DTo3DRep", "QOR2DBagRep"}},
      {"QOR2DBagRep", [] { return QOR2DBagRep::CreateRep(); }, {"QOR2DRep", "QORRep"}, {"QOR3DRep", "QORDbuDittoRep"}},
      {"QORDrwCpxText2DBagRep",
       [] { return QORDrwCpxText2DBagRep::CreateRep(); },
       {"QOR2DBagRep", "QOR2DRep"},
       {"QORDrwComplexTextRep"}},
      {"QORDbuDittoRep", [] { return QORDbuDittoRep::CreateRep(); }, {"QOR2DRep"}, {"QOR2DBagRep"}},
      {"QORDrwColoringRep",
       [] { return QORDrwColoringRep::CreateRep(); },
       {"QOR2DCustomRep", "QOR2DRep"},
       {"QORDrwHatchingRep", "QOR2DBagRep"}},
      {"QORDrwHatchingRep", [] { return QORDrwHatchingRep::CreateRep(); }, {"QOR2DCustomRep"}, {"QORDrwDottingRep"}},
      {"QORDrwDottingRep", [] { return QORDrwDottingRep::CreateRep(); }, {"QOR2DCustomRep"}, {"QORDrwColoringRep"}},
      {"QORDrwComplexTextRep", [] { return QORDrwComplexTextRep::CreateRep(); }, {"QOR2DCustomRep"}, {"QOR2DBagRep"}},
      {"QOR2DPerforatedPolygonRep",
       [] { return QOR2DPerforatedPolygonRep::CreateRep(kTriangle, 3); },
       {"QOR2DRep"},
       {"QOR2DCustomRep"}},
      {"QOR2DTo3DRep",
       [] {
         // This rep needs a 2D rep to place, so the factory makes a bag for it. The test destroys
         // only the outer rep and keeps no pointer to the bag.
         const float o[] = {0, 0, 0}, x[] = {1, 0, 0}, y[] = {0, 1, 0};
         return QOR2DTo3DRep::CreateRep(QOR2DBagRep::CreateRep(), o, x, y, 0);
       },
       {"QOR3DRep", "QORRep"},
       {"QOR3DBagRep", "QOR2DRep"}},
  };
}
}  // namespace

using RepKinds = VisuTest;

TEST_F(RepKinds, EachRepIsAKindOfItsBasesOnly) {
  for (const KindCase& c : Cases()) {
    // The checks run in a loop, so the class name is attached to each failure; otherwise a failing
    // line would not tell which case it came from.
    SCOPED_TRACE(c.className);
    QORRep* rep = c.make();
    ASSERT_NE(rep, nullptr);
    EXPECT_STREQ(rep->IsA(), c.className);
    // A class counts as a kind of itself, which is why the tables list only its bases.
    EXPECT_TRUE(rep->IsAKindOf(c.className));
    for (const char* kind : c.kinds) EXPECT_TRUE(rep->IsAKindOf(kind)) << kind;
    // The refused kinds are siblings, derived classes and classes from the other branch: a
    // QOR3DBagRep is neither a QOR2DTo3DRep nor a QOR2DRep.
    for (const char* kind : c.notKinds) EXPECT_FALSE(rep->IsAKindOf(kind)) << kind;
    EXPECT_STREQ(rep->GetMetaObject()->GetFrameworkName(), "QORVisualization");
    rep->Destroy();
  }
}

TEST_F(RepKinds, DynamicCastAgreesWithTheKindTest) {
  QORRep* rep = QORDrwCpxText2DBagRep::CreateRep();
  // The pointer's static type is the common base QORRep, so the casts depend on the real class.
  // The cast to its base bag succeeds, while the cast to the ditto fails although both are 2D
  // reps. A null pointer gives null.
  EXPECT_NE(QORSysDynamicCast<QOR2DBagRep>(rep), nullptr);
  EXPECT_EQ(QORSysDynamicCast<QORDbuDittoRep>(rep), nullptr);
  EXPECT_EQ(QORSysDynamicCast<QOR2DTo3DRep>(static_cast<QORRep*>(nullptr)), nullptr);
  rep->Destroy();
}
