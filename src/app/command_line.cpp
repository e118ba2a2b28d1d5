/*
 * Strips the quotes from a command-line path and words the messages that quote a path back to the
 * player.
 */
#include "app/command_line.h"

namespace pitboard {

std::string CommandLinePath(std::string commandLine) {
  if (!commandLine.empty() && commandLine.front() == '"') commandLine.erase(0, 1);
  // Tested anew, since a lone quote has left the text empty by now.
  if (!commandLine.empty() && commandLine.back() == '"') commandLine.pop_back();
  return commandLine;
}

std::string FileDoesNotExistMessage(const std::string& path) {
  return "The file '" + path + "' does not exist !";
}

std::string NotAPitboardFileMessage(const std::string& path) {
  return "The file '" + path + "' is not a valid Pitboard file !";
}

}  // namespace pitboard
