// The platform's stand-in of a drawing component of the drafting model: the
// drafting object that shows an annotation in 2D. A test gives it the drafting
// roles it plays (QORDrwRole), and it answers the interfaces of those roles
// only, through facets: asked for another interface, even one that a role's
// interface derives from, it answers nothing.
//
// Every operation it receives is recorded (interface, operation, arguments;
// see QORStandInCalls). What is set on it is kept: position, offset, angle,
// the text's string, the last handle given to each operation by value. What it
// answers is what a test set: a result per operation, by operation name or by
// "Interface::Operation" (default 0, S_OK, 0.0, an empty string, a null handle).
//
// As a drafting annotation (QORDrwRole::DftAnnotation) it also holds what the
// annotation model reads of it: whether it accepts a drafting annotation in
// place of an object, the objects it designates and the view it lies in.
#pragma once

#include <map>
#include <string>

#include "DrwLinkA.h"
#include "DrwLinkB.h"
#include "QORExtIVisProperties.h"
#include "QORIDrwText.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORMathPoint2D.h"
#include "QORDrwPrivateTextData.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

namespace QORDrwRole {
enum : unsigned {
  AnnotationComponent = 1u << 0,  // QORIDrwAnnotationComponent
  Text = 1u << 1,                 // QORIDrwText
  PrivateText = 1u << 2,          // QORIDrwPrivateText
  SimpleText = 1u << 3,           // QORIDrwSimpleText
  DatumFeature = 1u << 4,         // QORIDrwDatumFeature
  ComplexText = 1u << 5,          // QORIDftComplexText
  DftAnnotation = 1u << 6,        // QORIDftAnnotation
  TextStyle = 1u << 7,            // QORIDrwTextStyle (a text style object)
  AnnFrame = 1u << 8,             // QORIDrwAnnFrame (a frame object)
  SubText = 1u << 9,              // QORIDrwSubText (a sub-text object)
  VisProperties = 1u << 10,       // QORIVisProperties (its visual properties, see VisProperties())
  Ditto = 1u << 11,               // QORIDftDitto (a drafting ditto)
  // Tables.
  Table = 1u << 12,              // QORIDrwTable
  TableModel = 1u << 13,         // QORIDrwTableModel
  DimDimension = 1u << 14,       // QORIDrwDimDimension (a drafting dimension)
  AnnDimension = 1u << 15,       // QORIAnnDimension
  AnnDimensionTexts = 1u << 16,  // QORIAnnDimensionTexts (the texts around the value)
  DimCumulate = 1u << 17,        // QORIDftDimCumulate
  SpecObject = 1u << 18,         // QORISpecObject (records SetUpToDate and Update)
  SubString = 1u << 19,          // QORIDrwSubString (a text whose part can be selected)
  TextProperties = 1u << 20,     // QORIDrwTextProperties (every operation recorded)
  // Dimension models and references.
  DimDimensionMdl = 1u << 21,       // QORIDrwDimDimensionMdl
  DrwDimMdl = 1u << 22,             // QORIDrwDrwDimMdl
  AssociativeReference = 1u << 23,  // QORIDrwAssociativeReference (presence)
  EltWithLeader = 1u << 24,         // QORIDrwEltWithLeader: the leaders it holds (AddLeader)
  // As a leader itself.
  DrwLeader = 1u << 25,        // QORIDrwLeader (no second link)
  ZEKDrwAnnLeader = 1u << 26,  // QORIZEKDrwAnnLeader (presence)
  Ann3DLeader = 1u << 27,      // QORIAnn3DLeader (presence)
  EltWith3DLeader = 1u << 28,  // QORIAnnEltWith3DLeader: the 3D leaders it holds (Add3DLeader)
  AnnLinks = 1u << 29,         // QORIAnnLinks: the objects it is linked to (AddLink)
  // As a drafting annotation with links, and a drafting element with leaders.
  DrwAnnotation = 1u << 30,         // QORIDrwAnnotation: position and the two drafting links
  DftElementWithLeader = 1u << 31,  // QORIDftElementWithLeader over the leaders of EltWithLeader
  // A drafting text as most annotations own one.
  DraftingText = AnnotationComponent | Text | PrivateText | ComplexText | DftAnnotation,
  // A drafting datum: its label texts and its datum feature.
  DraftingDatum = AnnotationComponent | Text | PrivateText | SimpleText | DatumFeature | DftAnnotation,
  // A drafting dimension with the texts around its value.
  DraftingDimension = AnnotationComponent | DimDimension | AnnDimensionTexts | DimCumulate,
  // A text that can be selected in part and given symbols (the leading text
  // of a dimension's value).
  SelectableText = AnnotationComponent | Text | SubString | TextProperties,
};
}  // namespace QORDrwRole

