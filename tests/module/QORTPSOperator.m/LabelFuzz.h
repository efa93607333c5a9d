// One input of the label fuzzing of the reference-frame component, shared by
// the libFuzzer entry (tests/fuzz) and the test that runs a fixed series of
// inputs. The first byte chooses the operation: SplitLabel of the rest as
// UTF-16 text, with or without the label analyser, or AnalyzeReferenceFrame
// of three labels whose tokens the rest scripts (kinds 0 to 6, lists of
// unequal lengths now and then). Each run checks the properties of its
// answer and reports a violation through the sink.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "QORComponentFactory.h"
#include "QORITPSComponent.h"
#include "QORITPSRefFrameTTRS.h"
#include "QORMmrTTRSObject.h"
#include "QORPlatformReset.h"
#include "QORTPSAnnotationSet.h"
#include "QORTPSDatumObject.h"
#include "QORTPSReferenceFrameObject.h"
#include "QORZEKLabelAnalyser.h"
#include "QORZEKStandardService.h"

namespace labelfuzz {

using Sink = std::function<void(const std::string&)>;

// The runs of a modifier list: entries 0 and -1, and one more when the last
// entry is a model code.
inline int Runs(const QORRawCollint& iList) {
  int runs = 0;
  for (int value : iList) runs += value == 0 || value == -1;
  if (iList.Size() > 0 && iList[iList.Size()] != 0 && iList[iList.Size()] != -1) ++runs;
  return runs;
}

// A frame whose set holds datums A, B and D, each with a surface set of its
// own, known to the label analyser too. Built once per program: the objects
// stay for every input, and the analyser's answers are set anew per input.
class World {
 public:
  World() {
    set_ = new QORTPSAnnotationSet("QORTPSSet", QORTPSSetRole::ZEKSet);
    frame_ = new QORTPSReferenceFrameObject();
    frame_->SetSet(set_);
    for (const char* label : {"A", "B", "D"}) {
      auto* datum = new QORTPSDatumObject(label);
      auto* ttrs = new QORMmrTTRSObject(2);
      datum->AddTTRS(ttrs);
      ttrs->Release();
      datum->SetContainer(nullptr);
      set_->AddAnnotation(datum);
      datums_.push_back(datum);
    }
    frameTPS_ = QORQuery<QORITPS>(frame_);
  }
  ~World() {
    frameTPS_ = nullptr;
    for (QORBaseUnknown* datum : datums_) datum->Release();
    frame_->Release();
    set_->Release();
  }
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The platform as at load, with the world's standard and datums given.
  void Prepare(bool iAnalyser, bool iExtended) {
    QORResetPlatform();
    if (!iAnalyser) QORComponentFactory::Unbind(QORFactory::ZEKBase, 72);
    QORZEKStandardService::SetObjectStandard(frame_, 0, iExtended ? 1 : 0, 3);
    const char* labels[] = {"A", "B", "D"};
    for (int i = 0; i < 3; ++i) QORZEKLabelAnalyser::AddDatum(labels[i], datums_[i]);
  }
  // Inputs whose split or analysis succeeded, so that a driver can see that
  // the series reaches the answers it checks.
  int splits = 0, analyses = 0;

  QORITPSRefFrameTTRS_var NewComponent() {
    QORITPSRefFrameTTRS_var component;
    QORInstantiateComponent("QORTPSRefFrameTTRS", IID_QORITPSRefFrameTTRS, component.OutPointer());
    if (component) component->SetContext(frameTPS_.get());
    return component;
  }

