// The program's start in the page: main runs the program, and when it has
// ended the page says so and offers to start it again.
#include "platform/core/ProgramEntry.h"
#include "platform/web/WebPage.h"

int main() {
  const int status = RunProgram(nullptr, nullptr, 1);
  wirecube_program_ended(status);
  return status;
}
