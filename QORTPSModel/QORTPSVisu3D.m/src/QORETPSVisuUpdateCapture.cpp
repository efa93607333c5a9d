/*
 * Takes a capture's fathers from its owner: OwnerOf finds the owner, RetrieveFathers asks it for
 * the sub-node it keeps for the capture, and SpecialFathersForGraphUpdate gives the owner itself.
 */
#include "QORETPSVisuUpdateCapture.h"

#include "QORETPSVisuUpdateBase.h"
#include "QORITPSCapture.h"
#include "QORITPSSubNodeManager.h"

QOR_DEFINE_CLASS(QORETPSVisuUpdateCapture, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSCapture")
QOR_DEFINE_TIE(QORITPSVisuUpdate, QORETPSVisuUpdateCapture, QORTieNew)

namespace {
QORBaseUnknown_var OwnerOf(QORBaseUnknown* iCapture) {
  QORITPSCapture_var capture = QORQuery<QORITPSCapture>(iCapture);
  QORBaseUnknown_var owner;
  if (capture) capture->GetOwner(owner.Out());
  return owner;
}
}  // namespace

HRESULT QORETPSVisuUpdateCapture::RetrieveFathers(QORRawCollPV& oFathers) {
  QORBaseUnknown* capture = GetImpl();
  QORBaseUnknown_var owner = OwnerOf(capture);
  QORITPSSubNodeManager_var manager = QORQuery<QORITPSSubNodeManager>(owner.get());
  QORBaseUnknown_var node;
  if (manager) manager->GetSubNode(capture, node.Out());
  // The results of the calls above are not tested: a missing owner, manager or sub-node leaves
  // node null, which AppendFather refuses, so the answer is E_FAIL.
  return QORETPSVisuUpdateBase::AppendFather(node.get(), oFathers) ? S_OK : E_FAIL;
}

HRESULT QORETPSVisuUpdateCapture::SpecialFathersForGraphUpdate(QORRawCollPV& oFathers) {
  return QORETPSVisuUpdateBase::AppendFather(OwnerOf(GetImpl()).get(), oFathers) ? S_OK : E_FAIL;
}
