// The drafting-component base: answers, once for every drafting adapter, the
// 34 operations that QORIDrwAnnotationComponent has and that QORIDrwText,
// QORIDrwGDT, QORIAnn2DSymbol and QORIDrwTable open with.
//
// Every operation looks up the drawing component's QORIDrwAnnotationComponent
// anew ("main"; whatever interface the call came through) and releases it
// before returning. Some also reach the first component of an annotation with
// several ("first"); the placement operations run inside the annotation's
// associative-visualization bracket; Operation31 and Operation37 may hand the
// component an object's 2D drafting annotation instead of the object. Without
// a main component each operation gives its fixed answer (E_FAIL, S_OK, 0,
// 0.0, an empty string or a null handle) and does nothing else, except for the
// ones that still reach the first component.
#pragma once

#include "QORETPSExtensionBase.h"
#include "QORIDrwAnnotationComponent.h"

class QOREDrwComponent : public QORETPSExtensionBase {
 public:
  QOREDrwComponent() noexcept;
  ~QOREDrwComponent() override;

  // Reached through the class's virtual operations, so that a derived class's
  // Refresh is the one a tie calls.
  virtual int Refresh();
  // Body for derived classes: refuse without work.
  virtual HRESULT ReturnFailure();
  virtual QORString Operation16();
  virtual QORUnicodeString Operation17();
  virtual HRESULT Operation18(void* iArgument);
  virtual HRESULT Operation19(void* iArgument);
  virtual HRESULT Operation22(void* iArgument);
  virtual HRESULT Operation20(void* iArgument);
  virtual HRESULT Operation21(void* iArgument);

  HRESULT Operation23(void* iFirst, void* iSecond);
  HRESULT SetPosition(double iX, double iY);
  void SetOffset(double iX, double iY);
  double Operation26();
  HRESULT SetAngle(double iDegrees);
  HRESULT Operation28(double iValue);
  HRESULT Operation29();
  int Operation30(void* iArgument);
  HRESULT Operation31(QORBaseUnknown* iObject, double iValue, unsigned char iFlag, int iFirst, int iSecond);
  int Operation32(void* iArgument);
  int Operation33(void* iArgument);
  HRESULT Operation34();
  int Operation35();
  int Operation36(void* iArgument);
  HRESULT Operation37(QORBaseUnknown* iObject, int iValue);
  int Operation38();
  void SetTextStyle(QORIDrwTextStyle_var iStyle);
  QORBaseUnknown_var Operation40();
  HRESULT Operation41(int iValue);
  HRESULT Operation42(int* oValue);
  QORBaseUnknown_var Operation44();
  void SetFrame(QORIDrwAnnFrame_var iFrame);
  void GetBoxCorners(QORMathPoint2D& oFirst, QORMathPoint2D& oSecond, QORMathPoint2D& oThird, QORMathPoint2D& oFourth);
  HRESULT Operation47(void* iFirst, void* iSecond, void* iThird, void* iFourth);
  HRESULT Operation48(int iValue);
  HRESULT Operation49(void* iArgument);

  // When a roughness symbol without leader is re-attached to a plain object:
  // makes the surface set that its drafting annotation designates (chosen by
  // the surface-set advisor among several) the symbol's only surface set.
  HRESULT ReassociateRoughnessTTRS();

 protected:
  // The drawing component's QORIDrwAnnotationComponent, and the first
  // advanced component's; null when there is none.
  QORIDrwAnnotationComponent_var MainComponent();
  QORIDrwAnnotationComponent_var FirstComponent();

 private:
  template <class Call>
  HRESULT Bracketed(Call iCall);
  template <class Call>
  HRESULT ReplaceObject(QORBaseUnknown* iObject, int iServiceLine, bool iReassociate, Call iCall);
};
