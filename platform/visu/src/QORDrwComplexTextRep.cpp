/*
 * Measures the text content of a rep: the box unites its geometric texts, skips other primitives,
 * and stays empty if there are none.
 */
#include "QORDrwComplexTextRep.h"

#include <new>

#include "QOR2DGeometricTextGP.h"

QOR2DBoundingBox QORDrwComplexTextRep::GetContentBoundingRect() const {
  QOR2DBoundingBox box;
  for (int i = 0; i < GetGPSize(); ++i)
    if (auto* text = dynamic_cast<const QOR2DGeometricTextGP*>(GetGP(i))) text->AddTo2DBox(box);
  return box;
}

QOR_VISU_DEFINE_CLASS(QORDrwComplexTextRep, QOR2DCustomRep)

QORDrwComplexTextRep* QORDrwComplexTextRep::CreateRep() { return new (std::nothrow) QORDrwComplexTextRep(); }
