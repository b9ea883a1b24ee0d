// The Qt application: start-up, display metrics, the factories and the loop.
#include "platform/qt/QtApp.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QScreen>
#include <QSettings>
#include <qpa/qplatformscreen.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/Resources.h"
#include "platform/qt/QtAccessibility.h"
#include "platform/qt/QtBoundedEnd.h"
#include "platform/qt/QtControls.h"
#include "platform/qt/QtScale.h"
#include "platform/qt/QtSupport.h"
#include "platform/qt/QtTermination.h"
#include "platform/qt/QtTimer.h"
#include "platform/qt/QtTranslations.h"
#include "platform/qt/QtWindow.h"
#include "platform/qt/QtWindowStates.h"

namespace {

// What argv[0] would be: Qt is told the program's name and nothing else,
// since the program takes no arguments.
std::string ProgramPath() noexcept {
  try {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("wirecube") : exe.string();
  } catch (...) {
    return "wirecube";
  }
}

std::string ProgramName() {
  const std::string path = ProgramPath();
  return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

std::unique_ptr<INativeApp> CreateNativeApp(INativeEventSink& onEndRequest) {
  return std::make_unique<TQtApp>(onEndRequest);
}

// Qt may not have reached the screen: standard error is where a failure
// shows for sure.
void ReportFatalError(const std::string& text) noexcept {
  try {
    std::fprintf(stderr, "%s: %s\n", ProgramName().c_str(), text.c_str());
  } catch (...) {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

TQtApp::TQtApp(INativeEventSink& onEndRequest) : FOnEndRequest(onEndRequest), FProgram(ProgramPath()) {
  FArgv[0] = FProgram.data();
  // A denser display is met the way the layout expects: its text height
  // scales every position and size as the form loads, and the picture
  // stays 1:1 on the display's pixels. Qt magnifies by whole numbers only,
  // which keep every pixel square; the rest of a scale factor makes the
  // display denser.
  const TQtScaleFactors factors = TQtScaleFactors::Split();
  FApp = std::make_unique<QApplication>(FArgc, FArgv);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) FScaleRest = factors.RestFor(*screen);
  // Qt's own dialogs grow with it too, as on a denser display.
  if (QFont font = QApplication::font(); FScaleRest != 1 && font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * FScaleRest);
    QApplication::setFont(font);
  }
  // The id of the desktop entry: Wayland's app id, so that docks show the
  // entry's name and icon and group the window with it. (X11 matches the
  // window by its WM_CLASS, the program's name, which the entry names.)
  QGuiApplication::setDesktopFileName(QStringLiteral(WIRECUBE_APP_ID));
  InstallQtTranslations(*FApp);
  FAccessibility = std::make_unique<TQtAccessibility>();
  // The loop ends when the core says so (its main window was closed), not
  // when Qt finds no window left visible.
  QApplication::setQuitOnLastWindowClosed(false);
  // Every window of ours, the main window and the dialogs, is of fixed
  // size: a request to maximise one is refused.
  FWindowStates = std::make_unique<TQtWindowStates>();
  // Qt's colour dialog shares one set of custom colours in the process and
  // keeps it in the user's QtProject.conf, read at first use and written at
  // exit. Each of our dialogs has its own set and nothing may be read from
  // or written to the user's files, so settings in the native format go
  // below /dev/null, where no file can exist or be made. (setDefaultFormat
  // would not do: QSettings(scope, organization), which the dialog uses,
  // takes the native format regardless in this Qt.)
  for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
    QSettings::setPath(QSettings::NativeFormat, scope, QStringLiteral("/dev/null/wirecube"));
  }
  FTermination = std::make_unique<TQtTermination>([this] { FOnEndRequest.NativeEvent(); });
}

// Every window and widget is gone by now: the core destroys them first.
TQtApp::~TQtApp() {
  FTermination.reset();
  FAccessibility.reset();
  FWindowStates.reset();
  const TQtBoundedEnd bound(std::chrono::seconds(5));
  FApp.reset();
}

std::string TQtApp::ExecutableTitle() {
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

// The scheme's colours are the application palette's, which follows the
// desktop's theme where there is one and the style's own palette otherwise.
TColor TQtApp::SystemColor(TSystemColorIndex index) {
  const QPalette palette = QApplication::palette();
  switch (index) {
    case scBtnFace: return FromQColor(palette.color(QPalette::Button));
    case scWindowText: return FromQColor(palette.color(QPalette::WindowText));
  }
  return 0;
}

// The display's own density: Qt's logical DPI is per logical unit, which
// is Ratio() display pixels, and the rest of the scale factors adds to it.
int TQtApp::PixelsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? qRound(screen->logicalDotsPerInch() * TQtScale::Ratio() * FScaleRest) : 96;
}

// The layout measures a line as the font's cell: ascent plus descent,
// without the leading between lines. That is QFontMetrics::height(), 13
// for DejaVu Sans at 11 pixels (10 + 3); lineSpacing() would add the
// leading, and QFontMetricsF's unrounded 12.8 would not compare with the
// whole pixels the layout was made with. The font is measured at its size
// in display pixels: Qt's logical units, Ratio() display pixels each, could
// not make every size, and 11 pixels at a ratio of 2 would measure as 12.
int TQtApp::TextHeight(const TFontSpec& font) {
  QFont measured = FontFromSpec(font);
  if (font.Height != 0) measured.setPixelSize(std::abs(font.Height));
  return QFontMetrics(measured).height();
}

// The platform's available geometry is in the display's pixels already on
// X11. A Wayland compositor tells no client where its windows are, but its
// outputs' sizes still bound the window's; Qt has them in surface units,
// each the output's scale in pixels.
bool TQtApp::WorkAreaAt(int x, int y, TScreenArea& area) {
  const QScreen* screen = TQtScale::ScreenAt(QPoint(x, y));
  if (screen == nullptr) return false;
  const QRect pixels = SystemPlacesWindows() ? TQtScale::ToPixels(screen->availableGeometry())
                                             : screen->handle()->availableGeometry();
  area = {pixels.left(), pixels.top(), pixels.width(), pixels.height()};
  return true;
}

bool TQtApp::SystemPlacesWindows() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

std::string_view TQtApp::EmbeddedResource(std::string_view name) { return RegisteredResource(name); }

std::unique_ptr<INativeWindow> TQtApp::MakeWindow(INativeEventSink& onClose, INativeKeySink& onKey) {
  return std::make_unique<TQtWindow>(onClose, onKey);
}

std::unique_ptr<INativeControl> TQtApp::MakeControl(TNativeKind kind, INativeWindow& window, INativeControl* parent,
                                                    INativeEventSink& events) {
  QWidget* container = parent != nullptr ? static_cast<TQtControl*>(parent)->Widget()
                                         : static_cast<TQtWindow&>(window).Widget();
  return std::make_unique<TQtControl>(kind, container, events);
}

std::unique_ptr<INativeTimer> TQtApp::MakeTimer(int intervalMs, INativeEventSink& onTick) {
  return std::make_unique<TQtTimer>(intervalMs, onTick);
}

// Only Quit ends the loop: if anything else ends Qt's (a quit() from
// elsewhere), that is the system asking the program to end, and the core
// decides.
void TQtApp::RunLoop() {
  FQuitCalled = false;
  while (!FQuitCalled) {
    QApplication::exec();
    if (!FQuitCalled) FOnEndRequest.NativeEvent();
  }
  FQuitCalled = false;
}

// exit() rather than quit(): Qt 6's quit() may first ask every window to
// close, which would call back into the core that is asking for the end.
// exit() ends a dialog's loop too, but the dialog would stay on the screen
// until its call returns, and could still be answered.
void TQtApp::Quit() {
  FQuitCalled = true;
  CancelOpenDialogs();
  QCoreApplication::exit(0);
}
