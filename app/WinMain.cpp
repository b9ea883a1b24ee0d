// The program's entry: create the main window and run the event loop.
#include "app/Unit1.h"
#include "platform/core/Application.h"
#include "platform/core/ProgramEntry.h"

// All four arguments are ignored. Returns 0 on every path: errors are shown
// to the user, not reported through the exit code.
int WIRECUBE_ENTRY_CALL WinMain(TEntryInstance, TEntryInstance, TEntryCommandLine, int) {
  try {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  } catch (Exception& exception) {
    Application->ShowException(exception);
  } catch (...) {
    // Anything else is shown as an empty message.
    Application->ShowException(Exception(""));
  }
  return 0;
}
