// The Qt application object: start-up, display metrics, the colour dialog,
// the error box, the event loop and the orderly end of Qt at exit.
#include <QApplication>
#include <QColorDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QSettings>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/qt/QtBackend.h"

namespace {

TQtApp* TheInstance = nullptr;

// What argv[0] would be: Qt is told the program's name and nothing else,
// since the program takes no arguments.
std::string ProgramPath() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("wirecube") : exe.string();
}

QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
TColor FromQColor(const QColor& c) {
  return MakeColor(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()), static_cast<std::uint8_t>(c.blue()));
}

void ShutdownAtExit() {
  if (TheInstance != nullptr) TheInstance->Shutdown();
}

// Exit handlers and static destructors run in the reverse order of their
// registration. Qt registers the destructors of its globals as it first
// uses them, long after the core's application object was constructed, so
// they would run before that object destroys the windows. Registered once
// Qt has been used, this handler runs before any of them.
void ShutdownBeforeQtGlobals() { std::atexit(&ShutdownAtExit); }

}  // namespace

std::unique_ptr<INativeApp> CreateNativeApp() { return std::make_unique<TQtApp>(); }

QFont FontFromSpec(const TFontSpec& font) {
  QFont qfont;
  // A family this system lacks ("MS Sans Serif" on Linux) is stood in for
  // by DejaVu Sans, named here rather than left to fontconfig, so that
  // installing other fonts cannot change the window. It has Cyrillic.
  qfont.setFamilies({QString::fromStdString(font.Name), QStringLiteral("DejaVu Sans")});
  // A negative height is the character height in pixels; a positive one
  // would include the internal leading, which Qt cannot ask for, so it is
  // taken as the pixel size too.
  if (font.Height != 0) qfont.setPixelSize(std::abs(font.Height));
  return qfont;
}

void DeliverEvent(INativeEventSink& sink) noexcept {
  try {
    sink.NativeEvent();
  } catch (...) {
    // Nothing may unwind through Qt; the core has shown what it could.
  }
}

TQtApp::TQtApp() : FProgram(ProgramPath()) {
  FArgv[0] = FProgram.data();
  // A display with larger fonts is met the way the layout expects: its text
  // height scales every position and size as the form loads, and the
  // picture stays 1:1 on the screen's pixels. Qt's own scaling would
  // instead magnify the whole window, picture included. A user's explicit
  // setting still wins.
  if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  FApp = std::make_unique<QApplication>(FArgc, FArgv);
  // The loop ends when the core says so (its main window was closed), not
  // when Qt finds no window left visible.
  QApplication::setQuitOnLastWindowClosed(false);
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
  FTimerOwner = std::make_unique<QObject>();
  TheInstance = this;
}

TQtApp::~TQtApp() {
  Shutdown();
  if (TheInstance == this) TheInstance = nullptr;
}

TQtApp& TQtApp::Instance() { return *TheInstance; }

void TQtApp::Shutdown() {
  if (!FApp) return;
  FTimerOwner.reset();
  QList<QPointer<QWidget>> windows;
  for (QWidget* window : QApplication::topLevelWidgets()) windows.append(window);
  // A window may own others (a dialog's parent): QPointer sees them go.
  for (const QPointer<QWidget>& window : windows) delete window.data();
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

int TQtApp::PixelsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? qRound(screen->logicalDotsPerInch()) : 96;
}

// The layout measures a line as the font's cell: ascent plus descent,
// without the leading between lines. That is QFontMetrics::height(), 13
// for DejaVu Sans at 11 pixels (10 + 3); lineSpacing() would add the
// leading, and QFontMetricsF's unrounded 12.8 would not compare with the
// whole pixels the layout was made with.
int TQtApp::TextHeight(const TFontSpec& font) { return QFontMetrics(FontFromSpec(font)).height(); }

std::unique_ptr<INativeWindow> TQtApp::MakeWindow(INativeEventSink& onClose) {
  return std::make_unique<TQtWindow>(onClose);
}

std::unique_ptr<INativeControl> TQtApp::MakeControl(TNativeKind kind, INativeWindow& window,
                                                      INativeControl* parent, INativeEventSink& events) {
  QWidget* container = parent != nullptr ? static_cast<TQtControl*>(parent)->Widget()
                                         : static_cast<TQtWindow&>(window).Widget();
  return std::make_unique<TQtControl>(kind, container, events);
}

std::unique_ptr<INativeTimer> TQtApp::MakeTimer(INativeEventSink& onTick) {
  return std::make_unique<TQtTimer>(FTimerOwner.get(), onTick);
}

// Qt's own dialog on every system, so it looks and behaves the same
// everywhere; its process-wide custom colours are swapped for this
// dialog's set while it is open.
bool TQtApp::PickColor(INativeWindow* owner, TColor& color, TCustomColors& custom) {
  QColorDialog dialog(owner != nullptr ? static_cast<TQtWindow*>(owner)->Widget() : nullptr);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  dialog.setCurrentColor(ToQColor(color));
  for (int i = 0; i < static_cast<int>(custom.size()); ++i) QColorDialog::setCustomColor(i, ToQColor(custom[i]));
  if (dialog.exec() != QDialog::Accepted) return false;
  color = FromQColor(dialog.selectedColor());
  for (int i = 0; i < static_cast<int>(custom.size()); ++i) custom[i] = FromQColor(QColorDialog::customColor(i));
  return true;
}

void TQtApp::ShowError(const std::string& caption, const std::string& text) {
  QWidget* parent = QApplication::activeModalWidget();
  if (parent == nullptr) parent = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);  // a message is never markup
  box.exec();
  // An error shown outside the loop (the window could not be made) is the
  // program's last act.
  if (!FInLoop) ShutdownBeforeQtGlobals();
}

void TQtApp::RunLoop(INativeWindow&) {
  FInLoop = true;
  FQuitting = false;
  QApplication::exec();
  FInLoop = false;
  FQuitting = false;
  ShutdownBeforeQtGlobals();
}

// exit() rather than quit(): Qt 6's quit() may first ask every window to
// close, which would call back into the core that is asking for the end.
void TQtApp::Quit() {
  FQuitting = true;
  QCoreApplication::exit(0);
}
