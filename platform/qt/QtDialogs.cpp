// The modal dialogs of the Qt backend: the colour dialog and the error box.
#include <QColorDialog>
#include <QMessageBox>
#include <QPointer>

#include "platform/qt/QtApp.h"
#include "platform/qt/QtSupport.h"
#include "platform/qt/QtWindow.h"
#include "platform/qt/QtWindowStates.h"

// Qt's own dialog on every system, so it looks and behaves the same
// everywhere; its process-wide custom colours are swapped for this
// dialog's set while it is open.
bool TQtApp::PickColor(INativeWindow* owner, TColor& color, TCustomColors& custom) {
  QColorDialog dialog(owner != nullptr ? static_cast<TQtWindow*>(owner)->Widget() : nullptr);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  dialog.setWindowFlags(FixedFrameFlags(Qt::Dialog));  // Qt's layout gives it a fixed size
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
  box.setWindowFlags(FixedFrameFlags(Qt::Dialog));
  box.exec();
}

// Every dialog of the program's is one of these two, opened above.
void TQtApp::CancelOpenDialogs() {
  QList<QPointer<QDialog>> open;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog != nullptr && dialog->isVisible()) open.append(dialog);
  }
  for (const QPointer<QDialog>& dialog : open) {
    if (dialog != nullptr) dialog->reject();
  }
}