 private:
  QORTPSAnnotationSet* set_ = nullptr;
  QORTPSReferenceFrameObject* frame_ = nullptr;
  std::vector<QORBaseUnknown*> datums_;
  QORITPS_var frameTPS_;
};

inline void SplitOne(World& ioWorld, const std::uint8_t* iData, std::size_t iSize, bool iAnalyser,
                     const Sink& iReport) {
  ioWorld.Prepare(iAnalyser, true);
  std::u16string text;
  for (std::size_t i = 0; i + 1 < iSize; i += 2) text.push_back(static_cast<char16_t>(iData[i] | (iData[i + 1] << 8)));
  const QORUnicodeString label(text);
  QORITPSRefFrameTTRS_var component = ioWorld.NewComponent();
  if (!component) return iReport("no component");
  const bool prefilled = iSize % 3 == 0;
  QORListValQORUnicodeString labels;
  if (prefilled) labels.Append(QORUnicodeString("caller"));
  const HRESULT result = component->SplitLabel(label, labels);
  if ((result == S_OK) != (labels.Size() > 0)) iReport("S_OK exactly when the list is not empty");
  if (result == S_OK && labels.Size() > (prefilled ? 1 : 0)) ++ioWorld.splits;
  if (prefilled && (labels.Size() == 0 || !(labels[1] == QORUnicodeString("caller"))))
    iReport("the caller's entries first");
  for (int position = prefilled ? 2 : 1; position <= labels.Size(); ++position) {
    const std::u16string& piece = labels[position].GetUTF16();
    if (piece.empty() || text.find(piece) == std::u16string::npos)
      iReport("a datum label is a non-empty substring of the label");
  }
}

inline void AnalyseOne(World& ioWorld, const std::uint8_t* iData, std::size_t iSize, const Sink& iReport) {
  ioWorld.Prepare(true, true);
  static const char16_t* const kTexts[] = {u"A", u"B", u"D", u"Q"};
  const char* const labels[3] = {"L1", "L2", "L3"};
  std::size_t at = 0;
  auto next = [&]() -> int { return at < iSize ? iData[at++] : 0; };
  bool given[3] = {false, false, false};
  for (int level = 0; level < 3 && at < iSize; ++level) {
    const int count = next() % 9;
    std::vector<QORZEKLabelAnalyser::Token> tokens;
    for (int i = 0; i < count; ++i) {
      const int kind = next() % 7, value = next() % 13;
      tokens.push_back({kind, value, QORUnicodeString(kTexts[next() % 4])});
    }
    const int uneven = next();
    if (uneven % 11 == 0)
      QORZEKLabelAnalyser::SetUnevenTokens(labels[level], tokens, count + 1, count);
    else
      QORZEKLabelAnalyser::SetTokens(labels[level], tokens);
    given[level] = next() % 4 != 0;
  }
  QORITPSRefFrameTTRS_var component = ioWorld.NewComponent();
  if (!component) return iReport("no component");
  QORListValQORBaseUnknown_var datums, levels;
  QORRawCollint associations, groups, groupModifiers, datumModifiers;
  QORListValQORUnicodeString texts;
  QORBaseUnknown* ttrs = nullptr;
  const HRESULT result = component->AnalyzeReferenceFrame(
      given[0] ? labels[0] : "", given[1] ? labels[1] : "", given[2] ? labels[2] : "", datums, associations, groups,
      groupModifiers, datumModifiers, texts, &ttrs, &levels);
  if (result == S_OK) {
    ++ioWorld.analyses;
    int closings = 0;
    for (int group : groups)
      if (group > 0) closings += group;
    const int n = datums.Size();
    if (!ttrs) iReport("S_OK with a surface set");
    if (n != associations.Size() + 1 || Runs(groupModifiers) != closings || Runs(datumModifiers) != n ||
        n != groups.Size())
      iReport("the outputs of S_OK agree");
  } else if (ttrs) {
    iReport("a failure hands out no surface set");
  }
  if (ttrs) ttrs->Release();
}

// One input: its first byte chooses the operation.
inline void RunOne(World& ioWorld, const std::uint8_t* iData, std::size_t iSize, const Sink& iReport) {
  if (iSize == 0) return;
  switch (iData[0] % 3) {
    case 0:
      return SplitOne(ioWorld, iData + 1, iSize - 1, false, iReport);
    case 1:
      return SplitOne(ioWorld, iData + 1, iSize - 1, true, iReport);
    default:
      return AnalyseOne(ioWorld, iData + 1, iSize - 1, iReport);
  }
}

}  // namespace labelfuzz
