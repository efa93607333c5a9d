// The number formats of dimensions, targets, reference frames and
// tolerances: which object holds each format, and the two forms of precision.
#include <functional>

#include "QORITPSNumericalDisplayFormat.h"
#include "QORIZEKNumericalDisplayFormat.h"
#include "QORTPSToleranceValueConversionToolBox.h"
#include "SemanticFixture.h"

namespace {

// Checks, for a given format type, whether an operation lands in a drafting value format, in the
// secondary format or in the model's tolerance format. SetUp gives these holders different
// contents, so an answer or a call log tells where it came from. Precision crosses the interface
// as a count of decimals but is held as a power of ten in the drafting and secondary formats,
// hence the separate conversion test. The last tests cover the short form, which takes no type and
// passes type 0 on to the long form.
class NumberFormats : public SemanticDimensionTest {
 protected:
  void SetUp() override {
    SemanticDimensionTest::SetUp();
    // Read back as 2 decimals, and the next one as 3, so the two drafting formats can be told
    // apart by precision.
    format1_->precision_ = 0.01;
    format2_->precision_ = 0.001;
    // This name and "MODEL" below tell a drafting answer from one given by the model.
    format1_->formatName_ = QORUnicodeString("NUM.DIMM");
    dimension_->ToleranceFormat().name = QORUnicodeString("MODEL");
  }
  QORIZEKNumericalDisplayFormat_var Format() { return QORQuery<QORIZEKNumericalDisplayFormat>(dimension_); }
  // Counts all model calls whatever the operation; callers compare the count before and after a
  // call, since the log is not cleared.
  int ModelCalls() const { return static_cast<int>(dimension_->ToleranceFormat().calls.All().size()); }
};

using Conversion = QORTPSToleranceValueConversionToolBox;

}  // namespace

TEST(PrecisionConversion, DecimalsAreNegativePowersOfTen) {
  const struct {
    int decimals;
    double precision;
  } cases[] = {{0, 1.0}, {1, 0.1}, {2, 0.01}, {4, 0.0001}};
  for (const auto& c : cases) {
    // The comparison allows a few units in the last place, because a computed power such as 0.0001
    // need not match the literal bit for bit.
    EXPECT_DOUBLE_EQ(Conversion::ConvertPrecisionFromIntToDouble(c.decimals), c.precision) << c.decimals;
    // 0.0001 has no exact binary form, so its logarithm may fall just beside -4. The conversion
    // must still give 4, which plain truncation would not guarantee.
    EXPECT_EQ(Conversion::ConvertPrecisionFromDoubleToInt(c.precision), c.decimals) << c.decimals;
  }
  // Zero and negative precisions have no logarithm and give 0 decimals.
  EXPECT_EQ(Conversion::ConvertPrecisionFromDoubleToInt(0.0), 0);
  EXPECT_EQ(Conversion::ConvertPrecisionFromDoubleToInt(-1.0), 0);
  // 10.0 would work out as -1 decimals; the result does not go below 0.
  EXPECT_EQ(Conversion::ConvertPrecisionFromDoubleToInt(10.0), 0);
}

TEST_F(NumberFormats, AChamferDimensionsTwoValuesLiveInTheDraftingFormatsOneAndTwo) {
  // The chamfer role is what sends type 1 to the second drafting format; without it type 1 is
  // treated like type 2.
  dimension_->GiveDimensionRoles(QORTPSDimRole::Chamfer);
  int decimals = -1;
  EXPECT_EQ(Format()->GetPrecision(&decimals, 0), S_OK);
  EXPECT_EQ(decimals, 2);
  EXPECT_EQ(Format()->GetPrecision(&decimals, 1), S_OK);
  EXPECT_EQ(decimals, 3);
  // The first argument is the number of decimals, the second the type: 4 decimals become 0.0001 in
  // format two, and format one keeps its 0.01.
  EXPECT_EQ(Format()->SetPrecision(4, 1), S_OK);
  EXPECT_DOUBLE_EQ(format2_->precision_, 0.0001);
  EXPECT_DOUBLE_EQ(format1_->precision_, 0.01);
}

TEST_F(NumberFormats, OtherTypesSendThePrecisionToTheSecondaryFormatAndTheRestToTheModel) {
  dimension_->GiveDimensionRoles(QORTPSDimRole::Chamfer);
  // 0.1 reads back as 1 decimal, a value that neither drafting format would give.
  dimension_->SetSecondaryPrecision(0.1);
  int decimals = -1;
  EXPECT_EQ(Format()->GetPrecision(&decimals, 2), S_OK);
  EXPECT_EQ(decimals, 1);
  EXPECT_EQ(Format()->SetPrecision(3, 2), S_OK);
  EXPECT_DOUBLE_EQ(dimension_->SecondaryPrecision(), 0.001);
  QORUnicodeString name;
  EXPECT_EQ(Format()->GetFormatName(name, 2), S_OK);
  EXPECT_EQ(name, QORUnicodeString("MODEL"));
  // The type is forwarded to the model unchanged.
  EXPECT_EQ(dimension_->ToleranceFormat().calls.Last("GetFormatName")->arguments, std::vector<std::string>{"2"});
  // Without a chamfer, type 1 is one of the other types.
  dimension_->WithdrawDimensionRoles(QORTPSDimRole::Chamfer);
  EXPECT_EQ(Format()->GetPrecision(&decimals, 1), S_OK);
  // 3 comes from the 0.001 written through type 2 above. Format two holds 0.001 as well, so the
  // number alone does not show the source; the empty call log of format two at the end does.
  EXPECT_EQ(decimals, 3);
  EXPECT_EQ(Format()->GetFormatName(name, 1), S_OK);
  EXPECT_EQ(name, QORUnicodeString("MODEL"));
  EXPECT_TRUE(format2_->Calls().All().empty());
}

