// The program's entry: create the main window and run the event loop.
#include "app/WinMain.h"

#include "app/Unit1.h"
#include "platform/core/Application.h"

int PROGRAM_ENTRY_CALL WinMain(TEntryInstance, TEntryInstance, TEntryCommandLine, int) {
  try {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  } catch (Exception& exception) {
    Application->ShowException(exception);
  } catch (...) {
    // Anything else is shown as an empty message.
    try {
      throw Exception("");
    } catch (Exception& exception) {
      Application->ShowException(exception);
    }
  }
  return 0;
}
