// The steps of the build on an annotation's 2D drawing: the pattern draw
// mode of blanked texts, the order of texts in dittos and texts to the front.
#include <cstdlib>

#include "QOR2DBagRep.h"
#include "QOR2DCustomRep.h"
#include "QOR2DLineGP.h"
#include "QOR2DPerforatedPolygonRep.h"
#include "QORDbuDittoRep.h"
#include "QORDrwColoringRep.h"
#include "QORDrwComplexTextRep.h"
#include "QORDrwCpxText2DBagRep.h"
#include "QORDrwDottingRep.h"
#include "QORDrwHatchingRep.h"
#include "Visu3DFixture.h"

using Visu3DPattern = Visu3DTest;

namespace {

// Starting word for the draw mode tests. The expected results 0xFD040C00 and 0xFD040400 differ
// from it only in the third hex digit from the right, B becoming C or 4, so comparing whole words
// also proves that the other bits survive.
constexpr std::uint32_t kPatternWord = 0xFD040B00u;
const QORGraphicAttributeSet kPatternSet(kPatternWord, 0x112233FFu);

// Builds a pattern with two primitives, the first through the constructor and the second through
// AddGP, both carrying kPatternSet. Two are needed so that a change applied to the first primitive
// alone is caught. The caller holds a raw pointer and must either add it to a tree or destroy it.
template <class Rep>
Rep* NewPattern() {
  auto* rep = new Rep(new QOR2DLineGP(0, 0, 1, 0), kPatternSet);
  rep->AddGP(new QOR2DLineGP(0, 1, 1, 1), kPatternSet);
  return rep;
}

// The polygon takes its attributes as one set on the rep itself, not per primitive, which is why
// the tests read it through GetGraphicAttributeSet and not FirstWordOf. The 4 counts points, so
// the array holds four x, y pairs.
QOR2DPerforatedPolygonRep* NewPolygon() {
  const float square[8] = {0, 0, 1, 0, 1, 1, 0, 1};
  QOR2DPerforatedPolygonRep* polygon = QOR2DPerforatedPolygonRep::CreateRep(square, 4);
  polygon->SetGraphicAttributeSet(kPatternSet);
  return polygon;
}

std::uint32_t FirstWordOf(QOR2DCustomRep* iRep, int iIndex) {
  QORGraphicAttributeSet set;
  iRep->GetAttribut(iIndex, set);
  return set.GetFirstWord();
}

// Wraps one complex text in a text bag and stamps iId on the bag, not on the text inside. An iId
// of 0 serves as the unidentified case in the ditto test.
QORDrwCpxText2DBagRep* NewTextBag(int iId) {
  QORDrwCpxText2DBagRep* text = QORDrwCpxText2DBagRep::CreateRep();
  text->AddChild(new QORDrwComplexTextRep(new QOR2DLineGP(0, 0, 3, 0), QORGraphicAttributeSet()));
  text->SetNewId(QORModelIdentificator(iId));
  return text;
}

}  // namespace

TEST_F(Visu3DPattern, BlankingModeSetsTheDrawModeOfEveryPatternPrimitive) {
  struct Case {
    int mode;
    std::uint32_t word;
  };
  // Blanking mode 2 must turn digit B into C, and mode 1 must turn it into 4. Each pass builds its
  // own annotation and tree, since the first call already rewrites the words.
  for (const Case& c : {Case{2, 0xFD040C00u}, Case{1, 0xFD040400u}}) {
    SCOPED_TRACE(c.mode);
    QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
    GiveTextProperties(text, c.mode);
    QORE3DGeoVisuTPSAdapt* impl = ImplOf(VisuOf(text));

    QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
    auto* hatching = NewPattern<QORDrwHatchingRep>();
    auto* coloring = NewPattern<QORDrwColoringRep>();
    // Carries the same set as the patterns, so a change made to it by mistake would show.
    auto* line = new QOR2DCustomRep(new QOR2DLineGP(0, 0, 1, 0), kPatternSet);
    QOR2DBagRep* inner = QOR2DBagRep::CreateRep();
    auto* dotting = NewPattern<QORDrwDottingRep>();
    QORDbuDittoRep* ditto = QORDbuDittoRep::CreateRep();
    QOR2DPerforatedPolygonRep* polygon = NewPolygon();
    bag->AddChild(hatching);
    bag->AddChild(coloring);
    bag->AddChild(line);
    bag->AddChild(inner);
    // Dotting and polygon sit below the top level, one in a nested bag and the other in a ditto
    // inside that bag, so the step has to descend through both kinds of container to reach them.
    inner->AddChild(dotting);
    inner->AddChild(ditto);
    ditto->AddChild(polygon);

    EXPECT_EQ(impl->ApplyPatternDrawMode(bag), S_OK);
    // The casts give the list a single element type; without them the three pointer types would
    // not deduce to one initializer list.
    for (QOR2DCustomRep* pattern : {static_cast<QOR2DCustomRep*>(hatching), static_cast<QOR2DCustomRep*>(coloring),
                                    static_cast<QOR2DCustomRep*>(dotting)})
      for (int index = 0; index < 2; ++index) EXPECT_EQ(FirstWordOf(pattern, index), c.word) << index;
    EXPECT_EQ(polygon->GetGraphicAttributeSet().GetFirstWord(), c.word);
    EXPECT_EQ(polygon->GetGraphicAttributeSet().GetSecondWord(), 0x112233FFu);
    // Other children keep their words.
    EXPECT_EQ(FirstWordOf(line, 0), kPatternWord);
    bag->Destroy();
  }
}