TEST_F(NumberFormats, EachOperationOfTypeZeroReachesTheFormatsHolder) {
  struct Case {
    const char* operation;
    std::function<HRESULT(QORIZEKNumericalDisplayFormat*)> call;
    bool drafting;  // the drafting value format, else the model's tolerance format
  };
  // Static storage lets the lambdas use these without capturing them. Their values do not matter,
  // they only receive answers.
  static int i = 0, j = 0, k = 0, l = 0;
  static QORUnicodeString name;
  const Case cases[] = {
      {"GetPrecision", [](auto* f) { return f->GetPrecision(&i, 0); }, true},
      {"SetPrecision", [](auto* f) { return f->SetPrecision(3, 0); }, true},
      {"GetSeparator", [](auto* f) { return f->GetSeparator(&i, 0); }, false},
      {"SetSeparator", [](auto* f) { return f->SetSeparator(1, 0); }, false},
      {"GetDisplayTrailingZero", [](auto* f) { return f->GetDisplayTrailingZero(&i, 0); }, false},
      {"SetDisplayTrailingZero", [](auto* f) { return f->SetDisplayTrailingZero(1, 0); }, false},
      {"GetDisplayLeadingZero", [](auto* f) { return f->GetDisplayLeadingZero(&i, 0); }, false},
      {"SetDisplayLeadingZero", [](auto* f) { return f->SetDisplayLeadingZero(0, 0); }, false},
      {"GetDisplayFactor", [](auto* f) { return f->GetDisplayFactor(i, 0); }, true},
      {"GetAvailableDisplayFactor", [](auto* f) { return f->GetAvailableDisplayFactor(i, 0); }, true},
      {"GetFormatName", [](auto* f) { return f->GetFormatName(name, 0); }, true},
      {"SetFormatName", [](auto* f) { return f->SetFormatName(QORUnicodeString("N"), 0); }, true},
      {"SetDisplayFactor", [](auto* f) { return f->SetDisplayFactor(7, 0); }, true},
      {"GetNumDisplayProperties", [](auto* f) { return f->GetNumDisplayProperties(i, j, k, l, 0); }, false},
  };
  // The dimension has no chamfer role here: type 0 reaches drafting format one without it.
  QORIZEKNumericalDisplayFormat_var format = Format();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    // The drafting log is cleared for each row while the model's log keeps growing, so one is
    // tested for presence and the other for growth.
    format1_->ClearCalls();
    const int modelCalls = ModelCalls();
    EXPECT_EQ(c.call(format.get()), S_OK);
    // Together the two checks demand that exactly one holder was reached: a call that touched
    // both, or neither, fails one of them.
    EXPECT_EQ(format1_->Calls().Count(c.operation) > 0, c.drafting);
    EXPECT_EQ(ModelCalls() > modelCalls, !c.drafting);
  }
  // The setters of the table left these values: 3 decimals stored as 0.001, factor 7 and name "N".
  EXPECT_DOUBLE_EQ(format1_->precision_, 0.001);
  EXPECT_EQ(format1_->displayFactor_, 7);
  EXPECT_EQ(format1_->formatName_, QORUnicodeString("N"));
}

TEST_F(NumberFormats, WithoutDraftingComponentTheRoutedOperationsFailAndWriteNothing) {
  dimension_->SetDrawingComponent(nullptr);
  // The starting values differ from any plausible answer, so an output written in spite of the
  // failure would be noticed.
  int decimals = 7, factor = 8;
  QORUnicodeString name("kept");
  EXPECT_EQ(Format()->GetPrecision(&decimals, 0), E_FAIL);
  EXPECT_EQ(decimals, 7);
  EXPECT_EQ(Format()->SetPrecision(2, 0), E_FAIL);
  EXPECT_EQ(Format()->GetDisplayFactor(factor, 0), E_FAIL);
  EXPECT_EQ(factor, 8);
  EXPECT_EQ(Format()->GetFormatName(name, 0), E_FAIL);
  EXPECT_EQ(name, QORUnicodeString("kept"));
  int separator = -1;
  // Separators belong to the model's format, so they still work when the dimension has no drawing
  // component.
  dimension_->ToleranceFormat().separator = 3;
  EXPECT_EQ(Format()->GetSeparator(&separator, 0), S_OK);
  EXPECT_EQ(separator, 3);
  // A missing format of the index fails the same way.
  dimension_->SetDrawingComponent(component_);
  // Index 1 is the format that serves type 0. The component is back, and the absent format alone
  // makes the call fail.
  main_->SetFormat(1, nullptr);
  EXPECT_EQ(Format()->GetPrecision(&decimals, 0), E_FAIL);
  EXPECT_EQ(decimals, 7);
}

