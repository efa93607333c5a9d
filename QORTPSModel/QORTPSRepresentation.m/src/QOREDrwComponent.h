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

class QOREDrwComponent : public QORETPSExtensionBase,
                         public QORDelegation<QORIDrwAnnotationComponent, QOREDrwComponent> {
 public:
  QOREDrwComponent() noexcept;
  ~QOREDrwComponent() override;

  // The operations that only pass the call to main (Operation16 to
  // Operation22, Operation26, 30, 32, 33, 35, 36, 38, 40, 44, 48, 49, SetFrame
  // and GetBoxCorners).
  QOR_DELEGATE_TO(MainComponent(), E_FAIL)

  // Reached through the class's virtual operations, so that a derived class's
  // Refresh is the one a tie calls.
  virtual int Refresh();
  // Body for derived classes: refuse without work.
  virtual HRESULT ReturnFailure();

  // The operations that do more than pass the call to main.
  HRESULT Operation23(void* iFirst, void* iSecond);
  HRESULT SetPosition(double iX, double iY);
  void SetOffset(double iX, double iY);
  HRESULT SetAngle(double iDegrees);
  HRESULT Operation28(double iValue);
  HRESULT Operation29();
  HRESULT Operation31(QORBaseUnknown* iObject, double iValue, unsigned char iFlag, int iFirst, int iSecond);
  HRESULT Operation34();
  HRESULT Operation37(QORBaseUnknown* iObject, int iValue);
  void SetTextStyle(QORIDrwTextStyle_var iStyle);
  HRESULT Operation41(int iValue);
  HRESULT Operation42(int* oValue);
  HRESULT Operation47(void* iFirst, void* iSecond, void* iThird, void* iFourth);

  // When a roughness symbol without leader is re-attached to a plain object:
  // makes the surface set that its drafting annotation designates (chosen by
  // the surface-set advisor among several) the symbol's only surface set.
  HRESULT ReassociateRoughnessTTRS();

 protected:
  using MainDelegation = QORDelegation<QORIDrwAnnotationComponent, QOREDrwComponent>;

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
