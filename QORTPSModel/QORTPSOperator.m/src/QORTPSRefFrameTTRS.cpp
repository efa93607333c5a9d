/*
 * Turns the three level labels of a reference frame into the datums they name, the codes linking
 * these, and one composed surface set. Two routes do this: AnalyzeReferenceFrame reads each level
 * as tokens, with groups and modifiers, while GetReferenceFrameTTRS splits each label into plain
 * names and matches them with the datums of the context's set. Both hand their level sets to
 * ComposeLevels. GetDatumLabels picks the route from the standard in force, for the level sets
 * alone, and fetches the datum lists separately. These three entry points need SetContext first.
 */
#include "QORTPSRefFrameTTRS.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "QORAssertion.h"
#include "QORComponentFactory.h"
#include "QORISpecObject.h"
#include "QORITPSComponent.h"
#include "QORITPSDatumSimple.h"
#include "QORITPSReferenceFrame.h"
#include "QORITTRS.h"
#include "QORITTRSFactory.h"
#include "QORITTRSList.h"
#include "QORIUnknownList.h"
#include "QORIZEKLabelAnalyser.h"
#include "QORIZEKSet.h"
#include "QORIZEKStandardInformation.h"
#include "QORTPSDatumReferenceFrameServices.h"
#include "QORTPSReturnBodies.h"
#include "QORVar.h"

