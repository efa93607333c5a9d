// The platform's visu adapter: the base of the classes that answer
// QORI3DGeoVisu or QORI2DGeoVisu on model objects.
//
// The adapter keeps the representation once built: GetRep builds it through
// the virtual BuildRep when none is kept (or when it was marked not up to
// date) and keeps the result; GiveRep answers what is kept without building.
// The adapter holds one reference on the kept representation (QORRep's
// ownership rules): a representation that the host also placed in its scene
// graph lives as long as either of them holds it. UnreferenceRep, SetVisuRep
// with another rep, the component's move to state 2 and the adapter's
// destruction let go of it.
//
// The graphic-attribute operations in their values form keep the values by
// geometry kind (answered back by the Get... operations) and apply them to
// the kept representation; in their rep form they apply them to the given
// rep: colour, opacity, line type and thickness go into its attribute words
// (and those of its primitives), inheritance into its inheritance mode; the
// other property types carry nothing the words hold (S_FALSE).
#pragma once

#include <vector>

#include "QORI3DGeoVisu.h"
#include "QORVisPropertiesValues.h"

class QORExtIVisu : public QORBaseUnknown {
 public:
  static QORMetaClass* MetaObject();
  QORExtIVisu();
  ~QORExtIVisu() override;
  QORMetaClass* GetMetaObject() const override;
  // State 2 (the component leaves the model): the kept representation is let go.
  HRESULT ChangeComponentState(int iFromState, int iToState, const QORBaseUnknown* iContext) override;

  // Builds a new representation for the caller; the adapter itself has none
  // to build (null).
  virtual QORRep* BuildRep();
  virtual QORRep* GiveRep();
  // Counts the notification; 1 when a representation is kept, else 0.
  virtual int ModifyRep(QORNotification* iNotification);
  virtual HRESULT UnreferenceRep();
  // Adds the kept representation to the rep path; E_FAIL when none is kept.
  virtual HRESULT BuildRepPath(const QORPathElement& iPath, QORRepPath& oRepPath);
  // The adapter's own highlight look: the kept representation itself, added
  // to the rep path; E_FAIL when none is kept.
  virtual HRESULT BuildHighlightLook(const QORPathElement& iPathElement, QORRepPath& ioRepPath);
  // Sub-elements of a pick are decoded by the visualization manager; the
  // adapter adds nothing to the path element (S_OK).
  virtual HRESULT DecodeGraphic(QORPickPath& iPickPath, QORPathElement& oPathElement);
  // The attribute set of the kept representation; E_FAIL when none is kept.
  virtual HRESULT SetGraphicAttribut(const QORGraphicAttributeSet& iAttributes);
  // Keeps the material (a reference is taken; null clears it).
  virtual HRESULT SetGraphicMaterial(QORBaseUnknown* iMaterial);
  virtual QORRep* GetRep();
  // The model children shown under this object: the adapter knows none (an empty list).
  virtual HRESULT GetChildrenList(std::vector<QORBaseUnknown_var>* oChildren);
  // 1 when a representation is kept (there is something to highlight).
  virtual HRESULT IsHighlightValid(int* oValid);
  virtual QORRep* GiveContextualRep();
  // Keeps iRep as the representation (null lets the kept one go).
  virtual HRESULT SetVisuRep(QORRep* iRep);
  virtual HRESULT SetRepNotUpToDate();
  virtual HRESULT IsRepUpToDate(int* oUpToDate);
  // Counts the notification (like ModifyRep) without answering it.
  virtual HRESULT PreProcess(QORNotification* iNotification);
  // 1 when a representation is kept and up to date.
  virtual HRESULT IsRepOK(int* oOK);
  // Applies the property to iRep and every rep below it.
  virtual HRESULT PropagateAttribut(QORRep* iRep, QORVisPropertyType iPropertyType,
                                    const QORVisPropertiesValues& iValues);
  // Keeps the values as the global attribute and propagates them over the kept representation.
  virtual HRESULT ModifyAttribute(QORVisPropertyType iPropertyType, const QORVisPropertiesValues& iValues);

