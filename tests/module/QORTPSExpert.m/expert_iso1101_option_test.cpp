// The ISO 1101:2012 option of the tolerancing expert: read from the standard
// of the toleranced surface set when it is set, and the flags it selects.
#include <cstdlib>

#include "ExpertFixture.h"

namespace {
// A composite planar set of advanced class 7 with bits 0x4010, no component.
const ExpertFlags WithOption = {0, 6, 12, 20, 25, 99, 101, 106, 124, 126, 129, 130, 215, 217, 220, 223, 236, 239};
// The two lists share 0, 6, 12, 20, 25, 99, 101 and 106. Without the option 3, 30, 105 and 110
// join them; with it, ten flags from 124 to 239 do, so a wrong choice of the option cannot match
// the expected list.
const ExpertFlags WithoutOption = {0, 3, 6, 12, 20, 25, 30, 99, 101, 105, 106, 110};

struct OptionCase {
  const char* name;
  unsigned char isoFlag;
  int version;
  bool variableSet;
  bool option;
};

class ExpertIso1101Option : public ExpertTest, public ::testing::WithParamInterface<OptionCase> {
 protected:
  QORMmrTTRSObject* PlanarSet() {
    QORMmrTTRSObject* set = NewSet(2, true, 7, 0x4010);
    set->SetMultiplicity(0);
    return set;
  }
};
}  // namespace

TEST_P(ExpertIso1101Option, SelectsTheFlagsOfTheStandard) {
  const OptionCase& c = GetParam();
  QORMmrTTRSObject* set = PlanarSet();
  SetStandard(set, c.isoFlag, c.version);
  // This has to come before Compute, which reads the option. In the rows the variable turns the
  // option off for version 3 only: Version3VariableSet expects false, Version4VariableSet and
  // Version5IsoFlag still expect true.
  if (c.variableSet) setenv("ZEK_ISO1101_2012_NOT", "", 1);
  EXPECT_EQ(Compute(set), c.option ? WithOption : WithoutOption);
  EXPECT_EQ(Expert().Iso1101Option(), c.option);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpertIso1101Option,
    ::testing::Values(OptionCase{"Version3", 0, 3, false, true}, OptionCase{"Version3VariableSet", 0, 3, true, false},
                      OptionCase{"Version3IsoFlag", 1, 3, false, false}, OptionCase{"Version4", 0, 4, false, true},
                      OptionCase{"Version4VariableSet", 0, 4, true, true},
                      OptionCase{"Version5IsoFlag", 1, 5, true, true}, OptionCase{"Version2", 0, 2, false, false},
                      OptionCase{"NoStandard", 0, 0, false, false}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return info.param.name; });

TEST_F(ExpertIso1101Option, IsReadOnlyWhenTheTolerancedFeatureIsSet) {
  QORMmrTTRSObject* set = PlanarSet();
  SetStandard(set, 0, 3);
  EXPECT_EQ(Compute(set), WithOption);
  setenv("ZEK_ISO1101_2012_NOT", "1", 1);
  // The expert keeps the option it read with the feature, so computing again, even after a new
  // tolerance text, gives the old flags. Only the Compute further down, which sets the feature
  // again, sees the variable.
  EXPECT_EQ(Recompute(), WithOption) << "the variable counts only at the next SetTolerancedFeature";
  EXPECT_EQ(Expert().SetToleranceText(QORUnicodeString("A"), nullptr), S_OK);
  EXPECT_EQ(Recompute(), WithOption);
  EXPECT_EQ(Compute(set), WithoutOption);
  EXPECT_GE(QORZEKStandardService::Questions(), 2);
}

TEST_F(ExpertIso1101Option, IsOffWithoutTheStandardService) {
  QORMmrTTRSObject* set = PlanarSet();
  SetStandard(set, 0, 4);
  // Version 4 selects the option in the cases above, so the result here comes from the unbound
  // service alone. The count of zero shows that the standard was not asked at all.
  QORComponentFactory::Unbind(QORFactory::ZEK, 0);
  EXPECT_EQ(Compute(set), WithoutOption);
  EXPECT_EQ(QORZEKStandardService::Questions(), 0);
}
