// The one main window, reached by the renderer and the handlers alike.
#include "app/Unit1.h"

TForm1* Form1 = nullptr;