  virtual HRESULT SetMeshGraphicAttribute(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType);
  virtual HRESULT SetMeshGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                          const QORVisPropertiesValues& iValues);
  virtual HRESULT SetPointGraphicAttribute(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType);
  virtual HRESULT SetPointGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                           const QORVisPropertiesValues& iValues);
  virtual HRESULT SetLineGraphicAttribute(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType);
  virtual HRESULT SetLineGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                          const QORVisPropertiesValues& iValues);
  virtual HRESULT SetEdgeGraphicAttribute(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType);
  virtual HRESULT SetEdgeGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                          const QORVisPropertiesValues& iValues);
  virtual HRESULT SetAsmGraphicAttribute(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType);
  virtual HRESULT SetAsmGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                         const QORVisPropertiesValues& iValues);
  virtual HRESULT SetGlobalGraphicAttribute(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType);
  virtual HRESULT SetGlobalGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                            const QORVisPropertiesValues& iValues);
  virtual HRESULT SetShowGraphicAttribute(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType);
  virtual HRESULT SetLayerGraphicAttribute(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType);
  virtual HRESULT SetPickGraphicAttribute(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType);
  virtual HRESULT SetLowIntGraphicAttribute(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType);
  virtual HRESULT SetRenderingGraphicAttribute(const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType);
  virtual HRESULT SetOtherGeomTypeGraphicAttribute(const QORVisPropertiesValues& iValues,
                                                   QORVisPropertyType iPropertyType, QORVisGeomType iGeomType);
  virtual HRESULT SetOtherGeomTypeGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                                   const QORVisPropertiesValues& iValues, QORVisGeomType iGeomType);
  virtual HRESULT GetMeshGraphicAttribute(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType);
  virtual HRESULT GetPointGraphicAttribute(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType);
  virtual HRESULT GetLineGraphicAttribute(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType);
  virtual HRESULT GetEdgeGraphicAttribute(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType);
  virtual HRESULT GetAsmGraphicAttribute(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType);
  virtual HRESULT GetGlobalGraphicAttribute(QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType);

  // Applies one property to the rep's own attributes (and its primitives');
  // E_INVALIDARG for a null rep, S_FALSE for a property type the words do not hold.
  static HRESULT ApplyVisProperties(QORRep* iRep, QORVisPropertyType iPropertyType,
                                    const QORVisPropertiesValues& iValues);

  // Read-back for tests and diagnostics.
  int GetNotificationCount() const { return notifications_; }
  QORBaseUnknown* GetGraphicMaterial() const { return material_.get(); }
  int GetBuildCount() const { return builds_; }
  // The path of the last BuildRepPath or BuildHighlightLook (identities of its
  // elements, root first) and how many such requests came.
  const std::vector<const void*>& GetLastPath() const { return lastPath_; }
  int GetPathRequestCount() const { return pathRequests_; }

 private:
  enum Kind { Mesh, Point, Line, Edge, Asm, Global, Show, Layer, Pick, LowInt, Rendering, Other, KindCount };
  struct Kept {
    bool set = false;
    QORVisPropertyType type = 0;
    QORVisPropertiesValues values;
  };
  void Keep(QORRep* iRep);
  void NotePath(const QORPathElement& iPath);
  std::vector<const void*> lastPath_;
  int pathRequests_ = 0;
  HRESULT KeepValues(Kind iKind, const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType);
  HRESULT GiveValues(Kind iKind, QORVisPropertiesValues& oValues) const;

  QORRep* rep_ = nullptr;  // one reference held
  bool upToDate_ = false;
  int notifications_ = 0;
  int builds_ = 0;
  QORBaseUnknown_var material_;
  Kept kept_[KindCount];
};
