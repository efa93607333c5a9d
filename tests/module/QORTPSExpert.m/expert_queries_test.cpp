// The shared queries of the expert services: the first surface set of an
// annotation, a datum's record and label, a non-semantic datum's label.
#include <gtest/gtest.h>

#include "DiagnosisFixture.h"
#include "QORTPSExpertAnnotationQueries.h"
#include "QORTPSExpertDatumQueries.h"
#include "QORTPSExpertNSDatumQueries.h"

TEST_F(DiagnosisTest, TheFirstSurfaceSetOfAnAnnotation) {
  QORTPSExpertAnnotationQueries queries;
  QORMmrTTRSObject* first = PlanarSet();
  QORTPSAnnotation* annotation = Keep(new QORTPSAnnotation("QORTPSDatum", QORTPSRole::TPS));
  annotation->AddTTRS(first);
  // A second set makes the order matter: with one set, a query that returned the last would pass
  // too.
  annotation->AddTTRS(PlanarSet());
  QORBaseUnknown* ttrs = nullptr;
  ASSERT_EQ(queries.GetFirstTTRS(annotation, &ttrs), S_OK);
  EXPECT_EQ(QORIdentityOf(ttrs), QORIdentityOf(first));
  // The query hands over a reference, which the caller must release.
  ttrs->Release();
  ttrs = nullptr;

  QORTPSAnnotation* without = Keep(new QORTPSAnnotation("QORTPSDatum", QORTPSRole::TPS));
  // When the list itself fails, the test accepts any failure code; once the annotation gives no
  // list, it asks for exactly E_FAIL.
  EXPECT_TRUE(FAILED(queries.GetFirstTTRS(without, &ttrs))) << "the list's failure";
  without->SetGivesNoTTRSList(true);
  EXPECT_EQ(queries.GetFirstTTRS(without, &ttrs), E_FAIL);
  EXPECT_EQ(queries.GetFirstTTRS(Keep(new QORTPSAnnotation("QORTPSText")), &ttrs), E_FAIL) << "no QORITPS";
  EXPECT_EQ(queries.GetFirstTTRS(nullptr, &ttrs), E_FAIL);
  // None of the four failing calls has written to the output pointer.
  EXPECT_EQ(ttrs, nullptr);
}

TEST_F(DiagnosisTest, TheRecordAndTheLabelOfDatums) {
  QORTPSAnnotationSet* set = NewSet();
  QORTPSDatumObject* datum = SoundDatum(set, "A");
  QORTPSAnnotation* nonSemantic = NonSemanticDatum(set, "B");
  QORTPSExpertDatumQueries datumQueries;
  QORTPSExpertNSDatumQueries nonSemanticQueries;
  const std::vector<int> datumFlags{0, 1, 2, 3, 4, 5, 129, 178, 179, 180};
  // The casts give both datums one pointer type, which the braced list needs to be deduced.
  for (QORBaseUnknown* annotation : {static_cast<QORBaseUnknown*>(datum), static_cast<QORBaseUnknown*>(nonSemantic)}) {
    QORTPSExpertTolerances record;
    record.Set(7);
    const HRESULT result = annotation == datum
                               ? datumQueries.FillTolerancesOfDatum(annotation, record)
                               : nonSemanticQueries.FillTolerancesOfNonSemanticDatum(annotation, record);
    EXPECT_EQ(result, S_OK);
    std::vector<int> flags;
    for (int flag = 0; flag < QORTPSExpertTolerances::FlagCount; ++flag)
      if (record.Get(flag)) flags.push_back(flag);
    std::vector<int> expected = datumFlags;
    // Flags 0 to 5 fill positions 0 to 5, so 7 belongs at position 6, before 129. The fill adds to
    // a record and does not reset it.
    expected.insert(expected.begin() + 6, 7);  // the flag set before stays
    EXPECT_EQ(flags, expected);
  }
  QORTPSExpertTolerances record;
  // Each query refuses the other kind of datum and leaves the record empty, so a caller must pick
  // the query by the kind of annotation.
  EXPECT_EQ(datumQueries.FillTolerancesOfDatum(nonSemantic, record), E_FAIL);
  EXPECT_EQ(nonSemanticQueries.FillTolerancesOfNonSemanticDatum(datum, record), E_FAIL);
  EXPECT_TRUE(record.IsEmpty());

  QORUnicodeString label("kept");
  EXPECT_EQ(datumQueries.GetDatumLabel(datum, label), S_OK);
  EXPECT_EQ(label.ToUTF8(), "A");
  EXPECT_EQ(nonSemanticQueries.GetNonSemanticDatumLabel(nonSemantic, label), S_OK);
  EXPECT_EQ(label.ToUTF8(), "B");
  datum->Fail("GetLabel");
  // The label is reset here because the calls above replaced it. The three failing calls that
  // follow must leave it as it is.
  label = QORUnicodeString("kept");
  EXPECT_EQ(datumQueries.GetDatumLabel(datum, label), E_FAIL);
  QORTPSAnnotation* withoutComponent = Keep(new QORTPSAnnotation("QORTPSNonSemanticDatum"));
  EXPECT_EQ(nonSemanticQueries.GetNonSemanticDatumLabel(withoutComponent, label), E_FAIL);
  // A drawing component alone is not enough: a drafting text is found now, yet the label query
  // still fails.
  withoutComponent->SetDrawingComponent(Keep(new QORDrwComponent(QORDrwRole::DraftingText)));
  EXPECT_EQ(nonSemanticQueries.GetNonSemanticDatumLabel(withoutComponent, label), E_FAIL) << "no datum feature";
  EXPECT_EQ(label.ToUTF8(), "kept");
}
