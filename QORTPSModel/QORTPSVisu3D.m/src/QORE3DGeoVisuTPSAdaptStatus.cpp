// Status colours, the non-semantic marking and the parallel-on-screen switch
// of the annotation visu base.
#include <cmath>
#include <new>

#include "QOR2DBagRep.h"
#include "QOR2DPolylineGP.h"
#include "QORBatchMode.h"
#include "QORColorMap.h"
#include "QORComponentFactory.h"
#include "QORE3DGeoVisuTPSAdapt.h"
#include "QORIDrwAnnotationComponent.h"
#include "QORIDrwTextProperties.h"
#include "QORITPSDimVisu.h"
#include "QORITPSEditorUIZEKSettingAtt.h"
#include "QORITPSRoughness.h"
#include "QORITPSSemanticValidity.h"
#include "QORIVisProperties.h"
#include "QORIZEKCapture.h"
#include "QORIZEKMajorVersion.h"
#include "QORIZEKParallelOnScreen.h"
#include "QORIZEKTPS.h"
#include "QOROwnedRep.h"
#include "QORSysSettingRepository.h"
#include "QORTPSTypeInterfaces.h"
#include "QORZEKNonSemanticUnderline2DRep.h"

namespace {

// Inheritance mode of a colour that the parts of a representation take over.
constexpr int kStatusInheritance = 4100;

// A missing repository gives iDefault, and so does a read that leaves the value alone, because the
// result of ReadAttr is not looked at. Callers choose the default as the behaviour wanted when
// nothing is configured.
int ReadInt(QORSysSettingRepository* iRepository, const char* iName, int iDefault) {
  int value = iDefault;
  if (iRepository) iRepository->ReadAttr(iName, &value, 1);
  return value;
}

// The colour is set fully opaque and paired with the inheritance mode, so that the parts below
// iRep take it over; setting the colour alone would leave that mode as it was.
void SetStatusColour(QORRep* iRep, int iRed, int iGreen, int iBlue) {
  iRep->SetColorRGBA(iRed, iGreen, iBlue, 255);
  iRep->SetInheritanceMode(kStatusInheritance);
}

}  // namespace

// Picks at most one colour: low intensity first, then the validity status combined with the
// newer-version and static-link flags. The representation is left untouched when the toolbox
// presents the annotation, when the object has no validity interface, or when nothing is abnormal.
void QORE3DGeoVisuTPSAdapt::ApplyStatusColours(QORRep* iRep) {
  if (!iRep || IsPresentedByToolbox()) return;
  QORBaseUnknown* object = GetImpl();

  // Low intensity wins over every status.
  if (QORIVisProperties_var properties = QORQuery<QORIVisProperties>(object)) {
    QORVisPropertiesValues values;
    if (SUCCEEDED(properties->GetPropertiesAtt(values, QORVPLowInt, QORVPGlobalType, 0, 0)) && values.GetLowInt()) {
      int red = 0, green = 0, blue = 0;
      QORColorMap::GetColor(QORColorMap::LowIntensityIndex, red, green, blue);
      SetStatusColour(iRep, red, green, blue);
      return;
    }
  }

  // The three answers start at 0, so an interface that is absent or does not answer counts as no
  // problem.
  QORITPSSemanticValidity_var validity = QORQuery<QORITPSSemanticValidity>(object);
  if (!validity) return;
  int status = 0;
  validity->GetValidityStatus(&status);
  int newer = 0;
  if (QORIZEKMajorVersion_var version = QORQuery<QORIZEKMajorVersion>(object)) version->IsNewerVersion(&newer);
  int staticLink = 0;
  if (QORIZEKTPS_var tps = QORQuery<QORIZEKTPS>(object)) tps->HasStaticGeometryLink(&staticLink);
  // Status 0 and 1 need no colour by themselves; they go on only with a newer version or a static
  // geometry link.
  if (status < 2 && !newer && !staticLink) return;

  // The AnnotInvalid pair is what remains when no branch below applies, which after the return
  // above means a status of 4 or more without a newer version. Order matters: status 3 with a
  // newer version takes the AnnotOnDelGeom pair, and status 4 with a static link stays
  // AnnotInvalid.
  const char* switchName = "AnnotInvalid";
  const char* colourName = "AnnotInvalidCol";
  int colour[3] = {0, 0, 0};
  if (status == 2 || newer) {
    switchName = "AnnotOnDelGeom";
    colourName = "AnnotOnDelGeomCol";
    colour[0] = 64, colour[1] = 64, colour[2] = 0;
  } else if (status == 3) {
    switchName = "AnnotOnUnloadGeom";
    colourName = "AnnotOnUnloadGeomCol";
    colour[0] = 128, colour[1] = 0, colour[2] = 0;
  } else if (staticLink && status <= 1) {
    switchName = "AnnotWithStaticGeomLink";
    colourName = "AnnotWithStaticGeomLinkCol";
  }
  QORSysSettingRepository* editor = QORSysSettingRepository::GetRepository("QORTPSEditor");
  const int designMode = ReadInt(editor, "DimDesignMode", 1);
  const int colourSwitch = ReadInt(editor, switchName, 1);
  // The array already holds the built-in colour of the chosen case, so that colour stands if the
  // setting is not read. Both switches default to 1, which means that without a repository the
  // built-in colour is applied.
  if (editor) editor->ReadAttr(colourName, colour, 3);
  if (designMode == 1 && colourSwitch == 1) SetStatusColour(iRep, colour[0], colour[1], colour[2]);
}