// Separates the result code from the effect: a note in mode 1 returns S_OK yet keeps its words,
// mode 2 returns S_OK and changes them, and the failing cases must leave the hatching untouched.
TEST_F(Visu3DPattern, PatternDrawModeGatesAndBadInput) {
  struct Case {
    const char* name;
    int blankingMode;  // -1: no text properties on the drawing component
    int noteMode;      // 0: not a note with a representation
    bool children;
    HRESULT result;
  };
  const Case cases[] = {
      {"note shown by itself", 2, 1, true, S_OK}, {"note shown by its ditto", 2, 2, true, S_OK},
      {"no blanking", 0, 0, true, E_FAIL},        {"blanking mode 3", 3, 0, true, E_FAIL},
      {"no children", 2, 0, false, E_FAIL},       {"no text properties", -1, 0, true, E_FAIL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
    if (c.blankingMode >= 0) GiveTextProperties(text, c.blankingMode);
    if (c.noteMode) text->SetRepresentationMode(c.noteMode);
    QORE3DGeoVisuTPSAdapt* impl = ImplOf(VisuOf(text));
    QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
    auto* hatching = NewPattern<QORDrwHatchingRep>();
    // In the childless case the hatching never gets a parent, so destroying the bag would not
    // reach it and it is destroyed here.
    if (c.children)
      bag->AddChild(hatching);
    else
      hatching->Destroy();
    EXPECT_EQ(impl->ApplyPatternDrawMode(bag), c.result);
    if (c.children) {
      const bool changed = c.result == S_OK && c.noteMode != 1;
      EXPECT_EQ(FirstWordOf(hatching, 0), changed ? 0xFD040C00u : kPatternWord);
    }
    bag->Destroy();
    // Null fails even for the note in mode 1, whose real bag gave S_OK, so the null check must win
    // over that early success.
    EXPECT_EQ(impl->ApplyPatternDrawMode(nullptr), E_FAIL);
  }
}

// Only the text with a nonzero identifier moves: [7, 0, hatching] becomes [0, hatching, 7]. The
// hatching has a higher child index than the text it displaces.
TEST_F(Visu3DPattern, DittoTextsMetAfterAPatternGoToTheEndOfTheirDitto) {
  QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
  QORE3DGeoVisuTPSAdapt* impl = ImplOf(VisuOf(text));
  // bag -> outer ditto -> inner ditto [text 7, text 0, hatching]
  QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
  QORDbuDittoRep* outer = QORDbuDittoRep::CreateRep();
  QORDbuDittoRep* inner = QORDbuDittoRep::CreateRep();
  QORDrwCpxText2DBagRep* identified = NewTextBag(7);
  QORDrwCpxText2DBagRep* unidentified = NewTextBag(0);
  auto* hatching = NewPattern<QORDrwHatchingRep>();
  bag->AddChild(outer);
  outer->AddChild(inner);
  inner->AddChild(identified);
  inner->AddChild(unidentified);
  inner->AddChild(hatching);

  EXPECT_EQ(impl->OrderDittoTexts(bag), S_OK);
  // Asserted, not just expected, because the indexed reads below rely on three children. It also
  // catches a text lost or added twice by the move.
  ASSERT_EQ(inner->GetChildCount(), 3);
  EXPECT_EQ(inner->GetChild(0), static_cast<QORRep*>(unidentified));
  EXPECT_EQ(inner->GetChild(1), static_cast<QORRep*>(hatching));
  EXPECT_EQ(inner->GetChild(2), static_cast<QORRep*>(identified));
  // The move must keep the same object with its identifier and leave it attached to one parent,
  // not to both an old and a new position.
  EXPECT_EQ(identified->GetIdentificator()->GetId(), 7);
  EXPECT_EQ(identified->GetNbParents(), 1);

  // Without a pattern after it, a text keeps its place.
  QORDbuDittoRep* plain = QORDbuDittoRep::CreateRep();
  // The sibling ditto still holds a hatching, so this also shows that a pattern counts only for
  // texts of its own ditto.
  QORDrwCpxText2DBagRep* alone = NewTextBag(9);
  auto* line = new QOR2DCustomRep(new QOR2DLineGP(0, 0, 1, 0), QORGraphicAttributeSet());
  outer->AddChild(plain);
  plain->AddChild(alone);
  plain->AddChild(line);
  EXPECT_EQ(impl->OrderDittoTexts(bag), S_OK);
  EXPECT_EQ(plain->GetChild(0), static_cast<QORRep*>(alone));
  bag->Destroy();

  // Texts outside a ditto keep their place, even after a pattern.
  QOR2DBagRep* drawing = QOR2DBagRep::CreateRep();
  // Nonzero identifier and a hatching behind it, as in the moving case, so the missing ditto is
  // the only reason left for it to stay.
  QORDrwCpxText2DBagRep* loose = NewTextBag(5);
  drawing->AddChild(loose);
  drawing->AddChild(NewPattern<QORDrwHatchingRep>());
  EXPECT_EQ(impl->OrderDittoTexts(drawing), S_OK);
  EXPECT_EQ(drawing->GetChild(0), static_cast<QORRep*>(loose));
  drawing->Destroy();
}

// The calls build on each other: the empty bag fails first, succeeds once the note is in mode 1,
// and fails again with the environment variable set. Reordering them changes the expected results.
TEST_F(Visu3DPattern, DittoTextOrderGates) {
  QORTPSAnnotation* note = Model().AddDrawnAnnotation("QORTPSText");
  QORE3DGeoVisuTPSAdapt* impl = ImplOf(VisuOf(note));
  QOR2DBagRep* empty = QOR2DBagRep::CreateRep();
  EXPECT_EQ(impl->OrderDittoTexts(nullptr), E_FAIL);
  EXPECT_EQ(impl->OrderDittoTexts(empty), E_FAIL);
  note->SetRepresentationMode(1);
  EXPECT_EQ(impl->OrderDittoTexts(empty), S_OK);  // a note shown by itself: nothing to order
  setenv("QOR_ZEK_NO_IR-518665", "", 1);
  EXPECT_EQ(impl->OrderDittoTexts(empty), E_FAIL);
  empty->Destroy();
}

// Front means last in child order. The move happens separately within each parent, so the nested
// text ends up last in its own text bag and does not climb to the top bag.
TEST_F(Visu3DPattern, ComplexTextsMoveToTheFrontUnlessTheTextSaysNo) {
  for (int inFront : {1, 0}) {
    SCOPED_TRACE(inFront);
    QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
    GiveTextProperties(text, 0, inFront);
    QORE3DGeoVisuTPSAdapt* impl = ImplOf(VisuOf(text));
    // bag [text, line, sub-bag [text bag [text, line]]]
    QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
    auto* first = new QORDrwComplexTextRep(new QOR2DLineGP(0, 0, 1, 0), QORGraphicAttributeSet());
    auto* line = new QOR2DCustomRep(new QOR2DLineGP(0, 0, 1, 0), QORGraphicAttributeSet());
    QOR2DBagRep* sub = QOR2DBagRep::CreateRep();
    QORDrwCpxText2DBagRep* textBag = QORDrwCpxText2DBagRep::CreateRep();
    auto* nested = new QORDrwComplexTextRep(new QOR2DLineGP(0, 0, 1, 0), QORGraphicAttributeSet());
    auto* nestedLine = new QOR2DCustomRep(new QOR2DLineGP(0, 0, 1, 0), QORGraphicAttributeSet());
    bag->AddChild(first);
    bag->AddChild(line);
    bag->AddChild(sub);
    sub->AddChild(textBag);
    textBag->AddChild(nested);
    textBag->AddChild(nestedLine);

    EXPECT_EQ(impl->MoveTextsToFront(bag), inFront ? S_OK : E_FAIL);
    // Copies of the child lists, compared whole, so a dropped, duplicated or reordered sibling
    // fails as well as a misplaced text.
    const std::vector<QORRep*> top(*bag->GetChildren());
    const std::vector<QORRep*> inner(*textBag->GetChildren());
    if (inFront) {
      // The line and the sub-bag keep their relative order; the sub-bag is not moved although it
      // contains a text.
      EXPECT_EQ(top, (std::vector<QORRep*>{line, sub, first}));
      EXPECT_EQ(inner, (std::vector<QORRep*>{nestedLine, nested}));
    } else {
      EXPECT_EQ(top, (std::vector<QORRep*>{first, line, sub}));
      EXPECT_EQ(inner, (std::vector<QORRep*>{nested, nestedLine}));
    }
    bag->Destroy();
  }
  QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText");
  QORE3DGeoVisuTPSAdapt* impl = ImplOf(VisuOf(text));
  QOR2DBagRep* empty = QOR2DBagRep::CreateRep();
  EXPECT_EQ(impl->MoveTextsToFront(empty), E_FAIL);
  EXPECT_EQ(impl->MoveTextsToFront(nullptr), E_FAIL);
  empty->Destroy();
}
