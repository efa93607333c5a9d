// The reference-frame component: the split of datum labels, the token
// analysis of a frame's labels, the frame's surface set from the labels of
// its set's datums, and the datum labels of a frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ModuleFixture.h"
#include "QORAssertion.h"
#include "QORComponentFactory.h"
#include "QORITPSComponent.h"
#include "QORITPSRefFrameTTRS.h"
#include "QORITTRSFactory.h"
#include "QORMmrTTRSObject.h"
#include "QORObjectModeler.h"
#include "QORSetTTRSFactory.h"
#include "QORTPSAnnotationSet.h"
#include "QORTPSDatumObject.h"
#include "QORTPSDatumReferenceFrameServices.h"
#include "QORTPSPurify.h"
#include "QORTPSRefFrameTTRS.h"
#include "QORTPSReferenceFrameObject.h"
#include "QORZEKLabelAnalyser.h"
#include "QORZEKStandardService.h"

namespace {

// A datum of the set that also answers QORITPSComponent, as the datums of the
// model do.
class ComponentDatum : public QORTPSDatumObject {
 public:
  // The label passes straight to the base, so the set and the analyser see this datum just as they
  // see a plain one; only the interface query differs.
  explicit ComponentDatum(const QORUnicodeString& iLabel) : QORTPSDatumObject(iLabel) {}

 protected:
  // The component interface is answered here first, through the facet, and any other request falls
  // through to the base. Without that fall-through the datum would lose the interfaces it has as a
  // QORTPSDatumObject.
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORITPSComponent) return ProvideFacet<ComponentFacet>(oObject);
    return QORTPSDatumObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class ComponentFacet : public QORFacet<QORITPSComponent, ComponentDatum> {
   public:
    using QORFacet::QORFacet;
  };
};

using Tokens = std::vector<QORZEKLabelAnalyser::Token>;

// Converts to UTF-8 std::string so that a whole list can be compared with literals in one
// EXPECT_EQ, which also prints the texts when it fails.
std::vector<std::string> Texts(const QORListValQORUnicodeString& iList) {
  std::vector<std::string> texts;
  for (const QORUnicodeString& text : iList) texts.push_back(text.ToUTF8());
  return texts;
}

std::vector<int> Ints(const QORRawCollint& iList) { return std::vector<int>(iList.begin(), iList.end()); }

// Gives each test a set and a frame already tied to it. The component under test reaches the set
// only through the frame it gets as context, so datums added with Datum() become visible to it
// without further wiring.
class RefFrameTTRSTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    set_ = Keep(new QORTPSAnnotationSet("QORTPSSet", QORTPSSetRole::ZEKSet));
    frame_ = Keep(new QORTPSReferenceFrameObject());
    frame_->SetSet(set_);
  }
  void TearDown() override {
    // The references held here go before the base class tears down, so the objects are not kept
    // alive past the module's own clean-up.
    objects_.clear();
    ModuleTest::TearDown();
  }
  // Takes over the reference the new object was born with and hands back the plain pointer. That
  // pointer is good until TearDown; a test must not release it.
  template <class T>
  T* Keep(T* iObject) {
    objects_.push_back(QORBaseUnknown_var::Adopt(iObject));
    return iObject;
  }
  // A datum of the set with the label and a surface set of its own; known to
  // the analyser too unless told otherwise.
  QORTPSDatumObject* Datum(const char* iLabel, bool iComponent = true, bool iForAnalyser = true) {
    // Both branches build a datum that is kept the same way. The plain one exists for tests that
    // need a datum without QORITPSComponent.
    QORTPSDatumObject* datum =
        iComponent ? Keep<QORTPSDatumObject>(new ComponentDatum(iLabel)) : Keep(new QORTPSDatumObject(iLabel));
    datum->AddTTRS(Keep(new QORMmrTTRSObject(2)));
    datum->SetContainer(nullptr);  // answers QORISpecObject
    set_->AddAnnotation(datum);
    if (iForAnalyser) QORZEKLabelAnalyser::AddDatum(iLabel, datum);
    return datum;
  }
  // These lists count from 1, so entry 1 is the surface set that Datum() added.
  static QORBaseUnknown* TTRSOf(QORTPSDatumObject* iDatum) { return iDatum->TTRS()[1].get(); }
  // What the set's factory composes of the surface sets, in order.
  QORBaseUnknown_var Composed(std::initializer_list<QORBaseUnknown*> iTTRS) {
    // Goes through the same factory service for the same set as the component is expected to use.
    // The tests then compare results by identity, so they rely on the factory handing back the
    // same object when the same surface sets are composed again.
    QORIZEKSetTTRSFactory_var services;
    QORZEKInstantiateComponent(23, IID_QORIZEKSetTTRSFactory, services.OutPointer());
    QORBaseUnknown_var factoryObject, composed;
    services->GetTTRSFactory(set_, factoryObject.Out());
    QORITTRSFactory_var factory = QORQuery<QORITTRSFactory>(factoryObject.get());
    QORListValQORBaseUnknown_var list;
    for (QORBaseUnknown* ttrs : iTTRS) list.Append(QORBaseUnknown_var(ttrs));
    factory->ComposeTTRS(list, composed.Out(), 0);
    return composed;
  }
  // Passing false leaves the component without a context, which the tests of refusals and of the
  // null context need.
  QORITPSRefFrameTTRS_var NewComponent(bool iWithContext = true) {
    QORITPSRefFrameTTRS_var component;
    EXPECT_EQ(QORInstantiateComponent("QORTPSRefFrameTTRS", IID_QORITPSRefFrameTTRS, component.OutPointer()), S_OK);
    // The context is the frame seen as QORITPS, not the set; the set is found from the frame.
    if (iWithContext) component->SetContext(QORQuery<QORITPS>(frame_).get());
    return component;
  }
  void SetStandard(int iFirst, int iSecond, int iVersion) {
    QORZEKStandardService::SetObjectStandard(frame_, iFirst, static_cast<unsigned char>(iSecond), iVersion);
  }
  // Compares object identity with QORComCmp rather than raw pointers, because two interface
  // pointers of one object may differ. The size is asserted first so that the indexing below stays
  // in range; a failed assertion leaves this helper only, and the calling test goes on.
  static void ExpectSame(const QORListValQORBaseUnknown_var& iList, std::initializer_list<QORBaseUnknown*> iObjects,
                         const char* iWhat) {
    ASSERT_EQ(iList.Size(), static_cast<int>(iObjects.size())) << iWhat;
    int position = 1;
    for (QORBaseUnknown* object : iObjects) EXPECT_TRUE(QORComCmp(iList[position++].get(), object)) << iWhat;
  }

  // Borrowed pointers: objects_ holds the references that keep both alive.
  QORTPSAnnotationSet* set_ = nullptr;
  QORTPSReferenceFrameObject* frame_ = nullptr;
  std::vector<QORBaseUnknown_var> objects_;
};

