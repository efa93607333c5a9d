// The stand-ins the dimension models are tested with: the drawing component
// as a dimension model and a specification object with a father, the
// radius-diameter swap, the dimension service's conversions and the
// direction surface set of component 17.
#include <gtest/gtest.h>

#include "QORAnnDimensionSwap.h"
#include "QORComponentFactory.h"
#include "QORDrwComponent.h"
#include "QORError.h"
#include "QORIDrwAssociativeReference.h"
#include "QORIDrwDimDimensionMdl.h"
#include "QORIDrwDrwDimMdl.h"
#include "QORISpecObject.h"
#include "QORITPSDirectionTTRS.h"
#include "QORIZEKDimensionConversion.h"
#include "QORMmrTTRSObject.h"
#include "QORPlatformReset.h"
#include "QORTPSDimensionStandIn.h"
#include "QORTPSTTRSElementsService.h"
#include "QORZEKDimensionService.h"

namespace {
// The tests check absolute counts of recorded calls, such as two conversions, so each one has to
// start from a reset platform.
class DimensionModelStandIns : public ::testing::Test {
 protected:
  void SetUp() override { QORResetPlatform(); }
  void TearDown() override { QORResetPlatform(); }
};
}  // namespace

TEST_F(DimensionModelStandIns, TheComponentAnswersTheModelsByRoleAndItsSpecObjectGivesItsFather) {
  QORDrwComponent* component = new QORDrwComponent(QORDrwRole::DimDimensionMdl | QORDrwRole::SpecObject);
  QORDrwComponent* father = new QORDrwComponent();
  // A role that was not given makes the query return a null handle instead of an error.
  EXPECT_FALSE(QORQuery<QORIDrwDrwDimMdl>(component));
  EXPECT_FALSE(QORQuery<QORIDrwAssociativeReference>(component));
  // The answer is keyed by interface and operation name; the argument 3 plays no part in the 7
  // that comes back.
  component->SetAnswer("QORIDrwDimDimensionMdl::Operation5", 7);
  EXPECT_EQ(QORQuery<QORIDrwDimDimensionMdl>(component)->Operation5(3), 7);
  // Roles can be added to a living component. No answer is set for Operation4, so it falls back to
  // S_OK.
  component->Give(QORDrwRole::DrwDimMdl | QORDrwRole::AssociativeReference);
  EXPECT_EQ(QORQuery<QORIDrwDrwDimMdl>(component)->Operation4(), S_OK);
  EXPECT_TRUE(QORQuery<QORIDrwAssociativeReference>(component));

  component->SetFather(father);
  QORISpecObject_var spec = QORQuery<QORISpecObject>(component);
  QORBaseUnknown_var given;
  EXPECT_EQ(spec->GetFather(given.Out()), S_OK);
  // The two pointers may belong to different interfaces of one object, so identities are compared,
  // not addresses.
  EXPECT_EQ(QORIdentityOf(given.get()), QORIdentityOf(father));
  component->SetUpdateError("UpdateFailed");
  EXPECT_THROW(spec->Update(nullptr), QORError);
  // The count is 1 although Update threw, so the call has to be recorded before the error is
  // raised.
  EXPECT_EQ(component->Calls().Count("Update", "QORISpecObject"), 1);
  // The handles hold references of their own. Clearing them first keeps them from holding the
  // objects past the two releases below.
  spec = nullptr;
  given = nullptr;
  component->Release();
  father->Release();
}

TEST_F(DimensionModelStandIns, TheSwapHandsTheGivenDimensionAndRecordsEachRequest) {
  QORDrwComponent* dimension = new QORDrwComponent(QORDrwRole::AnnDimension);
  QORDrwComponent* swapped = new QORDrwComponent(QORDrwRole::AnnDimension);
  QORIAnnDimension_var input = QORQuery<QORIAnnDimension>(dimension);
  QORIAnnDimension_var out;
  // With no swapped dimension set, the swap fails and leaves the output handle null.
  EXPECT_EQ(ann::dim::SwapRadiusDiameter(input.get(), out), E_FAIL);
  EXPECT_FALSE(out);
  QORAnnDimensionSwap::SetSwapped(swapped);
  EXPECT_EQ(ann::dim::SwapRadiusDiameter(input.get(), out), S_OK);
  EXPECT_EQ(QORIdentityOf(out.get()), QORIdentityOf(swapped));
  // The failed request is recorded as well, hence two entries. Each is the address of the object
  // itself, although the swap was given its interface pointer.
  EXPECT_EQ(QORAnnDimensionSwap::Requests(), (std::vector<const void*>{dimension, dimension}));
  out = nullptr;
  input = nullptr;
  // The reset comes while both dimensions are still referenced, so the swap is done with them
  // before they are released.
  QORAnnDimensionSwap::Reset();
  EXPECT_TRUE(QORAnnDimensionSwap::Requests().empty());
  swapped->Release();
  dimension->Release();
}