class QORDrwComponent : public QORObject {
 public:
  explicit QORDrwComponent(unsigned iRoles = 0, const char* iLateType = "QORDrwComponent");
  ~QORDrwComponent() override;

  // Roles.
  void Give(unsigned iRoles) { roles_ |= iRoles; }
  void Withdraw(unsigned iRoles) { roles_ &= ~iRoles; }
  bool Has(unsigned iRoles) const { return (roles_ & iRoles) == iRoles; }

  // Calls received.
  const QORStandInCalls& Calls() const { return calls_; }
  void ClearCalls() { calls_.Clear(); }

  // Answers. Integer results (HRESULT, int, byte) and out ints.
  void SetAnswer(const std::string& iOperation, long long iValue) { integers_[iOperation] = iValue; }
  void SetRealAnswer(const std::string& iOperation, double iValue) { reals_[iOperation] = iValue; }
  // QORString and QORUnicodeString results.
  void SetTextAnswer(const std::string& iOperation, const std::string& iUTF8) { texts_[iOperation] = iUTF8; }
  // Handle results (the component keeps a reference).
  void SetHandleAnswer(const std::string& iOperation, QORBaseUnknown* iObject) { handles_[iOperation] = iObject; }
  // The int an operation found behind the int pointer it was given (a value
  // passed by address, as the frame code of Operation50); 0 when none.
  int PointedValue(const std::string& iOperation) const {
    auto found = pointed_.find(iOperation);
    return found == pointed_.end() ? 0 : found->second;
  }
  // The value written into an int out-parameter (Operation42); 0 when none is set.
  void SetOutValue(const std::string& iOperation, int iValue) { outValues_[iOperation] = iValue; }
  // The four corners GetBoxCorners writes (when not set, it writes none).
  void SetBoxCorners(const QORMathPoint2D& iFirst, const QORMathPoint2D& iSecond, const QORMathPoint2D& iThird,
                     const QORMathPoint2D& iFourth);

  // A double written into a double out-parameter (GetTextHeight,
  // GetWidthValue of the text properties); none is written when not set.
  // What SetTextHeight and SetWidthModeAndValue write is read back so, and
  // the colour SetTextColor writes by GetTextColor.
  void SetOutReal(const std::string& iOperation, double iValue) { outReals_[iOperation] = iValue; }
  double OutReal(const std::string& iOperation, double iDefault = 0.0) const {
    auto found = outReals_.find(iOperation);
    return found == outReals_.end() ? iDefault : found->second;
  }
  int OutValue(const std::string& iOperation, int iDefault = 0) const {
    auto found = outValues_.find(iOperation);
    return found == outValues_.end() ? iDefault : found->second;
  }
  void SetTextColour(int iRed, int iGreen, int iBlue, int iAlpha) {
    colour_[0] = iRed;
    colour_[1] = iGreen;
    colour_[2] = iBlue;
    colour_[3] = iAlpha;
    hasColour_ = true;
  }
  // The colour last written (or given); null when none.
  const int* TextColour() const { return hasColour_ ? colour_ : nullptr; }

  // A string written into a string out-parameter of an operation
  // (Operation66 of the text properties: the symbol text of the selection).
  void SetOutText(const std::string& iOperation, const std::string& iUTF8) { outTexts_[iOperation] = iUTF8; }

  // As the texts around a dimension's value: the text at a position and of a
  // kind (GetText gives it with a reference; null when none), and the text
  // that CreateText makes there (none: CreateText gives null).
  void SetDimensionText(int iPosition, int iKind, QORBaseUnknown* iText) {
    dimensionTexts_[{iPosition, iKind}] = iText;
  }
  QORBaseUnknown* DimensionText(int iPosition, int iKind) const;
  void SetCreatableText(QORBaseUnknown* iText) { creatable_ = iText; }

  // The texts of the simple-text and datum-feature views: GetText gives the
  // main one, GetTextAt(index) the one at that index.
  void SetSimpleText(QORBaseUnknown* iText) { simpleText_ = iText; }
  void SetSimpleTextAt(int iIndex, QORBaseUnknown* iText) { simpleTexts_[iIndex] = iText; }

  // A drafting text with a real selection (off unless a test asks): the
  // sub-string's Select picks [start, end) (mode 1) or the whole string (mode
  // 0); its Operation25 and the text properties' InsertSymbol replace the
  // selection, its Operation26 reads it; the private text's Operation24
  // appends the text of its data block (QORDrwPrivateTextData).
  void SetKeepsSelection(bool iKeeps) { keepsSelection_ = iKeeps; }