TEST_F(RefFrameTTRSTest, IsAComponentCreatedByNameAndAsTPSComponent21) {
  QORMetaClass* meta = QORTPSRefFrameTTRS::ClassMetaObject();
  EXPECT_STREQ(meta->GetClassName(), "QORTPSRefFrameTTRS");
  EXPECT_EQ(meta->GetTypeOfClass(), QORComponent);
  ASSERT_EQ(meta->GetLateTypes().size(), 1u);
  EXPECT_STREQ(meta->GetLateTypes().front()->GetClassName(), "QORTPSRefFrameTTRS");
  // The number 21 and the class name must lead to a component with the same interface; this one is
  // made by number, the next by name.
  QORITPSRefFrameTTRS_var byNumber;
  ASSERT_EQ(QORTPSInstantiateComponent(21, IID_QORITPSRefFrameTTRS, byNumber.OutPointer()), S_OK);
  EXPECT_EQ(byNumber->NotImplemented(), E_NOTIMPL);
  QORITPSRefFrameTTRS_var component = NewComponent();
  // The interface pointer is a tie, so the implementation behind it has to be fetched before its
  // Context() can be read.
  auto* impl = static_cast<QORTPSRefFrameTTRS*>(QORObjectModeler::TieExtension(component.get()));
  ASSERT_NE(impl, nullptr);
  EXPECT_TRUE(QORComCmp(impl->Context(), frame_));
  // A null context reports success and yet changes nothing, so a caller cannot use it to clear the
  // frame set earlier.
  EXPECT_EQ(component->SetContext(nullptr), S_OK);
  EXPECT_TRUE(QORComCmp(impl->Context(), frame_)) << "a null context is ignored";
  // The first tie is still held while the second is requested, so the differing addresses really
  // mean two objects and not one address used again.
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(component.get());
  QORITPSRefFrameTTRS_var again = QORITPSRefFrameTTRS_var::FromQuery(identity.get());
  EXPECT_NE(again.get(), component.get()) << "a new tie at every request";
}

TEST_F(RefFrameTTRSTest, TracksItselfWhenMemoryTrackingIsOn) {
  // The flag is global, so its value is saved and put back for the tests that follow.
  const bool was = QORTPSPurifyEnv;
  QORTPSPurifyEnv = true;
  const long before = QORTPSPurifyBalance();
  {
    // The component is created and released while tracking is on, so both ends are counted: the
    // balance rises by one inside the block and returns to its start after it.
    QORITPSRefFrameTTRS_var component = NewComponent();
    EXPECT_EQ(QORTPSPurifyBalance(), before + 1);
  }
  EXPECT_EQ(QORTPSPurifyBalance(), before);
  QORTPSPurifyEnv = was;
}

