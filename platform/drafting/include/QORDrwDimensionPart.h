// The platform's stand-in of the objects a drafting dimension's value is made
// of: the value, its components, their number formats, the substitute value,
// the tolerance and the texts (QORDrwDimValueInterfaces.h), and the block
// values of the annotation layer. A test gives each object the roles it plays
// (QORDrwDimPartRole) and links them; each answers the interfaces of its roles
// only.
//
// Every call is recorded in order (QORStandInCalls, with the platform-wide
// sequence, so that the writes to several parts can be put in one order).
// What is written is kept and read back: format name, precision and display
// factors, the tolerance's format name and limits, the alphanumeric value
// text, the substitute's mode and text, the four texts and the two value
// texts, the value of a block element. Each operation answers S_OK unless a
// test sets another result for it (SetResult, by operation name); a read
// fills its out-parameters whatever its result.
#pragma once

#include <map>
#include <string>

#include "QORMathPoint2D.h"
#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORUnicodeString.h"
#include "QORVar.h"

namespace QORDrwDimPartRole {
enum : unsigned {
  Value = 1u << 0,                 // QORIDrwDimValue
  ValueComponent = 1u << 1,        // QORIDrwDimValueComponent
  ValueFormat = 1u << 2,           // QORIDrwDimValueFormat
  Substitute = 1u << 3,            // QORIDrwDimSubstituteValue
  Tolerance = 1u << 4,             // QORIDrwDimTolerance
  ToleranceAlphaNum = 1u << 5,     // QORIDrwDimToleranceAlphaNum
  Texts = 1u << 6,                 // QORIDrwDimTexts
  TextBlock = 1u << 7,             // QORIDrwDimTextBlock
  DimLine = 1u << 8,               // QORIDrwDimLine
  BlockValueElement = 1u << 9,     // QORIAnnBlockValueElement (texts of a block value)
  DimensionBlockValue = 1u << 10,  // QORIAnnDimensionBlockValue (substitute of a block value)
  ValueElement = 1u << 11,         // QORIAnnValueElement
  LineLinear = 1u << 12,           // QORIDrwDimDimensionLineLinear (the line's two ends)
  ExtensionLine = 1u << 13,        // QORIDrwDimExtensionLine (the two ends of its extension lines)
};
}  // namespace QORDrwDimPartRole

class QORDrwDimensionPart : public QORObject {
 public:
  explicit QORDrwDimensionPart(unsigned iRoles, const char* iLateType = "QORDrwDimensionPart");
  ~QORDrwDimensionPart() override;

  void Give(unsigned iRoles) { roles_ |= iRoles; }
  void Withdraw(unsigned iRoles) { roles_ &= ~iRoles; }
  bool Has(unsigned iRoles) const { return (roles_ & iRoles) == iRoles; }

  const QORStandInCalls& Calls() const { return calls_; }
  void ClearCalls() { calls_.Clear(); }
  void SetResult(const std::string& iOperation, HRESULT iResult) { results_[iOperation] = iResult; }

  // Links (held with a reference; null: none).
  // Value: its substitute, main and second components.
  void SetSubstitute(QORBaseUnknown* iObject) { substitute_ = iObject; }
  void SetMainComponent(QORBaseUnknown* iObject) { main_ = iObject; }
  void SetSecondComponent(QORBaseUnknown* iObject) { second_ = iObject; }
  // Value component: its texts, tolerance and formats by index.
  void SetTexts(QORBaseUnknown* iObject) { texts_ = iObject; }
  void SetTolerance(QORBaseUnknown* iObject) { tolerance_ = iObject; }
  void SetFormat(int iIndex, QORBaseUnknown* iObject) { formats_[iIndex] = iObject; }
  // Texts: the block it opens with; text block: the next block; block value:
  // its elements by index.
  void SetBlock(QORBaseUnknown* iObject) { block_ = iObject; }
  void SetElement(int iIndex, QORBaseUnknown* iObject) { elements_[iIndex] = iObject; }

  // Kept state (set by a test, written by the calls).
  QORUnicodeString formatName_;  // value format's or tolerance's format name
  double precision_ = 0.0;
  int displayFactor_ = 0;
  int availableDisplayFactor_ = 0;
  int kind_ = 0;  // the tolerance's, the value element's or the substitute's kind
  double limit24_ = 0.0;  // the second limit of a tolerance or value element
  double limit25_ = 0.0;  // the first limit
  QORUnicodeString valueText_;  // alphanumeric tolerance, a value element's tolerance text
  int substituteMode_ = 0;
  QORUnicodeString substituteText_;
  QORUnicodeString before_, after_, upper_, lower_;
  QORUnicodeString front_, behind_;
  double elementValue_ = 0.0;
  int blockValue_ = 0;  // text block's Operation22
  int lineCode_ = 0, lineFlag_ = 0;
  // Dimension line, extension lines: their end points (GetEndPoints of the
  // dimension line gives all three, the two others the first two), end codes,
  // end mode (GetEndMode; 0 at start), position value and line option
  // (hasPositionValue_ once written). Value: its numeric value and placement
  // values.
  QORMathPoint2D ends_[3];
  int endCodes_[2] = {0, 0};
  int endMode_ = 0;
  double positionValue_ = 0.0;
  bool hasPositionValue_ = false;
  int lineOption_ = -1;
  double numericValue_ = 0.0;
  double placement_[2] = {0.0, 0.0};

  // The stand-in behind an interface pointer (null when the object is not one).
  static QORDrwDimensionPart* From(QORBaseUnknown* iObject);

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ValueFacet;
  class ValueComponentFacet;
  class ValueFormatFacet;
  class SubstituteFacet;
  class ToleranceFacet;
  class ToleranceAlphaNumFacet;
  class TextsFacet;
  class TextBlockFacet;
  class DimLineFacet;
  class BlockValueElementFacet;
  class DimensionBlockValueFacet;
  class ValueElementFacet;
  class LineLinearFacet;
  class ExtensionLineFacet;

  template <class... Args>
  HRESULT Receive(const char* iInterface, const char* iOperation, const Args&... iArguments);

  unsigned roles_ = 0;
  QORStandInCalls calls_;
  std::map<std::string, HRESULT> results_;
  QORBaseUnknown_var substitute_, main_, second_, texts_, tolerance_, block_;
  std::map<int, QORBaseUnknown_var> formats_;
  std::map<int, QORBaseUnknown_var> elements_;
};