QOR_DEFINE_CLASS(QORTPSRefFrameTTRS, QORComponent, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSRefFrameTTRS")
QOR_DEFINE_CREATION_BY_NAME(QORTPSRefFrameTTRS)
QOR_DEFINE_TIE(QORITPSRefFrameTTRS, QORTPSRefFrameTTRS, QORTieNew)

namespace {

constexpr const char* kSourceFile = "QORTPSModel\\QORTPSOperator.m\\src\\QORTPSRefFrameTTRS";
constexpr int kModelServices = 23, kStandardInformation = 0, kLabelAnalyser = 72;

// Token kinds of the label analyser.
constexpr int kDatumLabel = 1, kModifier = 2, kGroupOpening = 3, kGroupClosing = 4, kJoint = 5;

HRESULT Assert(const char* iKind, const char* iMessage, int iLine) {
  QORAssertionReport(iKind, iMessage, kSourceFile, iLine);
  return E_UNEXPECTED;
}

// The TTRS factory of the context's annotation set.
QORITTRSFactory_var FactoryOf(QORITPS* iContext) {
  QORIZEKSetTTRSFactory_var services;
  // The steps depend on each other in this order; a failure or a missing interface at any of them
  // gives a null handler, which the callers test.
  if (!iContext ||
      FAILED(QORZEKInstantiateComponent(kModelServices, IID_QORIZEKSetTTRSFactory, services.OutPointer())) || !services)
    return QORITTRSFactory_var();
  QORBaseUnknown_var setObject, factory;
  if (FAILED(iContext->GetSet(setObject.Out()))) return QORITTRSFactory_var();
  QORIZEKSet_var set = QORQuery<QORIZEKSet>(setObject.get());
  if (!set || FAILED(services->GetTTRSFactory(set.get(), factory.Out()))) return QORITTRSFactory_var();
  return QORQuery<QORITTRSFactory>(factory.get());
}

// A label analyser given the context (also a null one).
QORIZEKLabelAnalyser_var AnalyserFor(QORITPS* iContext) {
  QORIZEKLabelAnalyser_var analyser;
  if (FAILED(QORZEKInstantiateComponentBase(kLabelAnalyser, IID_QORIZEKLabelAnalyser, analyser.OutPointer())))
    return QORIZEKLabelAnalyser_var();
  if (analyser) analyser->SetContext(iContext);
  return analyser;
}

// Decides both how SplitLabel prepares a label and which route GetDatumLabels takes, so the two
// stay in step. A second value of 1 with version 3 is extended; 1 with version 2, or 0 with
// version 5, is not.
bool IsExtendedReading(int iSecond, int iVersion) { return iVersion >= 3 && iSecond != 0; }

// The surface set that composing the list gives, as QORITTRS.
HRESULT Compose(QORITTRSFactory* iFactory, const QORListValQORBaseUnknown_var& iTTRS, QORITTRS_var& oTTRS) {
  // Cleared first, so a failure cannot leave an earlier set in the output. One null entry then
  // refuses the whole list, where skipping it would compose a smaller frame.
  oTTRS = QORITTRS_var();
  if (!iFactory) return E_FAIL;
  for (const QORBaseUnknown_var& ttrs : iTTRS)
    if (!ttrs) return E_FAIL;
  QORBaseUnknown_var composed;
  if (FAILED(iFactory->ComposeTTRS(iTTRS, composed.Out(), 0)) || !composed) return E_FAIL;
  return composed->QueryInterface(IID_QORITTRS, oTTRS.OutPointer());
}

// A null object gives a null handler, and Compose refuses a list that holds one.
QORBaseUnknown_var ImplOf(QORBaseUnknown* iObject) {
  return iObject ? QORBaseUnknown_var(iObject->GetImpl(0)) : QORBaseUnknown_var();
}

// The composition of the frame's surface set from the surface sets of its
// levels, newest level first; the level list receives each level's set before
// its composition is tried; iAppend(level) adds a level's results to the
// caller's outputs once the level is part of the frame.
void ComposeLevels(QORITTRSFactory* iFactory, QORITTRS* const iLevels[3], QORBaseUnknown** oTTRS,
                   QORListValQORBaseUnknown_var* oLevels, const std::function<void(int)>& iAppend) {
  auto drop = [&] {
    if (*oTTRS) (*oTTRS)->Release();
    *oTTRS = nullptr;
  };
  // Without a first level nothing is written, so the caller has to pass *oTTRS in as null.
  if (!iLevels[0]) return;
  if (oLevels) oLevels->Append(ImplOf(iLevels[0]));
  *oTTRS = iLevels[0];
  // The frame of a single level is that level's own set. The extra reference is the caller's,
  // since the level results drop theirs when they go out of scope.
  iLevels[0]->AddRef();
  iAppend(1);
  for (int level = 1; level < 3; ++level) {
    // The first absent level ends the frame: with levels 1 and 3 but no level 2, the frame stays
    // level 1 alone and level 3 is ignored.
    if (!iLevels[level]) return;
    if (oLevels) oLevels->Append(ImplOf(iLevels[level]));
    // The frame of the lower levels is given up before the new composition is tried, so a failure
    // leaves null and not a frame that lacks a level.
    drop();
    if (!iFactory || !iLevels[level - 1]) return;
    QORListValQORBaseUnknown_var composition;
    // The composition starts from the level sets themselves, not from the frame just dropped; for
    // the third level the list is level 3, level 2, level 1.
    for (int below = level; below >= 0; --below)
      if (below == level || below == level - 1 || iLevels[below]) composition.Append(ImplOf(iLevels[below]));
    QORITTRS_var frame;
    if (FAILED(Compose(iFactory, composition, frame))) return;
    *oTTRS = frame.Detach();
    iAppend(level + 1);
  }
}

void AppendAll(QORRawCollint& ioList, const QORRawCollint& iMore) {
  for (int value : iMore) ioList.Append(value);
}

// ---- the splitting of a label ----------------------------------------------

// The datum label of a piece: the text before the first modifier (tried in
// order) found after the piece's first character.
QORUnicodeString StripModifiers(const QORUnicodeString& iPiece) {
  static const char* const kModifiers[] = {"(M)", "(L)", "[BSC]", "[BASIC]", ">", "(F)", "["};
  for (const char* modifier : kModifiers) {
    const int position = iPiece.SearchSubString(QORUnicodeString(modifier), 0);
    // A modifier at position 0 does not count, so a piece is not cut down to nothing: "A(M)" gives
    // "A", while "(M)" stays whole.
    if (position > 0) return iPiece.SubString(0, position);
  }
  return iPiece;
}

void AppendPiece(const QORUnicodeString& iPiece, QORListValQORUnicodeString& ioLabels) {
  if (iPiece.IsEmpty()) return;
  QORUnicodeString label = StripModifiers(iPiece);
  if (!label.IsEmpty()) ioLabels.Append(label);
}

// Where the search for the next separator starts: after the exception
// marker "e-" when there is one past the first character from iFrom.
int SearchStart(const QORUnicodeString& iText, int iFrom, int iDefault) {
  // In "Ae-B-C" the marker is at 1, so the search starts at 3 and finds the separator at 4, which
  // gives "Ae-B" and "C".
  const int exception = iText.SearchSubString(QORUnicodeString("e-"), iFrom);
  return exception > 0 ? exception + 2 : iDefault;
}

void SplitPlain(const QORUnicodeString& iText, QORListValQORUnicodeString& ioLabels) {
  const QORUnicodeString separator("-");
  const int length = iText.GetLengthInChar();
  int separatorAt = iText.SearchSubString(separator, SearchStart(iText, 0, 0));
  int previous = 0;
  while (separatorAt > 0) {
    // A separator as the last character ends the splitting: the piece after
    // it is not taken.
    if (separatorAt >= length - 1) return;
    AppendPiece(iText.SubString(previous, separatorAt - previous), ioLabels);
    previous = separatorAt + 1;
    // The search resumes one character past the start of the next piece, so that piece has at
    // least one character. "A-B-C" is cut at 1 and 3; "A--B" gives "A" and "-B".
    separatorAt = iText.SearchSubString(separator, SearchStart(iText, separatorAt + 2, separatorAt + 2));
  }
  // A negative position means that no separator is left, and the rest is the last piece. A first
  // separator at position 0 runs neither the loop nor this line, so such a text gives no label.
  if (separatorAt < 0) AppendPiece(iText.SubString(previous, length - previous), ioLabels);
}

// ---- the token analysis of a level -----------------------------------------

int ModelCode(int iNumber) {
  // A number outside 1 to 9 gives 0, which in a modifier list is the entry for "no modifier";
  // inside a run it therefore adds to what RunCount counts.
  static const int kCodes[] = {7, 1, 3, 8, 9, 10, 11, 12, 13};
  return iNumber >= 1 && iNumber <= 9 ? kCodes[iNumber - 1] : 0;
}

// The modifier run of the token at i (from 1): the model codes of the
// modifiers after it, ended by -1; 0 alone when no modifier follows.
void AppendModifierRun(const QORRawCollint& iKinds, const QORRawCollint& iValues, int i, QORRawCollint& ioRun) {
  const int n = iKinds.Size();
  if (i == n) {
    ioRun.Append(0);
    return;
  }
  // A datum followed by modifiers 2 and 4 and then a joint gives 1, 8, -1; a datum followed
  // directly by the joint gives 0. The -1 is needed because the runs of several tokens lie end to
  // end in one list.
  for (int j = i + 1; j <= n; ++j) {
    if (iKinds[j] == kModifier) {
      ioRun.Append(ModelCode(iValues[j]));
      if (j == n) ioRun.Append(-1);
    } else {
      ioRun.Append(j == i + 1 ? 0 : -1);
      return;
    }
  }
}

// The runs of a modifier list: its entries 0 and -1, and one more when its
// last entry is a model code.
int RunCount(const QORRawCollint& iList) {
  // The list 1, 8, -1, 0 holds two runs. The test after the loop catches a last run without its
  // -1, as AnalyzeReferenceFrame leaves it: 0, 1 is two runs as well.
  int runs = 0;
  for (int value : iList) runs += value == 0 || value == -1;
  if (iList.Size() > 0 && iList[iList.Size()] != 0 && iList[iList.Size()] != -1) ++runs;
  return runs;
}

// The results of one level, in label order. For n datums AnalyzeLevel requires n - 1 associations,
// n groups and n runs of datum modifiers before it composes the set. An empty label leaves the
// lists empty and ttrs null.
struct LevelResults {
  QORListValQORBaseUnknown_var datums;
  QORRawCollint associations, groups, groupModifiers, datumModifiers;
  QORUnicodeString text;
  bool hasText = false;
  QORITTRS_var ttrs;
};

// The surface set of a list of datums: the composition of each datum's first
// surface set.
HRESULT TTRSOfDatums(const QORListValQORBaseUnknown_var& iDatums, QORITTRSFactory* iFactory, QORITTRS_var& oTTRS) {
  if (iDatums.Size() == 0 || !iFactory) return E_INVALIDARG;
  QORListValQORBaseUnknown_var composition;
  for (const QORBaseUnknown_var& datum : iDatums) {
    QORITPS_var tps = QORQuery<QORITPS>(datum.get());
    // An object that is no simple datum, or that has no surface set, is left out of the
    // composition without an error.
    if (!tps || !QORQuery<QORITPSDatumSimple>(datum.get())) continue;
    QORITTRSList_var sets;
    int count = 0;
    QORITTRS_var first;
    if (FAILED(tps->GetTTRS(sets.Out())) || !sets || FAILED(sets->Count(&count)) || count == 0 ||
        FAILED(sets->GetTTRS(0, first.Out())) || !first)
      continue;
    composition.Append(ImplOf(first.get()));
  }
  QORBaseUnknown_var composed;
  if (FAILED(iFactory->ComposeTTRS(composition, composed.Out(), 0)) || !composed) return E_FAIL;
  return composed->QueryInterface(IID_QORITTRS, oTTRS.OutPointer());
}

HRESULT AnalyzeLevel(const QORUnicodeString& iLabel, QORITPS* iContext, QORITTRSFactory* iFactory,
                     LevelResults& oLevel) {
  // An empty label is an absent level, not an error; its null ttrs is what makes ComposeLevels
  // stop there.
  if (iLabel.IsEmpty()) return S_OK;
  if (!iFactory) return E_INVALIDARG;
  QORIZEKLabelAnalyser_var analyser;
  if (FAILED(QORZEKInstantiateComponentBase(kLabelAnalyser, IID_QORIZEKLabelAnalyser, analyser.OutPointer())) ||
      !analyser)
    return E_FAIL;
  if (iContext) analyser->SetContext(iContext);
  if (FAILED(analyser->GetLabelText(iLabel, &oLevel.text))) return E_FAIL;
  oLevel.hasText = true;
  QORUnicodeString working = iLabel, second;
  QORRawCollint kinds, values;
  QORListValQORUnicodeString texts;
  if (FAILED(analyser->PrepareLabel(iLabel, &working, &second)) ||
      FAILED(analyser->Tokenize(working, &kinds, &values, &texts)))
    return E_FAIL;
  const int n = kinds.Size();
  // Kinds, values and texts are read below under one shared index, counted from 1, so lists of
  // different lengths are refused.
  if (n <= 0 || values.Size() != n || texts.Size() != n) return E_FAIL;

  QORListValQORUnicodeString datumLabels;
  int closings = 0;
  for (int i = 1; i <= n; ++i) {
    if (kinds[i] == kDatumLabel) {
      datumLabels.Append(texts[i]);
      AppendModifierRun(kinds, values, i, oLevel.datumModifiers);
      // A datum straight after an opening gets minus the number of openings before it; any other
      // gets the number of closings after it, with modifiers in between passed over. Opening,
      // datum, joint, datum, closing gives -1 and 1; without groups the entries are 0.
      if (i > 1 && kinds[i - 1] == kGroupOpening) {
        int openings = 0;
        for (int j = i - 1; j >= 1 && kinds[j] == kGroupOpening; --j) ++openings;
        oLevel.groups.Append(-openings);
      } else {
        int closed = 0;
        for (int j = i + 1; j <= n && (kinds[j] == kModifier || kinds[j] == kGroupClosing); ++j)
          closed += kinds[j] == kGroupClosing;
        oLevel.groups.Append(closed);
        // These closings are compared below with the runs recorded at the closing tokens. A group
        // around a single datum takes the opening branch, counts no closing and so fails that
        // comparison.
        closings += closed;
      }
    } else if (kinds[i] == kJoint) {
      // The code 2 links datums of the same level; the code 1, added when the levels are joined,
      // links one level to the next.
      oLevel.associations.Append(2);
    } else if (kinds[i] == kGroupClosing) {
      AppendModifierRun(kinds, values, i, oLevel.groupModifiers);
    }
  }

  if (datumLabels.Size() > 0) {
    QORListValQORUnicodeString known;
    QORListValQORBaseUnknown_var objects;
    QORRawCollint unused;
    analyser->GetDatumLabels(&known, 0, 1, &objects, &unused);
    for (const QORUnicodeString& label : datumLabels) {
      const int position = known.Locate(label);
      // Locate counts from 1. An unknown label is passed over here and caught by the count check
      // below: two labels and a joint with one label unknown leave one datum, where one
      // association asks for two.
      if (position < 1) continue;
      QORISpecObject_var specObject = QORQuery<QORISpecObject>(objects[position].get());
      if (specObject && QORQuery<QORITPS>(objects[position].get()))
        oLevel.datums.Append(QORBaseUnknown_var(specObject.get()));
    }
  }

  const int found = oLevel.datums.Size();
  if (found != oLevel.associations.Size() + 1 || RunCount(oLevel.groupModifiers) != closings ||
      RunCount(oLevel.datumModifiers) != found || oLevel.groups.Size() != found)
    return E_FAIL;
  return TTRSOfDatums(oLevel.datums, iFactory, oLevel.ttrs);
}

// ---- the datums of the set, by label ----------------------------------------

struct DatumRow {
  QORBaseUnknown_var datum;
  QORUnicodeString label;
  QORITTRS_var ttrs;
};

// The labelled datums of the context's set with their first surface set.
// E_FAIL when a datum of the set lacks its label or surface set.
HRESULT DatumTable(QORITPS* iContext, std::vector<DatumRow>& oRows) {
  QORBaseUnknown_var setObject;
  if (FAILED(iContext->GetSet(setObject.Out()))) return E_FAIL;
  QORIZEKSet_var set = QORQuery<QORIZEKSet>(setObject.get());
  QORIUnknownList_var annotations;
  if (!set || FAILED(set->GetTPSList(annotations.Out(), 0, 0)) || !annotations) return E_FAIL;
  unsigned count = 0;
  annotations->Count(&count);
  int datums = 0;
  for (unsigned index = 0; index < count; ++index) {
    QORBaseUnknown_var annotation;
    if (FAILED(annotations->Item(index, annotation.Out())) || !annotation) continue;
    QORITPSDatumSimple_var datum = QORQuery<QORITPSDatumSimple>(annotation.get());
    if (!datum) continue;
    // Counted before the label and the surface set are read, so a datum dropped below leaves fewer
    // rows than datums and the whole table is refused.
    ++datums;
    char16_t* label = nullptr;
    if (FAILED(datum->GetLabel(&label))) continue;
    // The text is copied before the label buffer, which is this function's to free, goes away.
    const QORUnicodeString text(label ? label : u"");
    std::free(label);
    QORITPS_var tps = QORQuery<QORITPS>(annotation.get());
    QORITTRSList_var sets;
    int setCount = 0;
    QORITTRS_var first;
    if (!tps || FAILED(tps->GetTTRS(sets.Out())) || !sets || FAILED(sets->Count(&setCount)) || setCount == 0 ||
        FAILED(sets->GetTTRS(0, first.Out())) || !first)
      continue;
    oRows.push_back({annotation, text, first});
  }
  return datums == static_cast<int>(oRows.size()) ? S_OK : E_FAIL;
}

// The counterpart of LevelResults for the plain route, which reads no groups, modifiers or texts.
struct MatchedLevel {
  std::vector<QORBaseUnknown_var> datums;
  QORRawCollint associations;
  QORITTRS_var ttrs;
};

HRESULT MatchLevel(QORTPSRefFrameTTRS& iComponent, const QORUnicodeString& iLabel, const std::vector<DatumRow>& iRows,
                   QORITTRSFactory* iFactory, MatchedLevel& oLevel) {
  if (!iFactory) return E_FAIL;
  if (iLabel.IsEmpty()) return S_OK;
  QORListValQORUnicodeString plain;
  if (FAILED(iComponent.SplitLabel(iLabel, plain)) || plain.Size() == 0) return E_FAIL;
  QORListValQORBaseUnknown_var composition;
  int found = 0;
  for (const QORUnicodeString& label : plain) {
    // The first row with the label wins, so a duplicate further down is not reached. An unknown
    // label ends the loop with found short of the label count, which fails the level.
    const DatumRow* row = nullptr;
    for (const DatumRow& candidate : iRows)
      if (candidate.label == label) {
        row = &candidate;
        break;
      }
    if (!row) break;
    oLevel.datums.push_back(row->datum);
    if (row->ttrs) composition.Append(ImplOf(row->ttrs.get()));
    ++found;
  }
  if (found != plain.Size()) return E_FAIL;
  // A plain label has no tokens to read joints from, so the links follow from the number of names:
  // three names give 2, 2.
  for (int i = 1; i < plain.Size(); ++i) oLevel.associations.Append(2);
  // A single datum lends its own surface set; composing is kept for two or more.
  if (plain.Size() == 1) {
    if (composition.Size() == 0 || !composition[1]) return E_FAIL;
    return composition[1]->QueryInterface(IID_QORITTRS, oLevel.ttrs.OutPointer());
  }
  return Compose(iFactory, composition, oLevel.ttrs);
}

}  // namespace

QORTPSRefFrameTTRS::QORTPSRefFrameTTRS() = default;

QORTPSRefFrameTTRS::~QORTPSRefFrameTTRS() {
  if (context_) context_->Release();
}

HRESULT QORTPSRefFrameTTRS::NotImplemented() { return ReturnNotImplemented(); }

HRESULT QORTPSRefFrameTTRS::SetContext(QORITPS* iContext) {
  // A null context is accepted with S_OK and leaves the held one in place, so a context cannot be
  // removed this way.
  if (iContext) QORReplaceHeld(context_, iContext);
  return S_OK;
}

HRESULT QORTPSRefFrameTTRS::SplitLabel(const QORUnicodeString& iLabel, QORListValQORUnicodeString& oLabels) {
  QORUnicodeString working = iLabel;
  // Without an analyser, or under a standard that is not extended, the label is split as it
  // stands. When a preparation step fails or gives an empty text, the text before that step is
  // kept.
  if (QORIZEKLabelAnalyser_var analyser = AnalyserFor(context_)) {
    int first = 0, second = 0, version = 0;
    if (SUCCEEDED(analyser->GetStandard(&first, &second, &version)) && IsExtendedReading(second, version)) {
      QORUnicodeString filtered, rewritten;
      if (SUCCEEDED(analyser->FilterTokens(working, QORRawCollint{0, 2, 3, 4}, &filtered)) && !filtered.IsEmpty())
        working = filtered;
      // The rewriting runs whatever the filter gave.
      if (SUCCEEDED(analyser->RewriteLabel(working, &rewritten)) && !rewritten.IsEmpty()) working = rewritten;
    }
  }
  // Names are added to what oLabels already holds and the result looks at its size, so a caller
  // has to pass an empty list for a failure to show.
  SplitPlain(working, oLabels);
  return oLabels.Size() > 0 ? S_OK : E_FAIL;
}

HRESULT QORTPSRefFrameTTRS::AnalyzeReferenceFrame(const QORUnicodeString& iLabel1, const QORUnicodeString& iLabel2,
                                                  const QORUnicodeString& iLabel3,
                                                  QORListValQORBaseUnknown_var& oDatums, QORRawCollint& oAssociations,
                                                  QORRawCollint& oGroups, QORRawCollint& oGroupModifiers,
                                                  QORRawCollint& oDatumModifiers, QORListValQORUnicodeString& oTexts,
                                                  QORBaseUnknown** oTTRS, QORListValQORBaseUnknown_var* oLevels) {
  if (!oTTRS) return E_INVALIDARG;
  if (!context_) return Assert(QORAssertKindPointer, "", 828);
  auto clear = [&] {
    oDatums.RemoveAll();
    oAssociations.RemoveAll();
    oGroups.RemoveAll();
    oGroupModifiers.RemoveAll();
    oDatumModifiers.RemoveAll();
    oTexts.RemoveAll();
  };
  // From here on the lists hold nothing of an earlier call. *oTTRS is set to null with them, which
  // ComposeLevels relies on.
  clear();
  *oTTRS = nullptr;
  QORITTRSFactory_var factory = FactoryOf(context_);
  if (!factory) return E_FAIL;

  LevelResults levels[3];
  const QORUnicodeString* labels[3] = {&iLabel1, &iLabel2, &iLabel3};
  bool failed = false;
  // The remaining levels are analysed even after one has failed. Empty labels succeed, so a single
  // bad label fails the frame while an absent level does not.
  for (int level = 0; level < 3; ++level)
    failed = FAILED(AnalyzeLevel(*labels[level], context_, factory.get(), levels[level])) || failed;
  if (failed) return E_FAIL;

  QORITTRS* const ttrs[3] = {levels[0].ttrs.get(), levels[1].ttrs.get(), levels[2].ttrs.get()};
  ComposeLevels(factory.get(), ttrs, oTTRS, oLevels, [&](int iLevel) {
    const LevelResults& level = levels[iLevel - 1];
    for (const QORBaseUnknown_var& datum : level.datums) oDatums.Append(datum);
    // With "A-B" as the first level and "C" as the second, the associations become 2, 1 for three
    // datums, which keeps them one fewer than the datums.
    if (iLevel > 1) oAssociations.Append(1);
    AppendAll(oAssociations, level.associations);
    AppendAll(oGroups, level.groups);
    AppendAll(oGroupModifiers, level.groupModifiers);
    AppendAll(oDatumModifiers, level.datumModifiers);
    if (level.hasText) oTexts.Append(level.text);
  });
  if (!*oTTRS) return E_FAIL;

  // The closing -1 had to stay while the levels were joined, to part one level's last run from the
  // next level's first. At the very end it separates nothing and is removed.
  for (QORRawCollint* list : {&oGroupModifiers, &oDatumModifiers})
    if (list->Size() > 0 && (*list)[list->Size()] == -1) list->RemovePosition(list->Size());
  const int datums = oDatums.Size();
  int closings = 0;
  for (int group : oGroups)
    if (group > 0) closings += group;
  if (datums == oAssociations.Size() + 1 && RunCount(oGroupModifiers) == closings &&
      RunCount(oDatumModifiers) == datums && datums == oGroups.Size())
    return S_OK;
  (*oTTRS)->Release();
  *oTTRS = nullptr;
  // The level list is not cleared with the others; it keeps the sets that ComposeLevels appended.
  clear();
  return E_FAIL;
}

HRESULT QORTPSRefFrameTTRS::GetReferenceFrameTTRS(const char16_t* iLabel1, const char16_t* iLabel2,
                                                  const char16_t* iLabel3, QORITPSList** oDatums,
                                                  QORRawCollint** oAssociations, QORBaseUnknown** oTTRS,
                                                  QORListValQORBaseUnknown_var* oLevels) {
  // A null label is refused here, while an empty one stands for an absent level.
  if (!iLabel1 || !iLabel2 || !iLabel3 || !oDatums || !oAssociations || !oTTRS) return E_FAIL;
  if (!context_) return Assert(QORAssertKindPointer, "", 137);
  *oDatums = nullptr;
  *oAssociations = nullptr;
  *oTTRS = nullptr;
  const QORUnicodeString labels[3] = {QORUnicodeString(iLabel1), QORUnicodeString(iLabel2), QORUnicodeString(iLabel3)};
  QORITTRSFactory_var factory = FactoryOf(context_);
  std::vector<DatumRow> rows;
  if (!factory || FAILED(DatumTable(context_, rows))) return E_FAIL;

  MatchedLevel levels[3];
  bool matched = true;
  for (int level = 0; level < 3; ++level)
    matched = SUCCEEDED(MatchLevel(*this, labels[level], rows, factory.get(), levels[level])) && matched;

  std::vector<QORBaseUnknown_var> datums;
  QORRawCollint associations;
  QORBaseUnknown* frame = nullptr;
  // Composing needs three levels without an error and a first one that is not empty; otherwise
  // frame stays null and the call fails with its outputs still null.
  if (matched && levels[0].ttrs) {
    QORITTRS* const ttrs[3] = {levels[0].ttrs.get(), levels[1].ttrs.get(), levels[2].ttrs.get()};
    ComposeLevels(factory.get(), ttrs, &frame, oLevels, [&](int iLevel) {
      const MatchedLevel& level = levels[iLevel - 1];
      datums.insert(datums.end(), level.datums.begin(), level.datums.end());
      if (iLevel > 1) associations.Append(1);
      AppendAll(associations, level.associations);
    });
  }
  if (!frame) return E_FAIL;

  // Every datum goes into the host list, or nothing is handed out.
  QORITPSList_var list;
  bool all = SUCCEEDED(QORCreateQORITPSList(list.Out())) && list;
  // The allocation does not throw: a null block goes through the same cleanup as a datum without
  // QORITPSComponent.
  auto* block = all ? new (std::nothrow) QORRawCollint(associations) : nullptr;
  all = all && block;
  int index = 0;
  for (const QORBaseUnknown_var& datum : datums) {
    if (!all) break;
    QORITPSComponent_var component = QORQuery<QORITPSComponent>(datum.get());
    all = component && SUCCEEDED(list->AddTPS(index++, component.get()));
  }
  if (!all) {
    delete block;
    frame->Release();
    return E_FAIL;
  }
  *oAssociations = block;
  *oDatums = list.Detach();
  *oTTRS = frame;
  return S_OK;
}

HRESULT QORTPSRefFrameTTRS::GetDatumLabels(QORListValQORUnicodeString& oLabels, QORListValQORBaseUnknown_var* oLevels,
                                           QORBaseUnknown_var& oDatums, QORBaseUnknown_var& oCharacteristicDatums) {
  if (!context_) return Assert(QORAssertKindPointer, "", 1326);
  QORITPSReferenceFrame_var frame = QORQuery<QORITPSReferenceFrame>(context_);
  if (!frame) return Assert(QORAssertKindPointer, QORAssertKindNullHandler, 1332);
  char16_t *primary = nullptr, *secondary = nullptr, *tertiary = nullptr;
  if (FAILED(frame->GetDatumLabels(&primary, &secondary, &tertiary))) return Assert(QORAssertKindBool, "", 1336);
  // The label buffers are the caller's to free on every path.
  const std::unique_ptr<char16_t, decltype(&std::free)> owned[3] = {
      {primary, &std::free}, {secondary, &std::free}, {tertiary, &std::free}};
  // Null labels are left out, so a position in oLabels need not be the level: a primary and a
  // tertiary label alone take places 1 and 2.
  for (const char16_t* label : {primary, secondary, tertiary})
    if (label) oLabels.Append(QORUnicodeString(label));

  QORIZEKStandardInformation_var standard;
  if (FAILED(QORZEKInstantiateComponentBase(kStandardInformation, IID_QORIZEKStandardInformation,
                                            standard.OutPointer())) ||
      !standard)
    return Assert(QORAssertKindPointer, "", 1357);
  int first = 0, second = 0, version = 0;
  // The result code is not looked at; with the values still at 0 the plain route is taken.
  standard->GetStandardInformation(context_, &first, &second, &version);
  if (IsExtendedReading(second, version)) {
    QORListValQORBaseUnknown_var datums;
    QORRawCollint associations, groups, groupModifiers, datumModifiers;
    QORListValQORUnicodeString texts;
    QORBaseUnknown* ttrs = nullptr;
    // A null label goes in as an empty one, which AnalyzeLevel takes as an absent level.
    auto text = [](const char16_t* iLabel) { return iLabel ? QORUnicodeString(iLabel) : QORUnicodeString(); };
    // Either route is run for what it adds to oLevels. Its result code is ignored and its other
    // results are dropped, so a frame that cannot be composed does not stop the datum lists below.
    AnalyzeReferenceFrame(text(primary), text(secondary), text(tertiary), datums, associations, groups, groupModifiers,
                          datumModifiers, texts, &ttrs, oLevels);
    if (ttrs) ttrs->Release();
  } else {
    QORITPSList* datums = nullptr;
    QORRawCollint* associations = nullptr;
    QORBaseUnknown* ttrs = nullptr;
    GetReferenceFrameTTRS(primary, secondary, tertiary, &datums, &associations, &ttrs, oLevels);
    delete associations;
    if (datums) datums->Release();
    if (ttrs) ttrs->Release();
  }

  QORTPSDatumReferenceFrameServices services;
  QORITTRSList* list = nullptr;
  services.RetrieveDatums(context_, &list);
  if (!list) return Assert(QORAssertKindPointer, "", 1386);
  oDatums = QORBaseUnknown_var::Adopt(list);
  // oDatums now owns the first list. Without the reset, a second call that writes nothing would
  // have the same pointer adopted twice and released twice.
  list = nullptr;
  services.RetrieveCharacteristicDatums(context_, &list);
  if (!list) return Assert(QORAssertKindPointer, "", 1391);
  oCharacteristicDatums = QORBaseUnknown_var::Adopt(list);
  return S_OK;
}