// E_FAIL is kept for a null representation. An object without text properties, or one whose colour
// cannot be read, still gives S_OK and keeps the colour it had.
HRESULT QORE3DGeoVisuTPSAdapt::ApplyTextColour(QORRep* iRep) {
  if (!iRep) return E_FAIL;
  if (QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(GetImpl())) {
    int red = 0, green = 0, blue = 0, alpha = 255;
    if (SUCCEEDED(properties->GetTextColor(&red, &green, &blue, &alpha))) SetStatusColour(iRep, red, green, blue);
  }
  return S_OK;
}

// Samples a sine wave along the segment and returns it as x, y pairs. On S_OK the caller owns the
// array and must free it with delete[]. The wave is first laid out horizontally from the start
// point, then each point is rotated to the slope of the segment.
HRESULT QORE3DGeoVisuTPSAdapt::BuildWavyLine(const QORMathPoint2D& iFirst, const QORMathPoint2D& iSecond, int iSamples,
                                             float** oPoints, int* oCount) {
  if (!oPoints || !oCount || iSamples == 0) return E_FAIL;
  *oPoints = nullptr;
  *oCount = 0;
  // The wave scales with the text: a height of 10 gives an amplitude of 3. The value 5 serves when
  // there are no text properties or the height cannot be read.
  double amplitude = 5.0;
  if (QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(GetImpl())) {
    double height = 25.0;
    if (SUCCEEDED(properties->GetTextHeight(&height))) amplitude = 0.3 * height;
  }
  const double dx = iSecond.GetX() - iFirst.GetX();
  const double dy = iSecond.GetY() - iFirst.GetY();
  const double length = std::sqrt(dx * dx + dy * dy);
  // The arctangent lies between minus and plus a quarter turn, so the rotated wave always runs
  // towards larger x. That is why it has to start from the left end whatever the order of the two
  // points. A nearly vertical segment would divide by almost zero, so it gets a fixed angle of
  // about a quarter turn.
  const double angle = std::fabs(dx) > 1e-6 ? std::atan(static_cast<float>(dy / dx)) : 1.5707;
  // The wave is turned about the end it starts from: the left end, or the
  // lower end of a vertical segment. (Turning it about the corner of the
  // minimum x and minimum y would draw the underline of a segment that
  // descends to the right off the segment, by the whole drop.)
  double x0 = 0.0, y0 = 0.0;
  if (std::fabs(dx) > 1e-6) {
    const QORMathPoint2D& left = dx > 0.0 ? iFirst : iSecond;
    x0 = left.GetX();
    y0 = left.GetY();
  } else {
    x0 = std::fmin(iFirst.GetX(), iSecond.GetX());
    y0 = std::fmin(iFirst.GetY(), iSecond.GetY());
  }
  const double step = amplitude / iSamples;
  // A zero text height makes the step zero, which would divide by zero below; infinite or
  // undefined lengths are refused here as well, before they can reach the conversion to int.
  if (step == 0.0 || !std::isfinite(step) || !std::isfinite(length)) return E_FAIL;
  // The extra one is the start point. With amplitude 5 and 20 samples the step is 0.25, so a
  // segment of length 10 gets 40 + 1 = 41 points; a segment of zero length gets a single point.
  // The limit is tested while the count is still a double, so the cast cannot overflow.
  const double count = std::floor(length / std::fabs(step)) + 1.0;
  if (count > MaxWavePoints) return E_FAIL;  // no screen needs more points than that
  const int n = static_cast<int>(count);
  float* points = new (std::nothrow) float[2 * static_cast<std::size_t>(n)];
  if (!points) return E_FAIL;
  const double cosine = std::cos(angle), sine = std::sin(angle);
  for (int i = 0; i < n; ++i) {
    const double t = i * std::fabs(step);
    const float x = static_cast<float>(x0 + t);
    // Subtracting the amplitude puts the wave below the segment, between y0 - 2 * amplitude and
    // y0, so its crests only touch the line. One full wave is about 1.57 times the amplitude long,
    // or roughly 31 points at 20 samples.
    const float y = static_cast<float>(amplitude * std::sin(t * 4.0 / amplitude) + y0 - amplitude);
    // This is a rotation about (x0, y0): the bracketed terms move that point back to where it was,
    // so the start of the segment stays fixed.
    points[2 * i] = static_cast<float>(x * cosine - y * sine + (x0 - x0 * cosine + y0 * sine));
    points[2 * i + 1] = static_cast<float>(y * cosine + x * sine + (y0 - x0 * sine - y0 * cosine));
  }
  *oPoints = points;
  *oCount = n;
  return S_OK;
}

