// The services the reference-frame component reads: a set's TTRS factory, the
// label analyser, the standard information and the datum lists of a frame.
#include <gtest/gtest.h>

#include "QORComponentFactory.h"
#include "QORIZEKLabelAnalyser.h"
#include "QORIZEKStandardInformation.h"
#include "QORIZEKStandardServices.h"
#include "QORMmrTTRSObject.h"
#include "QORPlatformReset.h"
#include "QORSetTTRSFactory.h"
#include "QORTPSAnnotation.h"
#include "QORTPSDatumReferenceFrameServices.h"
#include "QORZEKLabelAnalyser.h"
#include "QORZEKStandardService.h"

namespace {
class ReferenceFrameServices : public ::testing::Test {
 protected:
  void SetUp() override { QORResetPlatform(); }
  void TearDown() override { QORResetPlatform(); }
};

TEST_F(ReferenceFrameServices, TheFactoryComposesTheSameSetForTheSameList) {
  QORBaseUnknown_var set = QORBaseUnknown_var::Adopt(new QORTPSAnnotation("QORTPSSet"));
  QORBaseUnknown_var a = QORBaseUnknown_var::Adopt(new QORMmrTTRSObject(2));
  QORBaseUnknown_var b = QORBaseUnknown_var::Adopt(new QORMmrTTRSObject(1));
  QORIZEKSetTTRSFactory_var access;
  ASSERT_EQ(QORZEKInstantiateComponent(23, IID_QORIZEKSetTTRSFactory, access.OutPointer()), S_OK);
  QORITTRSFactory_var factory;
  ASSERT_EQ(access->GetTTRSFactory(set.get(), reinterpret_cast<QORBaseUnknown**>(factory.Out())), S_OK);
  QORITTRSFactory_var asked = QORQuery<QORITTRSFactory>(factory.get());
  QORBaseUnknown_var ab, again, ba;
  ASSERT_EQ(asked->ComposeTTRS(QORListValQORBaseUnknown_var{a, b}, ab.Out(), 0), S_OK);
  ASSERT_EQ(asked->ComposeTTRS(QORListValQORBaseUnknown_var{a, b}, again.Out(), 0), S_OK);
  ASSERT_EQ(asked->ComposeTTRS(QORListValQORBaseUnknown_var{b, a}, ba.Out(), 0), S_OK);
  EXPECT_TRUE(QORComCmp(ab.get(), again.get()));
  EXPECT_FALSE(QORComCmp(ab.get(), ba.get()));
  QORMmrTTRSObject* composite = QORMmrTTRSObject::FromObject(ab.get());
  ASSERT_NE(composite, nullptr);
  ASSERT_EQ(composite->Components().Size(), 2);
  EXPECT_TRUE(QORComCmp(composite->Components()[1].get(), a.get())) << "in the order given";
  QORBaseUnknown_var none;
  EXPECT_EQ(asked->ComposeTTRS(QORListValQORBaseUnknown_var{}, none.Out(), 0), E_FAIL);
  QORSetTTRSFactory::FailCompositionOf({a.get(), b.get()});
  EXPECT_EQ(asked->ComposeTTRS(QORListValQORBaseUnknown_var{a, b}, none.Out(), 0), E_FAIL);
  EXPECT_FALSE(none);
  EXPECT_EQ(QORSetTTRSFactory::Calls().Count("ComposeTTRS"), 5);
  QORSetTTRSFactory::SetUnavailable(true);
  QORBaseUnknown_var unavailable;
  EXPECT_EQ(access->GetTTRSFactory(set.get(), unavailable.Out()), E_FAIL);
}

TEST_F(ReferenceFrameServices, TheAnalyserAnswersWhatItWasGiven) {
  QORBaseUnknown_var frame = QORBaseUnknown_var::Adopt(new QORTPSAnnotation("QORTPSReferenceFrame"));
  QORZEKStandardService::SetObjectStandard(frame.get(), 0, 1, 3);
  QORIZEKLabelAnalyser_var analyser;
  ASSERT_EQ(QORZEKInstantiateComponentBase(72, IID_QORIZEKLabelAnalyser, analyser.OutPointer()), S_OK);
  int first = -1, second = -1, version = -1;
  EXPECT_EQ(analyser->GetStandard(&first, &second, &version), E_FAIL) << "no context";
  analyser->SetContext(frame.get());
  ASSERT_EQ(analyser->GetStandard(&first, &second, &version), S_OK);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(version, 3) << "the same as the standard service";
  QORIZEKStandardInformation_var information;
  ASSERT_EQ(QORZEKInstantiateComponentBase(0, IID_QORIZEKStandardInformation, information.OutPointer()), S_OK);
  EXPECT_EQ(information->GetStandardInformation(frame.get(), &first, &second, &version), S_OK);

  QORZEKLabelAnalyser::SetRewriting("A", "B");
  QORZEKLabelAnalyser::SetTokens("A(M)", {{1, 0, "A"}, {2, 2, "(M)"}});
  QORUnicodeString text;
  EXPECT_EQ(analyser->RewriteLabel("A", &text), S_OK);
  EXPECT_EQ(text, QORUnicodeString("B"));
  EXPECT_EQ(analyser->FilterTokens("A", QORRawCollint{0, 2}, &text), S_OK);
  EXPECT_TRUE(text.IsEmpty()) << "nothing given: nothing to change";
  EXPECT_EQ(analyser->GetLabelText("C", &text), S_OK);
  EXPECT_EQ(text, QORUnicodeString("C"));
  QORRawCollint kinds, values;
  QORListValQORUnicodeString texts;
  ASSERT_EQ(analyser->Tokenize("A(M)", &kinds, &values, &texts), S_OK);
  EXPECT_EQ(kinds, (QORRawCollint{1, 2}));
  EXPECT_EQ(values, (QORRawCollint{0, 2}));
  EXPECT_EQ(analyser->Tokenize("B", &kinds, &values, &texts), E_FAIL) << "no tokens for the text";
  QORZEKLabelAnalyser::SetFails("RewriteLabel", true);
  EXPECT_EQ(analyser->RewriteLabel("A", &text), E_FAIL);
  EXPECT_EQ(QORZEKLabelAnalyser::LastContext(), QORIdentityOf(frame.get()));
  EXPECT_EQ(QORZEKLabelAnalyser::Calls().Count("Tokenize"), 2);
}

TEST_F(ReferenceFrameServices, DatumListsAreNewCopiesOrNone) {
  QORBaseUnknown_var frame = QORBaseUnknown_var::Adopt(new QORTPSAnnotation("QORTPSReferenceFrame"));
  QORBaseUnknown_var datum = QORBaseUnknown_var::Adopt(new QORMmrTTRSObject(2));
  QORTPSAnnotation::From(frame.get())->Give(QORTPSRole::TPS);
  QORITPS_var context = QORQuery<QORITPS>(frame.get());
  ASSERT_TRUE(context);
  QORTPSDatumReferenceFrameServices services;
  QORITTRSList* list = reinterpret_cast<QORITTRSList*>(1);
  EXPECT_EQ(services.RetrieveDatums(nullptr, &list), E_FAIL);
  EXPECT_EQ(list, nullptr);
  QORITTRSList_var given;
  QORCreateQORITTRSList(given.Out());
  given->AddTTRS(0, datum.get());
  QORTPSDatumReferenceFrameServices::SetDatums(frame.get(), given.get());
  QORITTRSList_var datums, characteristic;
  ASSERT_EQ(services.RetrieveDatums(context.get(), datums.Out()), S_OK);
  int count = 0;
  datums->Count(&count);
  EXPECT_EQ(count, 1);
  EXPECT_NE(datums.get(), given.get()) << "a new list";
  EXPECT_EQ(services.RetrieveCharacteristicDatums(context.get(), characteristic.Out()), E_FAIL);
  EXPECT_FALSE(characteristic);
}
}  // namespace