TEST_F(NumberFormats, WithoutSecondaryFormatTheOtherTypesFailWithZeroDecimals) {
  int decimals = 5;
  EXPECT_EQ(Format()->GetPrecision(&decimals, 2), E_FAIL);
  // Unlike the failure for type 0, which leaves the output alone, this one sets it to 0.
  EXPECT_EQ(decimals, 0);
  EXPECT_EQ(Format()->SetPrecision(2, 2), E_FAIL);
  // A null out-pointer is refused, not written.
  EXPECT_EQ(Format()->GetPrecision(nullptr, 0), E_FAIL);
  EXPECT_EQ(Format()->GetPrecision(nullptr, 2), E_FAIL);
}

TEST_F(NumberFormats, TheDimensionsTieIsReusedAndItHasNoShortForm) {
  QORIZEKNumericalDisplayFormat_var first = Format();
  QORIZEKNumericalDisplayFormat_var second = Format();
  // Both handles are alive here, so equal addresses mean one shared tie and not a reused piece of
  // memory.
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(first->GetMetaObject()->GetTypeOfClass(), QORTieReuse);
  void* shortForm = nullptr;
  EXPECT_EQ(dimension_->QueryInterface(IID_QORITPSNumericalDisplayFormat, &shortForm), E_NOINTERFACE);
  EXPECT_EQ(shortForm, nullptr);
}

TEST_F(NumberFormats, TheShortFormOfATargetMeansTheModelsPrimaryFormatMatchedByName) {
  QORTPSAnnotation* target = Own(new QORTPSAnnotation("QORTPSTarget"));
  // A reference into the target's own model format, so later changes made through the interface
  // are visible in it.
  QORTPSToleranceNumberFormat& model = target->ToleranceFormat();
  model.availableDisplayFactor = 6;
  QORITPSNumericalDisplayFormat_var format = QORQuery<QORITPSNumericalDisplayFormat>(target);
  ASSERT_TRUE(format);
  EXPECT_EQ(format->SetDisplayFactor(9), S_OK);
  EXPECT_EQ(model.displayFactor, 9);
  EXPECT_EQ(model.calls.All().back().operation, "SetDisplayFactor");
  // The logged argument is the type: the short form had none to give and 0 was supplied for it.
  EXPECT_EQ(model.calls.All().back().arguments, std::vector<std::string>{"0"});
  int available = 0;
  EXPECT_EQ(format->GetAvailableDisplayFactor(available), S_OK);
  EXPECT_EQ(available, 6);
  EXPECT_EQ(model.calls.All().back().operation, "GetAvailableDisplayFactor");
  EXPECT_EQ(format->SetPrecision(4), S_OK);
  // The model keeps precision as a number of decimals, so 4 is stored as it is, with no power of
  // ten.
  EXPECT_EQ(model.precision, 4);
  // The long form of a target routes nothing: type 1 is the model's too.
  int decimals = 0;
  EXPECT_EQ(QORQuery<QORIZEKNumericalDisplayFormat>(target)->GetPrecision(&decimals, 1), S_OK);
  EXPECT_EQ(decimals, 4);
}

TEST_F(NumberFormats, TheShortFormOfAToleranceWithoutTheLongFormFailsEveryOperation) {
  QORTPSAnnotation* tolerance = Own(new QORTPSAnnotation("QORTPSToleranceWithDRF"));
  QORITPSNumericalDisplayFormat_var format = QORQuery<QORITPSNumericalDisplayFormat>(tolerance);
  ASSERT_TRUE(format);
  // One variable serves as output of the getters and input of the factor setter. Finding 3 at the
  // end shows that none of the failing getters wrote to it.
  int value = 3;
  QORUnicodeString name;
  EXPECT_EQ(format->GetPrecision(&value), E_FAIL);
  EXPECT_EQ(format->SetPrecision(1), E_FAIL);
  EXPECT_EQ(format->GetSeparator(&value), E_FAIL);
  EXPECT_EQ(format->SetSeparator(1), E_FAIL);
  EXPECT_EQ(format->GetDisplayTrailingZero(&value), E_FAIL);
  EXPECT_EQ(format->SetDisplayTrailingZero(1), E_FAIL);
  EXPECT_EQ(format->GetDisplayLeadingZero(&value), E_FAIL);
  EXPECT_EQ(format->SetDisplayLeadingZero(1), E_FAIL);
  EXPECT_EQ(format->GetDisplayFactor(value), E_FAIL);
  EXPECT_EQ(format->SetDisplayFactor(value), E_FAIL);
  EXPECT_EQ(format->GetAvailableDisplayFactor(value), E_FAIL);
  EXPECT_EQ(format->GetFormatName(name), E_FAIL);
  EXPECT_EQ(format->SetFormatName(name), E_FAIL);
  EXPECT_EQ(value, 3);
}