// S_OK means that an underline was added to the bag, S_FALSE that none was added, and E_FAIL that
// there was no bag.
HRESULT QORE3DGeoVisuTPSAdapt::AddNonSemanticMarking(QOR2DBagRep* ioBag) {
  if (!ioBag) return E_FAIL;
  QORBaseUnknown* object = GetImpl();
  bool candidate = true;
  QORITPSNonSemanticDimension_var nonSemanticDimension = QORQuery<QORITPSNonSemanticDimension>(object);
  // A non-semantic dimension that also offers QORITPSDimVisu is left out, as is an object with
  // QORITPSTextVisu.
  if (nonSemanticDimension && QORQuery<QORITPSDimVisu>(nonSemanticDimension.get())) candidate = false;
  if (QORQuery<QORITPSTextVisu>(object) || !candidate) return S_FALSE;

  QORITPSEditorUIZEKSettingAtt_var controller;
  QORInstantiateComponent("QORTPSEditorUIZEKSettingCtrl", IID_QORITPSEditorUIZEKSettingAtt, controller.OutPointer());
  unsigned char marking = 0;
  if (!controller || FAILED(controller->GetNonSemanticMarking(&marking)) || !marking) return S_FALSE;

  QORITPSSemanticValidity_var validity = QORQuery<QORITPSSemanticValidity>(object);
  QORIID type{};
  if (!validity || FAILED(validity->GetSemanticType(&type))) return S_FALSE;

  QORSysSettingRepository* editor = QORSysSettingRepository::GetRepository("QORTPSEditor");
  const int offTexts = ReadInt(editor, "SwitchOffTxtFlagNoteNOAMarking", 0);
  const int offWelds = ReadInt(editor, "SwitchOffWeldMarking", 0);
  const int offRoughness = ReadInt(editor, "SwitchOffSurfaceTextureMarking", 0);
  const int offEdges = ReadInt(editor, "SwitchOffEdgeUndefShapeMarking", 0);
  const int offTransitions = ReadInt(editor, "SwitchOffTransitionSpecMarking", 0);
  bool marked = false;
  // The choice goes by the semantic type that the object reports, not by the interfaces it offers.
  // This first group has no switch of its own; the groups below are marked unless their switch is
  // set, and a type listed nowhere stays unmarked.
  if (type == IID_QORITPSNonSemanticDimension || type == IID_QORITPSNonSemanticDatum ||
      type == IID_QORITPSNonSemanticTarget || type == IID_QORITPSNonSemanticGDT || type == IID_QORITPSCoordDim ||
      type == IID_QORITPSTable || type == IID_QORITPSLabel)
    marked = true;
  else if (type == IID_QORITPSRoughness)
    marked = !offRoughness;
  else if (type == IID_QORITPSText || type == IID_QORITPSFlagNote || type == IID_QORITPSBalloon ||
           type == IID_QORITPSNoa)
    marked = !offTexts;
  else if (type == IID_QORITPSWeld)
    marked = !offWelds;
  else if (type == IID_QORITPSEdgeOfUndefinedShape)
    marked = !offEdges;
  else if (type == IID_QORITPSTransitionSpecification)
    marked = !offTransitions;
  if (!marked) return S_FALSE;

  QORIDrwAnnotationComponent_var component = QORQuery<QORIDrwAnnotationComponent>(object);
  if (!component) return S_FALSE;
  QORMathPoint2D corners[4];
  component->GetBoxCorners(corners[0], corners[1], corners[2], corners[3]);
  // The corners are where the bag is drawn; the underline goes into the bag,
  // so a bag with a matrix gets them through its inverse. A dimension's
  // corners are already in its bag's own coordinates.
  if (const float* matrix = ioBag->GetMatrix(); matrix && type != IID_QORITPSNonSemanticDimension) {
    // Only corners 0 and 1 are converted, since the underline runs between these two. For a bag
    // moved by (10, 0), a corner drawn at x = 12 becomes x = 2 in the bag, and the matrix brings
    // it back to 12. If the matrix cannot be inverted, the corners are used as they are.
    float inverse[QOR2DBagRep::MatrixSize];
    if (SUCCEEDED(QOR2DBagRep::InvertMatrix(matrix, inverse)))
      for (int i = 0; i < 2; ++i) {
        float x = 0.0f, y = 0.0f;
        QOR2DBagRep::TransformPoint(inverse, static_cast<float>(corners[i].GetX()),
                                    static_cast<float>(corners[i].GetY()), x, y);
        corners[i] = QORMathPoint2D(x, y);
      }
  }

  float* points = nullptr;
  int count = 0;
  if (FAILED(BuildWavyLine(corners[0], corners[1], 20, &points, &count))) return S_FALSE;
  auto* line = new (std::nothrow) QOR2DPolylineGP(points, count, 1);
  // The array from BuildWavyLine belongs to this method, so it is freed before the test of line
  // and is released on the failure path too.
  delete[] points;
  if (!line) return S_FALSE;
  QOROwnedRep<> underline(new (std::nothrow)
                              QORZEKNonSemanticUnderline2DRep(line, QORGraphicAttributeSet(0xFF040400u, 0xFF0000FFu)));
  // Without the underline representation nothing has taken over the polyline, so it has to be
  // released here.
  if (!underline) {
    line->Release();
    return S_FALSE;
  }
  underline.GiveTo(ioBag);
  return S_OK;
}