TEST_F(DimensionModelStandIns, ServicesRecordTheirConversionsAndDirections) {
  auto* dimension = new QORTPSDimensionStandIn("QORTPSDimension");
  dimension->SetAdvanced(1, 2);
  QORITPSAdvDim_var advanced = QORQuery<QORITPSAdvDim>(dimension);
  QORIZEKDimensionConversion_var conversion;
  ASSERT_EQ(QORZEKInstantiateComponent(82, IID_QORIZEKDimensionConversion, conversion.OutPointer()), S_OK);
  EXPECT_EQ(conversion->ConvertHalvedValues(advanced.get()), S_OK);
  // The null input is refused but still recorded, which is why two calls are expected below.
  EXPECT_EQ(conversion->ConvertDoubledValues(nullptr), E_INVALIDARG);
  ASSERT_EQ(QORZEKDimensionService::Calls().All().size(), 2u);
  EXPECT_EQ(QORZEKDimensionService::Calls().All()[0].operation, "ConvertHalvedValues");
  // The recorded argument describes the object behind the interface, so it is compared with
  // dimension and not with advanced.
  EXPECT_EQ(QORZEKDimensionService::Calls().All()[0].arguments[0], QORStandInDescribeAddress(dimension));

  auto* ttrs = new QORMmrTTRSObject(2);
  ttrs->SetAnswers(QORMmrTTRSObject::RoleTTRS);
  QORITPSDirectionTTRS_var direction;
  ASSERT_EQ(QORTPSInstantiateComponent(17, IID_QORITPSDirectionTTRS, direction.OutPointer()), S_OK);
  // The temporary handle from the query ends with this statement; the service has to keep what it
  // was given by itself.
  EXPECT_EQ(direction->SetDirectionTTRS(QORQuery<QORITTRS>(ttrs).get()), S_OK);
  EXPECT_EQ(direction->SetDirectionTTRS(nullptr), E_INVALIDARG);
  // Unlike the conversion calls, a refused null leaves no entry here. The list is numbered from 1,
  // so its single element is [1].
  ASSERT_EQ(QORTPSTTRSElementsService::DirectionTTRSGiven().Size(), 1);
  EXPECT_EQ(QORIdentityOf(QORTPSTTRSElementsService::DirectionTTRSGiven()[1].get()), QORIdentityOf(ttrs));

  // What the dimension keeps of the swap: limits, single limit and mode.
  dimension->SetLimits(3.0, 7.0);
  dimension->SetLimitsKind(3);
  QORITPSDimensionLimits_var limits = QORQuery<QORITPSDimensionLimits>(dimension);
  int kind = 0;
  EXPECT_EQ(limits->GetLimitsKind(&kind), S_OK);
  EXPECT_EQ(kind, 3);
  limits->SetLimits(1.5, 3.5);
  // The single limit is kept apart from the pair, so 4.0 leaves 1.5 and 3.5 as they are.
  limits->SetSingleLimit(4.0);
  advanced->SetMode(1);
  EXPECT_EQ(dimension->FirstLimit(), 1.5);
  EXPECT_EQ(dimension->SecondLimit(), 3.5);
  EXPECT_EQ(dimension->SingleLimit(), 4.0);
  EXPECT_EQ(dimension->AdvancedMode(), 1);

  direction = nullptr;
  conversion = nullptr;
  advanced = nullptr;
  limits = nullptr;
  // The platform is reset after the local handles are cleared and before the test gives up its own
  // references, while ttrs and dimension are still alive.
  QORResetPlatform();
  ttrs->Release();
  dimension->Release();
}