  // What is kept of what was set on it.
  const QORUnicodeString& String() const { return string_; }
  void SetString(const QORUnicodeString& iString) { string_ = iString; }
  QORMathPoint2D Position() const { return position_; }
  QORMathPoint2D Offset() const { return offset_; }
  double Angle() const { return angle_; }
  // The last handle an operation was given by value (a reference the
  // component holds), or null.
  QORBaseUnknown_var KeptHandle(const std::string& iOperation) const;

  // As a table model: the cells GetCells gives, in order (each held with a
  // reference).
  void SetCells(const QORListValQORBaseUnknown_var& iCells) { cells_ = iCells; }

  // As a specification object: the father GetFather gives (held with a
  // reference; null: none), and the error Update throws after recording the
  // call (empty: it does not throw).
  void SetFather(QORBaseUnknown* iFather) { father_ = iFather; }
  void SetUpdateError(const std::string& iIdentifier) { updateError_ = iIdentifier; }

  // As an element with leaders: the leaders it holds, in order (from 1; each
  // held with a reference). GetLeader, GetLeaderCount, RemoveLeaderAt (an
  // index from 1; others remove nothing) and RemoveLeader (by identity) work
  // on them; Operation10 gives the component's position; every call is
  // recorded.
  void AddLeader(QORBaseUnknown* iLeader) { leaders_.Append(QORBaseUnknown_var(iLeader)); }
  const QORListValQORBaseUnknown_var& Leaders() const { return leaders_; }
  // The same for 3D leaders (QORIAnnEltWith3DLeader: Operation16 gives the one
  // at an index from 1, Operation17 the count, Operation19 removes at an
  // index from 1), and the objects a leader is linked to (QORIAnnLinks).
  void Add3DLeader(QORBaseUnknown* iLeader) { leaders3D_.Append(QORBaseUnknown_var(iLeader)); }
  const QORListValQORBaseUnknown_var& Leaders3D() const { return leaders3D_; }
  void AddLink(QORBaseUnknown* iObject) { links_.Append(QORBaseUnknown_var(iObject)); }
  // As a drafting element with leaders (QORIDftElementWithLeader): the leader
  // AddLeader appends and hands out next (none: a new QORDrwLeaderStandIn
  // anchored at the point given), the leader mode, the leader values by code
  // (GetLeaderValue fails for a code not set) and the extension vector
  // written last.
  void SetLeaderToAdd(QORBaseUnknown* iLeader) { leaderToAdd_ = iLeader; }
  // QORIDrwEltWithLeader::Operation4 (the host's CreateLeader) makes a leader
  // only once this is set: its fourth argument is then a QORBaseUnknown_var*.
  void SetCreatesLeaders(bool iCreates) { createsLeaders_ = iCreates; }
  void SetLeaderMode(unsigned char iMode) { leaderMode_ = iMode; }
  void SetLeaderValue(int iCode, double iValue) { leaderValues_[iCode] = iValue; }
  QORMathPoint2D ExtensionVector() const { return extensionVector_; }
  // As a drafting annotation with links (QORIDrwAnnotation): its first and
  // second drafting links (held with a reference; null: none).
  void SetFirstLink(DrwLinkA* iLink) { firstLink_ = iLink; }
  void SetSecondLink(DrwLinkB* iLink) { secondLink_ = iLink; }

  // As a drafting annotation.
  void SetAcceptsDraftingAnnotation(bool iAccepts) { acceptsDraftingAnnotation_ = iAccepts; }
  bool AcceptsDraftingAnnotation() const { return acceptsDraftingAnnotation_; }
  void SetDesignatedObjects(const QORListValQORBaseUnknown_var& iObjects) { designated_ = iObjects; }
  const QORListValQORBaseUnknown_var& DesignatedObjects() const { return designated_; }
  void SetView(QORBaseUnknown* iView) { view_ = iView; }
  QORBaseUnknown* View() const { return view_.get(); }

  // Visual properties: what was written to it and every request it received
  // (geometry type included), kept while its interface comes and goes.
  const QORVisPropertiesStore& VisProperties() const { return visProperties_; }
  QORVisPropertiesStore& VisProperties() { return visProperties_; }

