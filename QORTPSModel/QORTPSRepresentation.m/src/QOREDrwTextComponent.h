// The text-forwarding base of the text-like drafting adapters (datums, datum
// targets, roughness symbols, coordinate dimensions): besides the 34 shared
// operations of the drafting-component base, it answers the own operations of
// QORIDrwText and of QORIDrwPrivateText by handing each to the drawing
// component's interface of the same kind (E_FAIL when there is none), and the
// ten simple-text operations with which the adapters' own interfaces open.
#pragma once

#include "QOREDrwComponent.h"
#include "QORExtensionMacros.h"
#include "QORIDrwPrivateText.h"
#include "QORIDrwSubText.h"
#include "QORIDrwText.h"
#include "QORTPSReturnBodies.h"
#include "QORVar.h"
#include "QueryDrawingComponentInterface.h"

class QOREDrwTextComponent : public QOREDrwComponent {
 public:
  QOREDrwTextComponent() noexcept;
  ~QOREDrwTextComponent() override;

  // QORIDrwText's own operations: the drawing component's, E_FAIL without it.
  using TextImplementation = QORDrawingComponentDelegation<QORIDrwText, E_FAIL>;
  QOR_IMPLEMENTATION_FOR(QOREDrwTextComponent, QORIDrwText, TextImplementation)

  // QORIDrwPrivateText's: the same, but Operation25 is refused.
  class PrivateTextImplementation : public QORDrawingComponentDelegation<QORIDrwPrivateText, E_FAIL> {
   public:
    using QORDrawingComponentDelegation::QORDrawingComponentDelegation;
    HRESULT Operation25() { return ReturnNotImplemented(); }
  };
  QOR_IMPLEMENTATION_FOR(QOREDrwTextComponent, QORIDrwPrivateText, PrivateTextImplementation)

  // The implementation of a drafting interface that opens with the ten
  // simple-text operations (QORIDrwDatumFeature and its kin): those are
  // answered here, the texts read from the drawing component's
  // QORIDrwSimpleText (a null handle without it); every later operation of
  // the interface goes to the drawing component's same interface (nothing is
  // done without one).
  template <class Itf>
  class SimpleTextImplementation : public QORDelegation<Itf, SimpleTextImplementation<Itf>> {
   public:
    explicit SimpleTextImplementation(QOREDrwTextComponent& iAdapter) : adapter_(iAdapter) {}
    QOR_DELEGATE_TO(QueryDrawingComponent<Itf>(&adapter_), E_FAIL)

    int GetIntegerValue() { return ReturnOk(); }
    double GetRealValue() { return 0.0; }
    QORIDrwText_var GetText() { return adapter_.ReadSimpleText(); }
    int GetSecondIntegerValue() { return ReturnOk(); }
    QORIDrwText_var GetTextAt(int iIndex) { return adapter_.ReadSimpleTextAt(iIndex); }
    void SetIntegerValue(int) {}
    void SetRealValue(double) {}
    // The handle given by value is released on return.
    void SetSubText(int, int, QORIDrwSubText_var) {}
    void SetSecondSubText(int, int, QORIDrwSubText_var) {}
    void SetIntegerPair(int, int) {}

   private:
    QOREDrwTextComponent& adapter_;
  };

 protected:
  QORIDrwText_var ReadSimpleText();
  QORIDrwText_var ReadSimpleTextAt(int iIndex);
};

// The condition of conditional drafting-text extensions: 1 when the object's
// drawing component answers QORIDrwText, else 0 (also for a null object, an
// object that is not drawable, or one without drawing component).
extern "C" QOR_MODULE_EXPORT int QORTPSConditionQORIDrwText(QORBaseUnknown* iObject);
