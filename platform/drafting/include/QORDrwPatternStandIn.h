// Stand-in of a drafting pattern (late type "QORDrwPattern"). It answers
// QORIDrwPattern, the interface of its kind (QORIDrwHatchingPattern for kind
// 1, ... QORIDrwVectorPattern for 6; kinds 0 and 5 none more) and
// QORISpecObject, whose container is the drafting factory that made it (held
// with a reference; none for a pattern a test made). Its data is what it was
// given (SetData or SetPatternData); a pattern without data gives none.
#pragma once

#include <optional>
#include <vector>

#include "QORDrwPatternData.h"
#include "QORInterface.h"
#include "QORObject.h"
#include "QORVar.h"

class QORDrwPatternStandIn : public QORObject {
 public:
  explicit QORDrwPatternStandIn(int iKind, QORBaseUnknown* iContainer = nullptr);
  int Kind() const { return kind_; }
  void SetData(const QORDrwPatternData& iData) { data_ = iData; }
  // What SetPatternData does: keeps the data and counts the call.
  void StoreData(const QORDrwPatternData& iData) {
    data_ = iData;
    ++setDataCount_;
  }
  const std::optional<QORDrwPatternData>& Data() const { return data_; }
  int SetDataCount() const { return setDataCount_; }
  void SetContainer(QORBaseUnknown* iContainer) { container_ = iContainer; }
  // The motif data a motif pattern gives (QORIDrwMotifPattern::GetMotif);
  // none at start. The scales it was asked at are kept.
  void SetMotif(QORBaseUnknown* iMotif) { motif_ = iMotif; }
  QORBaseUnknown* Motif() const { return motif_.get(); }
  const std::vector<double>& MotifScales() const { return motifScales_; }
  void AddMotifScale(double iScale) { motifScales_.push_back(iScale); }

  // The interface of a pattern kind (kinds 1 to 4 and 6); null for the others.
  static const QORIID* KindInterface(int iKind);

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class PatternFacet;
  class SpecFacet;
  int kind_;
  int upToDate_ = 1;  // as SetUpToDate of QORISpecObject last wrote it
  std::optional<QORDrwPatternData> data_;
  int setDataCount_ = 0;
  QORBaseUnknown_var container_;
  QORBaseUnknown_var motif_;
  std::vector<double> motifScales_;
};
