// The module's base of the generation requests of annotations: it turns the
// faces of an annotation's first surface set into results of the drawing
// generator's temporary-geometry protocol, in three steps that a derived
// request fills in (CheckGenerationContext, GetGeometryToGenerate,
// FillGenResult). It keeps the bodies it made for the generator
// (temporaryBodies_) until ReleaseTmpGeomety removes them from their factory.
// It has no meta-object of its own and is never registered.
#pragma once

#include "QORDftGenContext.h"
#include "QORDftGenRequestAdpt.h"
#include "QORDftGenRequestWithMatrix.h"
#include "QORDftGenResult.h"
#include "QORIDftLinkableObject.h"
#include "QORListVal.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORMathTransformation.h"
#include "QORMathVector.h"
#include "QORRawCollint.h"

using QORListPtrQORMathTransformation = QORListVal<QORMathTransformation*>;
using QORListPtrQORMathVector = QORListVal<QORMathVector*>;

class QORTPSDftGenRequestBase : public QORDftGenRequestAdpt {
 public:
  QORTPSDftGenRequestBase();
  ~QORTPSDftGenRequestBase() override;

  // Adapter operations 13 to 20.
  HRESULT GetGenRequests(const QORDftGenContext* iContext, QORDftGenRequestWithMatrix** oRequests,
                         int* oCount) override;
  HRESULT GetResults(const QORDftGenContext* iContext, QORDftGenResult** oResults, int* oCount) override;
  HRESULT GetLightResults(const QORDftGenContext* iContext, QORDftGenLightResult** oResults, int* oCount) override;
  HRESULT GetTmpGeometry(const QORDftGenContext* iContext, QORDftGenResult** oResults, int* oCount,
                         DftGenTmpGeomOption* iOption, QORListPtrQORWQZJournals** oJournals) override;
  HRESULT GetTemporaryGeometry(const QORDftGenContext* iContext, QORDftGenResult** oResults, int* oCount) override;
  HRESULT ReleaseTmpGeomety() override;
  HRESULT UpdateGeneratedView(const QORDftGenContext* iContext, QORBaseUnknown* iCreator, QORBaseUnknown* iKey,
                              QORIUnknownList** oElements) override;
  HRESULT GetOpenDependencies(const QORDftGenContext* iContext, QORListPtrQORIPLMComponent& ioFirst,
                              QORListPtrQORIPLMComponent& ioSecond) override;

  // Whether the annotation is generated in the context; the normal of the
  // generated view's plane.
  virtual HRESULT CheckGenerationContext(const QORDftGenContext* iContext, QORMathVector& oViewNormal);
  // The faces to generate and, parallel to them, their bodies, placements,
  // normals, cell modes and element values.
  virtual HRESULT GetGeometryToGenerate(const QORMathVector& iViewNormal, QORListValQORBaseUnknown_var* oFaces,
                                        QORListValQORBaseUnknown_var* oBodies,
                                        QORListPtrQORMathTransformation* oTransformations,
                                        QORListPtrQORMathVector* oNormals, QORRawCollint* oCellModes,
                                        QORRawCollint* oValues);
  // Fills one result from one entry of each list.
  virtual HRESULT FillGenResult(QORBaseUnknown_var* iFace, QORBaseUnknown_var* iBody, const QORMathVector& iViewNormal,
                                QORMathTransformation* iTransformation, QORMathVector* iNormal, int* iCellMode,
                                int* iValue, QORDftGenResult* oResult);

  // The link occurrence of a source in the context's product path.
  HRESULT BuildLinkOccurrence(QORBaseUnknown* iAnnotation, const QORDftGenContext* iContext, QORBaseUnknown* iSource,
                              QORIDftLinkableObject** oLink);

 protected:
  QORListValQORBaseUnknown_var temporaryBodies_;
};