// Later answers override earlier ones: the browser setting comes first, then the object's own
// answer, then the rule for captures without a camera.
bool QORE3DGeoVisuTPSAdapt::IsParallelOnScreenOn() {
  // In batch mode 2 with a viewport of 0 by 0 the answer is no, whatever the settings or the
  // object say.
  if (QORBatchMode::GetBatchMode() == 2) {
    int width = 0, height = 0;
    QORBatchMode::GetMaxViewportSize(width, height);
    if (width == 0 && height == 0) return false;
  }
  bool on = false;
  if (QORSysSettingRepository* browser = QORSysSettingRepository::GetRepository("QORTPSBrowser"))
    on = ReadInt(browser, "PARALLEL_ON_SCREEN_SETTING", 0) != 0;
  if (QORIZEKParallelOnScreen_var parallel = QORQuery<QORIZEKParallelOnScreen>(GetImpl())) {
    int own = 0;
    // The object's own answer replaces the setting in both directions, so a 0 here switches off
    // what the setting switched on. If the call fails, the setting stands.
    if (SUCCEEDED(parallel->IsParallelOnScreen(&own))) on = own != 0;
  }
  // A capture without a camera has no viewpoint of its own to be seen in:
  // it faces the viewer.
  if (QORIZEKCapture_var capture = QORQuery<QORIZEKCapture>(GetImpl())) {
    QORI3DCamera_var camera;
    if (FAILED(capture->GetCamera(camera.Out())) || !camera) on = true;
  }
  return on;
}
