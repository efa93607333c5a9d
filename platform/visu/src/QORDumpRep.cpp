/*
 * Writes a rep tree as text, one line per rep, with parents before their children. Each line gives
 * the class, attribute words, filter state and id, followed by details for the kinds of rep it
 * turns out to be. The walk only reads, and boxes and spheres appear as last computed.
 */
#include "QORDumpRep.h"

#include <cstdio>

#include "QOR2DCustomRep.h"
#include "QOR2DRep.h"
#include "QOR2DTo3DRep.h"
#include "QOR3DRep.h"
#include "QORRep.h"

namespace {
std::string Format(const char* iFormat, double a, double b, double c, double d) {
  char buffer[160];
  // snprintf cuts off text that would exceed the buffer and still ends it with a zero.
  std::snprintf(buffer, sizeof buffer, iFormat, a, b, c, d);
  return buffer;
}

std::string Words(const QORGraphicAttributeSet& iSet) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "(0x%08X, 0x%08X)", static_cast<unsigned>(iSet.GetFirstWord()),
                static_cast<unsigned>(iSet.GetSecondWord()));
  return buffer;
}

void DumpOne(const QORRep* iRep, int iDepth, std::string& ioText) {
  // Two spaces per level: a grandchild of the root starts after four.
  ioText.append(static_cast<std::size_t>(iDepth) * 2, ' ');
  ioText += iRep->IsA();
  ioText += " attr=" + Words(iRep->GetGraphicAttributeSet());
  ioText += " filtered=" + std::to_string(iRep->IsFiltered());
  const QORModelIdentificator* id = iRep->GetIdentificator();
  ioText += " id=" + (id ? std::to_string(id->GetId()) : std::string("none"));
  // The type tests are independent of each other, so a custom 2D rep gets both its box and its
  // primitives on the line.
  if (auto* rep2D = dynamic_cast<const QOR2DRep*>(iRep)) {
    const QOR2DBoundingBox& box = rep2D->GetBoundingElement();
    // An empty box is named as such instead of printing its limits.
    if (box.IsEmpty()) {
      ioText += " box=empty";
    } else {
      float xmin, xmax, ymin, ymax;
      box.GetParameter(xmin, xmax, ymin, ymax);
      ioText += Format(" box=[%g, %g] x [%g, %g]", xmin, xmax, ymin, ymax);
    }
  }
  if (auto* rep3D = dynamic_cast<const QOR3DRep*>(iRep)) {
    const QOR3DBoundingSphere& sphere = rep3D->GetBoundingElement();
    if (sphere.IsEmpty()) {
      ioText += " sphere=empty";
    } else {
      const float* c = sphere.GetCenter();
      ioText += Format(" sphere=(%g, %g, %g) r=%g", c[0], c[1], c[2], sphere.GetRadius());
    }
  }
  if (auto* placed = dynamic_cast<const QOR2DTo3DRep*>(iRep)) {
    ioText += " mode=" + std::to_string(placed->GetMode());
    ioText += " priorityAsZ=" + std::to_string(placed->Get2DPriorityAsZ());
  }
  if (auto* custom = dynamic_cast<const QOR2DCustomRep*>(iRep)) {
    ioText += " gp=" + std::to_string(custom->GetGPSize());
    for (int i = 0; i < custom->GetGPSize(); ++i) {
      QORGraphicAttributeSet set;
      custom->GetAttribut(i, set);
      // The first primitive opens the bracket and later ones follow a comma, so two give "gp=2 [A
      // (...), B (...)]"; with none, no bracket is written.
      ioText += std::string(i == 0 ? " [" : ", ") + custom->GetGP(i)->IsA() + " " + Words(set);
    }
    if (custom->GetGPSize() > 0) ioText += "]";
  }
  ioText += "\n";
  if (const std::vector<QORRep*>* children = iRep->GetChildren())
    for (const QORRep* child : *children) DumpOne(child, iDepth + 1, ioText);
}
}  // namespace

std::string QORDumpRep(const QORRep* iRep) {
  // A null rep still gives a line of text, so the result can be printed without a check.
  if (!iRep) return "(null)\n";
  std::string text;
  DumpOne(iRep, 0, text);
  return text;
}
