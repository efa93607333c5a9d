// The content of an annotation frame: an object that hands the host's
// drafting a 2D representation to draw inside a frame.
//
//   GetFrameContent(a1, a2, a3, a4, wrap, a6, oRep, oBehavior)
//       the representation to draw (oRep) and, when the content has one, its
//       behaviour (oBehavior, a new object the caller deletes); wrap asks for
//       the representation inside a bag of its own. The other arguments are
//       the host's frame context.
//   ReleaseFrameContent()   the content lets go of what it holds for the frame.
#pragma once

#include "QORInterface.h"
#include "QORRep.h"

// The behaviour of a frame content: QueryBehavior answers, for a kind of
// behaviour (by address), the object that carries it. The host's own
// behaviour carries none (E_FAIL, the out pointer untouched).
class QORAnnFrameContentBehavior {
 public:
  QORAnnFrameContentBehavior() = default;
  virtual ~QORAnnFrameContentBehavior() = default;
  virtual HRESULT QueryBehavior(const int& iKind, void** oBehavior) {
    (void)iKind;
    (void)oBehavior;
    return E_FAIL;
  }
};

// clang-format off
#define QORIAnnFrameContent_OPERATIONS(OP)                                                                      \
  OP(HRESULT, GetFrameContent,                                                                                  \
     (QORBaseUnknown * iFirst, QORBaseUnknown * iSecond, QORBaseUnknown * iThird, int iFourth, int iWrap,      \
      QORBaseUnknown * iSixth, QORRep * *oRep, QORAnnFrameContentBehavior * *oBehavior),                        \
     (iFirst, iSecond, iThird, iFourth, iWrap, iSixth, oRep, oBehavior))                                        \
  OP(HRESULT, ReleaseFrameContent, (), ())
// clang-format on
QOR_DECLARE_INTERFACE(QORIAnnFrameContent, QORBaseUnknown, "QORAnnotationInterfaces", QORIAnnFrameContent_OPERATIONS)