// ---- splitting ---------------------------------------------------------------

TEST_F(RefFrameTTRSTest, SplitsALabelWithoutAnAnalyser) {
  // With this binding gone the component has no analyser to ask and must split the label text
  // itself, which is the path the table below pins down.
  QORComponentFactory::Unbind(QORFactory::ZEKBase, 72);
  QORITPSRefFrameTTRS_var component = NewComponent();
  struct Case {
    const char* label;
    std::vector<std::string> labels;
  };
  // A closing (M) or (L) is cut from each piece, so AB(M)-CD(L)-EF gives AB, CD and EF, while
  // bracketed text, (F) and a leading (L) stay, and a label that is only (M) is kept whole. A dash
  // right after a small e does not separate: Ae-B-D gives Ae-B and D. With a dash at the end the
  // piece before it is not listed, so A-B-C- gives A and B.
  const Case cases[] = {
      {"A", {"A"}},
      {"AB(M)-CD(L)-EF", {"AB", "CD", "EF"}},
      {"AB[BASIC](L)", {"AB[BASIC]"}},
      {"A[BSC](M)", {"A[BSC]"}},
      {"(L)B(M)", {"(L)B"}},
      {"(F)A(F)", {"(F)A(F)"}},
      {"(M)", {"(M)"}},
      {"Ae-B-D", {"Ae-B", "D"}},
      {"A-Be-D", {"A-Be-D"}},
      {"A--B", {"A", "-B"}},
      {"A-B-", {"A"}},
      {"A-B-C-", {"A", "B"}},
      {"A-", {}},
      {"-A", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    QORListValQORUnicodeString labels;
    // The result code follows from the list: E_FAIL is expected exactly for the rows that yield no
    // label.
    EXPECT_EQ(component->SplitLabel(c.label, labels), c.labels.empty() ? E_FAIL : S_OK) << c.label;
    EXPECT_EQ(Texts(labels), c.labels) << c.label;
  }
  // SplitLabel adds to the list and does not clear it. A- yields nothing, but the Z already there
  // makes the list non-empty and so the call succeeds; callers that want the code to speak for
  // their label must pass an empty list.
  QORListValQORUnicodeString kept{QORUnicodeString("Z")};
  EXPECT_EQ(component->SplitLabel("A-", kept), S_OK) << "the caller's entries count";
  EXPECT_EQ(Texts(kept), std::vector<std::string>{"Z"});
}

TEST_F(RefFrameTTRSTest, SplitsTheAnalysersTextUnderTheExtendedReading) {
  struct Case {
    int second, version;
    const char* filter;
    const char* rewritten;  // of the filter's text, or of the label when the filter gives none
    std::vector<std::string> labels;
    bool filtered;
  };
  // The analyser's text counts only with second value 1 and version 3 or above; rows 1,2 and 0,3
  // split the label itself into K and L. In the third row the filter gives X-Y, which is rewritten
  // to Z, so Z is the one label. With an empty filter text the label itself is rewritten, to U-V.
  // With an empty rewriting the filter's X-Y is split instead.
  const Case cases[] = {
      {1, 2, "X-Y", "Z", {"K", "L"}, false}, {0, 3, "X-Y", "Z", {"K", "L"}, false}, {1, 3, "X-Y", "Z", {"Z"}, true},
      {1, 3, "", "U-V", {"U", "V"}, true},   {1, 4, "X-Y", "", {"X", "Y"}, true},
  };
  for (const Case& c : cases) {
    QORZEKLabelAnalyser::Reset();
    SetStandard(0, c.second, c.version);
    QORZEKLabelAnalyser::SetFilterText("K(M)-L", c.filter);
    // The rewriting is registered under the text expected to reach it. A component that rewrote
    // the wrong text would find no entry and the labels would differ.
    QORZEKLabelAnalyser::SetRewriting(*c.filter ? c.filter : "K(M)-L", c.rewritten);
    QORListValQORUnicodeString labels;
    EXPECT_EQ(NewComponent()->SplitLabel("K(M)-L", labels), S_OK);
    EXPECT_EQ(Texts(labels), c.labels) << c.second << " " << c.version << " " << c.filter;
    // Besides the labels, the call record shows whether the filter was asked at all, which tells a
    // skipped filter from one whose text was ignored.
    const QORStandInCall* filter = QORZEKLabelAnalyser::Calls().Last("FilterTokens");
    EXPECT_EQ(filter != nullptr, c.filtered);
    if (filter) {
      EXPECT_EQ(filter->arguments[1], "0 2 3 4");
    }
  }
  QORListValQORUnicodeString labels;
  // Without a context there is no frame to read a standard from, so the extended reading left by
  // the last row does not apply: the filter's X-Y is ignored and the plain split gives K and L.
  EXPECT_EQ(NewComponent(false)->SplitLabel("K(M)-L", labels), S_OK);
  EXPECT_EQ(QORZEKLabelAnalyser::LastContext(), nullptr) << "the analyser gets the null context";
  EXPECT_EQ(Texts(labels), (std::vector<std::string>{"K", "L"}));
}

// ---- the token analysis ------------------------------------------------------

TEST_F(RefFrameTTRSTest, AnalysesGroupsModifiersAndCommonDatums) {
  QORTPSDatumObject* a = Datum("A");
  QORTPSDatumObject* b = Datum("B");
  QORTPSDatumObject* d = Datum("D");
  // In these tokens the first number is the kind: 1 a datum, 2 a modifier, 3 and 4 the opening and
  // closing bracket, 5 the dash. The second number is the modifier's own code. One modifier stands
  // inside the bracket after B, and two follow the closing bracket.
  QORZEKLabelAnalyser::SetTokens("(A-B)(M)", Tokens{{3, 0, "("},
                                                    {1, 0, "A"},
                                                    {5, 0, "-"},
                                                    {1, 0, "B"},
                                                    {2, 2, "(M)"},
                                                    {4, 0, ")"},
                                                    {2, 1, "(L)"},
                                                    {2, 9, "(S)"}});
  QORITPSRefFrameTTRS_var component = NewComponent();
  {
    QORListValQORBaseUnknown_var datums, levels;
    QORRawCollint associations, groups, groupModifiers, datumModifiers;
    QORListValQORUnicodeString texts;
    QORBaseUnknown_var ttrs;
    ASSERT_EQ(component->AnalyzeReferenceFrame("(A-B)(M)", "", "", datums, associations, groups, groupModifiers,
                                               datumModifiers, texts, ttrs.Out(), &levels),
              S_OK);
    ExpectSame(datums, {a, b}, "datums");
    // One entry for each level, giving its number of datums: the single level here holds A and B.
    EXPECT_EQ(Ints(associations), std::vector<int>{2});
    // The datum that opens a group gets -1 and the one that closes it gets 1; datums outside a
    // group get 0, as the next block shows.
    EXPECT_EQ(Ints(groups), (std::vector<int>{-1, 1}));
    // The modifiers after the closing bracket belong to the group and land here, while the one
    // inside it belongs to B, giving 0 for A and 1 for B. The results are translated values: code
    // 2 comes out as 1.
    EXPECT_EQ(Ints(groupModifiers), (std::vector<int>{7, 13}));
    EXPECT_EQ(Ints(datumModifiers), (std::vector<int>{0, 1}));
    EXPECT_EQ(texts.Size(), 1);
    // With one level, that level's composition is the frame's surface set; it is not composed a
    // second time.
    EXPECT_TRUE(QORComCmp(ttrs.get(), Composed({TTRSOf(a), TTRSOf(b)}).get()));
  }
  {
    // Two levels: A alone, then B and D joined by a dash without brackets. Hence the associations
    // 1 and 2, no group marks, and the modifier after D as the third datum's value.
    QORZEKLabelAnalyser::SetTokens("A", Tokens{{1, 0, "A"}});
    QORZEKLabelAnalyser::SetTokens("B-D", Tokens{{1, 0, "B"}, {5, 0, "-"}, {1, 0, "D"}, {2, 5, "(P)"}});
    QORListValQORBaseUnknown_var datums, levels;
    QORRawCollint associations, groups, groupModifiers, datumModifiers;
    QORListValQORUnicodeString texts;
    QORBaseUnknown_var ttrs;
    ASSERT_EQ(component->AnalyzeReferenceFrame("A", "B-D", "", datums, associations, groups, groupModifiers,
                                               datumModifiers, texts, ttrs.Out(), &levels),
              S_OK);
    ExpectSame(datums, {a, b, d}, "datums");
    EXPECT_EQ(Ints(associations), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ints(groups), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Ints(groupModifiers), std::vector<int>{});
    EXPECT_EQ(Ints(datumModifiers), (std::vector<int>{0, 0, 9}));
    EXPECT_EQ(Texts(texts), (std::vector<std::string>{"A", "B-D"}));
    // The level list runs from primary to secondary, but the frame is composed with the secondary
    // first. Even the level of the single datum A goes through the factory here.
    QORBaseUnknown_var l1 = Composed({TTRSOf(a)}), l2 = Composed({TTRSOf(b), TTRSOf(d)});
    ExpectSame(levels, {l1.get(), l2.get()}, "level list");
    EXPECT_TRUE(QORComCmp(ttrs.get(), Composed({l2.get(), l1.get()}).get()));
  }
  {
    QORZEKLabelAnalyser::SetTokens("A(X)", Tokens{{1, 0, "A"}, {2, 12, "(X)"}});
    // The lists start with entries and the pointer with a junk value, so the checks prove that the
    // call resets its outputs itself.
    QORListValQORBaseUnknown_var datums{QORBaseUnknown_var(a)};
    QORRawCollint associations{5}, groups, groupModifiers, datumModifiers;
    QORListValQORUnicodeString texts;
    // This must be a plain pointer, because a smart pointer would try to release the junk address.
    QORBaseUnknown* ttrs = reinterpret_cast<QORBaseUnknown*>(1);
    EXPECT_EQ(component->AnalyzeReferenceFrame("A(X)", "", "", datums, associations, groups, groupModifiers,
                                               datumModifiers, texts, &ttrs, nullptr),
              E_FAIL)
        << "an unknown modifier's code 0 ends its run: the runs do not match the datums";
    EXPECT_EQ(ttrs, nullptr);
    // Sizes cannot be negative, so a sum of zero means that each list added here is empty.
    EXPECT_EQ(datums.Size() + associations.Size() + groups.Size() + datumModifiers.Size() + texts.Size(), 0)
        << "all empty";
  }
}

TEST_F(RefFrameTTRSTest, AnalysisRefusesMissingInputsAndInconsistentLevels) {
  QORTPSDatumObject* a = Datum("A");
  QORTPSDatumObject* b = Datum("B");
  QORListValQORBaseUnknown_var datums;
  QORRawCollint associations, groups, groupModifiers, datumModifiers;
  QORListValQORUnicodeString texts;
  QORBaseUnknown_var ttrs;
  // The output lists are shared by all calls in this test. The later checks on their sizes hold
  // only because each analysis starts by emptying them.
  auto analyse = [&](QORITPSRefFrameTTRS* iComponent, const char* i1, const char* i2, QORBaseUnknown** oTTRS) {
    return iComponent->AnalyzeReferenceFrame(i1, i2, "", datums, associations, groups, groupModifiers, datumModifiers,
                                             texts, oTTRS, nullptr);
  };
  QORITPSRefFrameTTRS_var component = NewComponent();
  EXPECT_EQ(analyse(component.get(), "A", "", nullptr), E_INVALIDARG);
  // Records pile up during a test, so the count is taken first and the check asks for exactly one
  // more.
  const std::size_t asserted = QORAssertionRecords().size();
  EXPECT_EQ(analyse(NewComponent(false).get(), "A", "", ttrs.Out()), E_UNEXPECTED);
  ASSERT_EQ(QORAssertionRecords().size(), asserted + 1);
  EXPECT_EQ(QORAssertionRecords().back().line, 828);
  EXPECT_EQ(QORAssertionRecords().back().file, "QORTPSModel\\QORTPSOperator.m\\src\\QORTPSRefFrameTTRS");
  EXPECT_EQ(analyse(component.get(), "", "", ttrs.Out()), E_FAIL) << "three empty labels: no surface set";

  struct Case {
    const char* what;
    Tokens tokens;
  };
  // Each row breaks one rule: a bracket needs more than one datum, a datum label must be found in
  // the set, and a label must yield at least one token.
  const Case cases[] = {
      {"a group around one datum", {{3, 0, "("}, {1, 0, "B"}, {4, 0, ")"}}},
      {"a datum the set does not know", {{1, 0, "Q"}}},
      {"no token", {}},
  };
  for (const Case& c : cases) {
    QORZEKLabelAnalyser::SetTokens("T", c.tokens);
    EXPECT_EQ(analyse(component.get(), "T", "", ttrs.Out()), E_FAIL) << c.what;
    EXPECT_FALSE(ttrs) << c.what;
  }
  QORZEKLabelAnalyser::SetUnevenTokens("U", Tokens{{1, 0, "B"}}, 1, 2);
  EXPECT_EQ(analyse(component.get(), "U", "", ttrs.Out()), E_FAIL) << "token lists of unequal lengths";
  // The counterpart to the refused group above: the same brackets around two datums are accepted.
  QORZEKLabelAnalyser::SetTokens("G", Tokens{{3, 0, "("}, {1, 0, "A"}, {5, 0, "-"}, {1, 0, "B"}, {4, 0, ")"}});
  EXPECT_EQ(analyse(component.get(), "G", "", ttrs.Out()), S_OK) << "a group of two datums";
  EXPECT_EQ(Ints(groups), (std::vector<int>{-1, 1}));

  // The primary and secondary levels accepted, their composition refused:
  // the primary's results stay.
  QORZEKLabelAnalyser::SetTokens("A", Tokens{{1, 0, "A"}});
  QORZEKLabelAnalyser::SetTokens("B", Tokens{{1, 0, "B"}});
  QORBaseUnknown_var l1 = Composed({TTRSOf(a)});
  QORBaseUnknown_var l2 = Composed({TTRSOf(b)});
  // Only the final step is made to fail. The pair is given in the order in which the frame is
  // composed, secondary before primary, so each level by itself still succeeds.
  QORSetTTRSFactory::FailCompositionOf({l2.get(), l1.get()});
  EXPECT_EQ(analyse(component.get(), "A", "B", ttrs.Out()), E_FAIL);
  EXPECT_FALSE(ttrs);
  // Unlike the earlier failures this one leaves entries behind, A but not B, so a caller must go
  // by the result code and not by whether the lists are filled.
  EXPECT_EQ(datums.Size(), 1) << "the primary's datum stays";
  EXPECT_EQ(texts.Size(), 1);
}

// ---- the frame from the labels of the set's datums ---------------------------

TEST_F(RefFrameTTRSTest, FindsTheFrameOfTheLabelsAmongTheSetsDatums) {
  QORTPSDatumObject* b = Datum("B");
  // An annotation that is not a datum stands between the datums; the search has to pass over it
  // and go on.
  set_->AddAnnotation(Keep(new QORTPSAnnotation("QORTPSText")));
  QORTPSDatumObject* a = Datum("A");
  QORTPSDatumObject* d = Datum("D");
  Datum("A");  // a second datum labelled A: the first one in the set is taken
  QORITPSRefFrameTTRS_var component = NewComponent();

  QORITPSList* datums = nullptr;
  QORRawCollint* associations = nullptr;
  QORBaseUnknown* ttrs = nullptr;
  QORListValQORBaseUnknown_var levels;
  // The set holds B, A, D, but the result must follow the labels: D from the first level, then B
  // and A from the second. The modifier in D(M) is dropped before the search.
  ASSERT_EQ(component->GetReferenceFrameTTRS(u"D(M)", u"B-A", u"", &datums, &associations, &ttrs, &levels), S_OK);
  int count = 0;
  datums->Count(&count);
  ASSERT_EQ(count, 3);
  QORTPSDatumObject* expected[] = {d, b, a};
  for (int index = 0; index < 3; ++index) {
    QORBaseUnknown_var item;
    datums->Item(index, item.Out());
    EXPECT_TRUE(QORComCmp(item.get(), expected[index])) << index;
  }
  EXPECT_EQ(Ints(*associations), (std::vector<int>{1, 2}));
  // Only the level with two datums is composed. D stands alone in its level, so its own surface
  // set is used as it is, unlike in AnalyzeReferenceFrame, where a single datum is composed too.
  QORBaseUnknown_var c = Composed({TTRSOf(b), TTRSOf(a)});
  EXPECT_TRUE(QORComCmp(ttrs, Composed({c.get(), TTRSOf(d)}).get()));
  ExpectSame(levels, {TTRSOf(d), c.get()}, "level list");
  // The caller owns all three outputs, and they are freed in different ways: the list and the
  // surface set are released, the associations are deleted.
  datums->Release();
  delete associations;
  ttrs->Release();

  struct Case {
    const char16_t *first, *second;
    bool failComposition;
    const char* what;
  };
  // One unknown label is enough to refuse the whole frame, even though A and B are found. A
  // secondary level does not stand in for an empty primary one.
  const Case cases[] = {
      {u"A", u"B-X", false, "a plain label no datum carries"},
      {u"D", u"B-A", true, "the composition of the secondary level fails"},
      {u"", u"B", false, "no primary level"},
  };
  for (const Case& c : cases) {
    if (c.failComposition) QORSetTTRSFactory::FailCompositionOf({TTRSOf(b), TTRSOf(a)});
    // Junk values again, to show that a failing call sets each output to null and does not just
    // leave it alone.
    datums = reinterpret_cast<QORITPSList*>(1);
    associations = reinterpret_cast<QORRawCollint*>(1);
    ttrs = reinterpret_cast<QORBaseUnknown*>(1);
    EXPECT_EQ(component->GetReferenceFrameTTRS(c.first, c.second, u"", &datums, &associations, &ttrs, nullptr), E_FAIL)
        << c.what;
    EXPECT_EQ(datums, nullptr) << c.what;
    EXPECT_EQ(associations, nullptr) << c.what;
    EXPECT_EQ(ttrs, nullptr) << c.what;
  }
}

TEST_F(RefFrameTTRSTest, FrameFromLabelsRefusesMissingInputsAndHandsOutNothingOnFailure) {
  Datum("A");
  Datum("E", false);  // a datum that is not a component: it cannot go into the host list
  QORITPSList* datums = nullptr;
  QORRawCollint* associations = nullptr;
  QORBaseUnknown* ttrs = nullptr;
  const std::size_t asserted = QORAssertionRecords().size();
  EXPECT_EQ(NewComponent(false)->GetReferenceFrameTTRS(nullptr, u"", u"", &datums, &associations, &ttrs, nullptr),
            E_FAIL);
  EXPECT_EQ(QORAssertionRecords().size(), asserted) << "a null label fails before the context is looked at";
  QORITPSRefFrameTTRS_var component = NewComponent();
  // A null output gives E_FAIL here, while AnalyzeReferenceFrame answers E_INVALIDARG for its null
  // surface set.
  EXPECT_EQ(component->GetReferenceFrameTTRS(u"A", u"", u"", &datums, &associations, nullptr, nullptr), E_FAIL);
  EXPECT_EQ(NewComponent(false)->GetReferenceFrameTTRS(u"A", u"", u"", &datums, &associations, &ttrs, nullptr),
            E_UNEXPECTED);
  ASSERT_EQ(QORAssertionRecords().size(), asserted + 1);
  EXPECT_EQ(QORAssertionRecords().back().line, 137);

  EXPECT_EQ(component->GetReferenceFrameTTRS(u"E", u"", u"", &datums, &associations, &ttrs, nullptr), E_FAIL)
      << "a datum without QORITPSComponent";
  EXPECT_EQ(datums, nullptr);
  EXPECT_EQ(associations, nullptr);
  EXPECT_EQ(ttrs, nullptr);
  // E is still in the set, yet the frame of A succeeds: a datum without the component interface
  // matters only when a label names it.
  ASSERT_EQ(component->GetReferenceFrameTTRS(u"A", u"", u"", &datums, &associations, &ttrs, nullptr), S_OK);
  // For a single datum in a single level the associations are an empty list, not a null pointer,
  // so they still have to be deleted.
  EXPECT_EQ(associations->Size(), 0);
  datums->Release();
  delete associations;
  ttrs->Release();

  QORTPSDatumObject* unlabelled = Datum("F");
  // F is not named by the request, but the set's datums are all read before the labels are
  // matched, so its failure stops the frame of A as well.
  unlabelled->Fail("GetLabel");
  EXPECT_EQ(component->GetReferenceFrameTTRS(u"A", u"", u"", &datums, &associations, &ttrs, nullptr), E_FAIL)
      << "every datum of the set needs a label and a surface set";
}

// ---- the datum labels of a frame ---------------------------------------------

TEST_F(RefFrameTTRSTest, DatumLabelsFillTheLevelListByTheReading) {
  QORTPSDatumObject* a = Datum("A");
  Datum("C");
  QORZEKLabelAnalyser::SetTokens("A", Tokens{{1, 0, "A"}});
  QORZEKLabelAnalyser::SetTokens("C", Tokens{{1, 0, "C"}});
  // Compartment 2 is left unset. The expected labels A and C show that an unset compartment is
  // left out, whereas one set to an empty text later appears as an empty label.
  frame_->SetCompartmentLabel(1, "A");
  frame_->SetCompartmentLabel(3, "C");
  // Both lists must be attached to the frame or the call asserts. One entry goes into the first,
  // so that the count below can tell it from the empty characteristic list.
  QORITTRSList_var given, characteristic;
  QORCreateQORITTRSList(given.Out());
  QORCreateQORITTRSList(characteristic.Out());
  given->AddTTRS(0, TTRSOf(a));
  QORTPSDatumReferenceFrameServices::SetDatums(frame_, given.get());
  QORTPSDatumReferenceFrameServices::SetCharacteristicDatums(frame_, characteristic.get());

  struct Case {
    int first, second, version;
    bool emptyOthers;
    std::function<std::vector<QORBaseUnknown_var>()> levels;
  };
  // The values 0, 1, 3 select the analysed reading, whose level is the composed set of A. Changing
  // the version to 2, or the first two values to 1 and 0, leaves the level list empty. In the last
  // row only the primary label has text, and then the level is A's surface set itself, even at
  // version 2.
  const Case cases[] = {
      {0, 1, 3, false, [&] { return std::vector<QORBaseUnknown_var>{Composed({TTRSOf(a)})}; }},
      {0, 1, 2, false, [] { return std::vector<QORBaseUnknown_var>{}; }},
      {1, 0, 3, false, [] { return std::vector<QORBaseUnknown_var>{}; }},
      {0, 1, 2, true, [&] { return std::vector<QORBaseUnknown_var>{QORBaseUnknown_var(TTRSOf(a))}; }},
  };
  for (const Case& k : cases) {
    SetStandard(k.first, k.second, k.version);
    // The emptied labels stay on the frame for any later pass, so a row that needs C in
    // compartment 3 must come before this one.
    if (k.emptyOthers) {
      frame_->SetCompartmentLabel(2, "");
      frame_->SetCompartmentLabel(3, "");
    }
    QORListValQORUnicodeString labels;
    QORListValQORBaseUnknown_var levels;
    QORBaseUnknown_var datums, characteristicDatums;
    EXPECT_EQ(NewComponent()->GetDatumLabels(labels, &levels, datums, characteristicDatums), S_OK);
    EXPECT_EQ(Texts(labels),
              k.emptyOthers ? (std::vector<std::string>{"A", "", ""}) : (std::vector<std::string>{"A", "C"}));
    const std::vector<QORBaseUnknown_var> expected = k.levels();
    ASSERT_EQ(levels.Size(), static_cast<int>(expected.size())) << k.first << k.second << k.version;
    for (int i = 0; i < levels.Size(); ++i) EXPECT_TRUE(QORComCmp(levels[i + 1].get(), expected[i].get()));
    QORITTRSList_var handed = QORQuery<QORITTRSList>(datums.get());
    // A hard assertion, because the count below is read through this pointer.
    ASSERT_TRUE(handed);
    int count = 0;
    handed->Count(&count);
    EXPECT_EQ(count, 1) << "the frame's datum list handed over";
    EXPECT_TRUE(characteristicDatums);
  }
}

TEST_F(RefFrameTTRSTest, DatumLabelsAssertForEachMissingService) {
  Datum("A");
  frame_->SetCompartmentLabel(1, "A");
  frame_->SetCompartmentLabel(3, "C");
  QORITTRSList_var given;
  QORCreateQORITTRSList(given.Out());
  // The list is empty but present, which is enough for the datums to be handed over; the
  // characteristic list is deliberately not attached.
  QORTPSDatumReferenceFrameServices::SetDatums(frame_, given.get());
  struct Case {
    const char* what;
    std::function<void()> arrange;
    QORITPS* context;
    const char* message;
    int line;
    bool labels, datums;
  };
  QORTPSAnnotation* plain = Keep(new QORTPSAnnotation("QORTPSText"));
  // With this role the annotation answers QORITPS, so it is accepted as a context and the call
  // gets as far as finding that it is not a frame.
  plain->Give(QORTPSRole::TPS);
  // The facets live while they are held.
  QORITPS_var plainTPS = QORQuery<QORITPS>(plain), frameTPS = QORQuery<QORITPS>(frame_);
  // The last two columns show how far the call got: labels are read first, then the standard
  // information, then the datum list, then the characteristic list. What was filled before the
  // failure stays filled. The row with unreadable labels comes last because its failure is set on
  // the shared frame and the loop does not undo it.
  const Case cases[] = {
      {"no context", [] {}, nullptr, "", 1326, false, false},
      {"not a frame", [] {}, plainTPS.get(), "NULL handler", 1332, false, false},
      {"no standard information", [] { QORComponentFactory::Unbind(QORFactory::ZEKBase, 0); }, frameTPS.get(), "", 1357,
       true, false},
      {"no characteristic list", [] {}, frameTPS.get(), "", 1391, true, true},
      {"labels unreadable", [&] { frame_->Fail("GetDatumLabels"); }, frameTPS.get(), "", 1336, false, false},
  };
  for (const Case& c : cases) {
    c.arrange();
    // Created after the row is arranged and without a context, so that the null in the first row,
    // which SetContext ignores, really leaves the component with none.
    QORITPSRefFrameTTRS_var component = NewComponent(false);
    component->SetContext(c.context);
    QORListValQORUnicodeString labels;
    QORBaseUnknown_var datums, characteristic;
    const std::size_t asserted = QORAssertionRecords().size();
    EXPECT_EQ(component->GetDatumLabels(labels, nullptr, datums, characteristic), E_UNEXPECTED) << c.what;
    ASSERT_EQ(QORAssertionRecords().size(), asserted + 1) << c.what;
    EXPECT_EQ(QORAssertionRecords().back().line, c.line) << c.what;
    // Unreadable labels are a failed condition; the other rows are null pointers, and the two are
    // recorded as different kinds.
    EXPECT_EQ(QORAssertionRecords().back().kind, c.line == 1336 ? "BOOL IS FALSE" : "ON POINTER ") << c.what;
    EXPECT_EQ(QORAssertionRecords().back().message, c.message) << c.what;
    EXPECT_EQ(Texts(labels), c.labels ? (std::vector<std::string>{"A", "C"}) : std::vector<std::string>{}) << c.what;
    EXPECT_EQ(static_cast<bool>(datums), c.datums) << c.what;
    // Restores the service that a row may have unbound; otherwise the next row would stop at the
    // standard information and not at its own failure.
    QORComponentFactory::ResetBindings();
  }
}

}  // namespace
