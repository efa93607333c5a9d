// The admissible-tolerance record: flag-wise joins and the filters by kind.
#include <gtest/gtest.h>

#include <vector>

#include "QORTPSExpertTolerances.h"

namespace {

// Flags are set one at a time through Set, so the order of the list has no effect and a repeated
// flag changes nothing.
QORTPSExpertTolerances RecordOf(const std::vector<int>& iFlags) {
  QORTPSExpertTolerances record;
  for (int flag : iFlags) record.Set(flag);
  return record;
}

// The flags are walked upwards, so the result is sorted whatever order they were set in, and the
// lists compared with it have to be written in ascending order.
std::vector<int> FlagsOf(const QORTPSExpertTolerances& iRecord) {
  std::vector<int> flags;
  for (int flag = 0; flag < QORTPSExpertTolerances::FlagCount; ++flag)
    if (iRecord.Get(flag)) flags.push_back(flag);
  return flags;
}

TEST(ExpertTolerances, StartsEmptyAndCopiesEveryFlag) {
  QORTPSExpertTolerances empty;
  EXPECT_TRUE(empty.IsEmpty());
  // 0 and 255 are the lowest and highest flags a record holds (256 is ignored in the next test),
  // so a copy that lost either end would show here.
  QORTPSExpertTolerances record = RecordOf({0, 127, 255});
  QORTPSExpertTolerances copy(record);
  EXPECT_EQ(FlagsOf(copy), (std::vector<int>{0, 127, 255}));
  // The target starts with a flag that the source lacks: an assignment that joined the flags
  // instead of replacing them would leave 5 set and fail the comparison.
  QORTPSExpertTolerances assigned = RecordOf({5});
  assigned = record;
  EXPECT_EQ(assigned, record);
  record.Reset();
  EXPECT_TRUE(record.IsEmpty());
  EXPECT_FALSE(copy.IsEmpty()) << "a copy does not share the flags";
}

TEST(ExpertTolerances, FlagsOutsideTheRecordAreIgnored) {
  QORTPSExpertTolerances record;
  record.Set(-1);
  record.Set(256);
  EXPECT_TRUE(record.IsEmpty());
  EXPECT_EQ(record.Get(256), 0);
  // Any value other than 0 has to be stored as 1, because the filter test below adds up the
  // results of Get.
  record.Set(3, 7);
  EXPECT_EQ(record.Get(3), 1) << "a flag holds 0 or 1";
}

TEST(ExpertTolerances, MergeWithEmptyLeavesTheRecordAndIntersectWithEmptyEmptiesIt) {
  const QORTPSExpertTolerances original = RecordOf({0, 20, 101, 200});
  QORTPSExpertTolerances merged = original;
  merged.MergeWith(QORTPSExpertTolerances());
  EXPECT_EQ(merged, original);
  QORTPSExpertTolerances intersected = original;
  intersected.IntersectsWith(QORTPSExpertTolerances());
  EXPECT_TRUE(intersected.IsEmpty());
}

TEST(ExpertTolerances, MergeIsOrAndIntersectIsAnd) {
  QORTPSExpertTolerances record = RecordOf({1, 2, 3});
  // Flag 3 is on both sides and has to stay set, which an exclusive or would get wrong.
  record.MergeWith(RecordOf({3, 4}));
  EXPECT_EQ(FlagsOf(record), (std::vector<int>{1, 2, 3, 4}));
  // 9 is only in the argument and 1 and 3 only in the record, so just 2 and 4 survive.
  record.IntersectsWith(RecordOf({2, 4, 9}));
  EXPECT_EQ(FlagsOf(record), (std::vector<int>{2, 4}));
}

TEST(ExpertTolerances, SizeAndGeometricalFiltersSplitTheRecord) {
  QORTPSExpertTolerances all;
  for (int flag = 0; flag < QORTPSExpertTolerances::FlagCount; ++flag) all.Set(flag);
  QORTPSExpertTolerances sizes = all, geometrical = all;
  sizes.KeepSizeOnlySpecifications();
  geometrical.KeepGeometricalSpecificationsOnly();
  for (int flag = 0; flag < QORTPSExpertTolerances::FlagCount; ++flag) {
    // The sum is 1 only when exactly one filter kept the flag: 2 would mean that both did, 0 that
    // neither did.
    EXPECT_EQ(sizes.Get(flag) + geometrical.Get(flag), 1) << "flag " << flag << " is one kind or the other";
    EXPECT_EQ(sizes.Get(flag) == 1, QORTPSExpertTolerances::IsSizeSpecification(flag)) << flag;
  }
  // The dimension kinds are size specifications, the form tolerances are not.
  EXPECT_EQ(sizes.Get(72), 1);
  EXPECT_EQ(sizes.Get(131), 1);
  EXPECT_EQ(sizes.Get(0), 0);
  EXPECT_EQ(geometrical.Get(101), 1);
}

TEST(ExpertTolerances, ReferenceFrameVariantsKeepOnlyTheListedOnes) {
  QORTPSExpertTolerances all;
  for (int flag = 0; flag < QORTPSExpertTolerances::FlagCount; ++flag) all.Set(flag);

  QORRawCollint everyVariant{1, 2, 3, 4, 5, 6, 7, 8, 9};
  QORTPSExpertTolerances unchanged = all;
  unchanged.KeepGTwithDRFXWithRespectToList(everyVariant);
  EXPECT_EQ(unchanged, all);

  QORRawCollint someVariants{2, 5};
  QORTPSExpertTolerances filtered = all;
  filtered.KeepGTwithDRFXWithRespectToList(someVariants);
  for (int flag = 0; flag < QORTPSExpertTolerances::FlagCount; ++flag) {
    const int variant = QORTPSExpertTolerances::DRFVariantOf(flag);
    // Variant 0 marks a flag without a variant, which the filter leaves alone whatever the list
    // holds.
    const bool kept = variant == 0 || variant == 2 || variant == 5;
    EXPECT_EQ(filtered.Get(flag) == 1, kept) << "flag " << flag << " of variant " << variant;
  }
  // These two keep the loop above meaningful: if DRFVariantOf gave 0 for every flag, a filter that
  // removed nothing would pass it.
  EXPECT_NE(QORTPSExpertTolerances::DRFVariantOf(30), 0);
  EXPECT_EQ(QORTPSExpertTolerances::DRFVariantOf(101), 0);

  QORRawCollint none;
  QORTPSExpertTolerances cleared = all;
  cleared.KeepGTwithDRFXWithRespectToList(none);
  // An empty list allows no variant, so this whole range has to be cleared, in contrast to the
  // full list above, which removes nothing.
  for (int flag = 30; flag <= 71; ++flag) EXPECT_EQ(cleared.Get(flag), 0) << flag;
}

}  // namespace
