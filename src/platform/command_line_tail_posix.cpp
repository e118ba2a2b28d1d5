/*
 * Joins the arguments after argv[0] with single blanks; without arguments the text is empty.
 */
#include "platform/command_line_tail.h"

namespace pitboard::platform {

std::string CommandLineTail(int argc, char** argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += ' ';
    tail += argv[i];
  }
  return tail;
}

}  // namespace pitboard::platform