  // The stand-in behind an interface pointer (null when the object is not one).
  static QORDrwComponent* From(QORBaseUnknown* iObject);

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class DimDimensionFacet;
  class AnnotationComponentFacet;
  class TextFacet;
  class PrivateTextFacet;
  class SimpleTextFacet;
  class DatumFeatureFacet;
  class ComplexTextFacet;
  class DftAnnotationFacet;
  class TextStyleFacet;
  class AnnFrameFacet;
  class SubTextFacet;
  class VisPropertiesFacet;
  class DittoFacet;
  // Tables (QORDrwComponent.cpp, the block "Tables").
  class TableFacet;
  class TableModelFacet;
  HRESULT QueryTableInterface(const QORIID& iid, void** oObject);
  class AnnDimensionFacet;
  class AnnDimensionTextsFacet;
  class DimCumulateFacet;
  class SpecObjectFacet;
  // Dimension models (QORDrwComponent.cpp, the block "Dimension models").
  class DimDimensionMdlFacet;
  class DrwDimMdlFacet;
  class AssociativeReferenceFacet;
  HRESULT QueryDimensionModelInterface(const QORIID& iid, void** oObject);
  class EltWithLeaderFacet;
  class DrwLeaderFacet;
  class ZEKDrwAnnLeaderFacet;
  class Ann3DLeaderFacet;
  class EltWith3DLeaderFacet;
  class AnnLinksFacet;
  class DrwAnnotationFacet;
  class DftElementWithLeaderFacet;
  class SubStringFacet;
  class TextPropertiesFacet;
  template <class Ret>
  class Receiver;

  template <class Ret>
  Receiver<Ret> Receive(const char* iInterface, const char* iOperation);
  template <class... Args>
  void Keep(const char* iOperation, const Args&... iArguments);
  void Keep(const char* iOperation, double iX, double iY);
  void Keep(const char* iOperation, double iValue);
  void Keep(const char* iOperation, int iStart, int iEnd, int iMode);
  void Keep(const char* iOperation, const QORUnicodeString& iText);
  void Keep(const char* iOperation, QORDrwPrivateTextData* const& iData, int iFirst, int iSecond);
  void ReplaceSelection(const QORUnicodeString& iText);
  void Keep(const char* iOperation, const QORUnicodeString& iString, int iFirst, int iSecond);
  void Keep(const char* iOperation, QORUnicodeString* const& oString, int iFirst, int iSecond);
  void Keep(const char* iOperation, int* const& oValue);
  void Keep(const char* iOperation, double* const& oValue);
  void Keep(const char* iOperation, int iMode, double iValue);
  void Keep(const char* iOperation, int* const& ioRed, int* const& ioGreen, int* const& ioBlue, int* const& ioAlpha);
  void Keep(const char* iOperation, QORUnicodeString* const& oText);
  void Keep(const char* iOperation, const int& iPosition, const int& iKind, QORBaseUnknown** const& oText);
  void Keep(const char* iOperation, QORMathPoint2D& oFirst, QORMathPoint2D& oSecond, QORMathPoint2D& oThird,
            QORMathPoint2D& oFourth);
  template <class Ret, class... Args>
  Ret Answer(const char* iInterface, const char* iOperation, const Args&... iArguments);
  const long long* FindInteger(const char* iInterface, const char* iOperation) const;
  template <class Map>
  static const typename Map::mapped_type* Find(const Map& iMap, const char* iInterface, const char* iOperation);

  unsigned roles_ = 0;
  QORBaseUnknown_var leaderToAdd_;
  bool createsLeaders_ = false;
  unsigned char leaderMode_ = 0;
  std::map<int, double> leaderValues_;
  QORMathPoint2D extensionVector_;
  QORVar<DrwLinkA> firstLink_;
  QORVar<DrwLinkB> secondLink_;
  const char* receiving_ = "";  // the interface of the call being received
  bool keepsSelection_ = false;
  int selectionStart_ = 0, selectionEnd_ = 0;
  QORStandInCalls calls_;
  std::map<std::string, long long> integers_;
  std::map<std::string, double> reals_;
  std::map<std::string, std::string> texts_;
  std::map<std::string, QORBaseUnknown_var> handles_;
  std::map<std::string, int> outValues_;
  std::map<std::string, double> outReals_;
  int colour_[4] = {0, 0, 0, 0};
  bool hasColour_ = false;
  std::map<std::string, int> pointed_;
  std::map<std::string, std::string> outTexts_;
  std::map<std::pair<int, int>, QORBaseUnknown_var> dimensionTexts_;
  QORBaseUnknown_var creatable_;
  std::map<std::string, QORBaseUnknown_var> kept_;
  bool hasCorners_ = false;
  QORMathPoint2D corners_[4];
  QORBaseUnknown_var simpleText_;
  std::map<int, QORBaseUnknown_var> simpleTexts_;
  QORUnicodeString string_;
  QORMathPoint2D position_;
  QORMathPoint2D offset_;
  double angle_ = 0.0;
  bool acceptsDraftingAnnotation_ = false;
  QORListValQORBaseUnknown_var designated_;
  QORBaseUnknown_var view_;
  QORVisPropertiesStore visProperties_;
  QORBaseUnknown_var father_;
  std::string updateError_;
  QORListValQORBaseUnknown_var leaders_;
  QORListValQORBaseUnknown_var leaders3D_;
  QORListValQORBaseUnknown_var links_;
  QORListValQORBaseUnknown_var cells_;
};
