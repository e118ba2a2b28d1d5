/*
 * Builds the sentences that tell the player how an installation, an undo, a restore or a recovery
 * was refused, failed or ended. The functions only join text: they look at no file and keep
 * nothing between calls, so the caller brings the sizes, the reasons and the list of files not put
 * back. Refusals share one opening; a failure after writing has begun also gets an outcome, which
 * turns on whether that list is empty. A reason lands in brackets inside a sentence, so it reads
 * best without a full stop of its own.
 */
#include "game/installation_messages.h"

#include "game/patch_layout.h"
#include "platform/file_system.h"

namespace pitboard {
namespace {

// Ends in a colon and a blank, so what follows carries on the sentence in lower case. Being a
// std::string, it also lets + join the literals after it.
const std::string kNotInstalled = "The set was not installed: ";

}  // namespace

// The plan refuses only above kSlotCount: with 16 slots, 16 circuits pass and 17 give this text.
std::string TooManyCircuitsMessage(std::size_t count) {
  return kNotInstalled + "a set holds at most " + std::to_string(kSlotCount) +
         " circuits, this one holds " + std::to_string(count) + ".";
}

std::string ExeMissingMessage(const std::string& exePath) {
  return kNotInstalled + exePath + " was not found.";
}

std::string ExeUnreadableMessage(const std::string& exePath, const std::string& reason) {
  return kNotInstalled + exePath + " cannot be read (" + reason + ").";
}

// The editions are spelled out by hand here, so this list has to change together with the sizes
// that OpenGameFolder knows.
std::string ExeSizeUnknownMessage(const std::string& exePath, std::uint64_t size) {
  return kNotInstalled + exePath + " has " + std::to_string(size) +
         " bytes, which is the size of no known edition of GP2 (English, French, Dutch, "
         "Italian or Spanish), so it cannot be patched.";
}

// kindText follows "is", so it has to be a phrase that fits there, article included.
std::string TargetNotAFileMessage(const std::string& path, const std::string& kindText) {
  return kNotInstalled + path + " is " + kindText +
         ", not a regular file; the installation writes only into regular files.";
}

std::string DictionaryUnreadableMessage(const std::string& path, const std::string& reason) {
  return kNotInstalled + "the dictionary " + path + " cannot be read (" + reason +
         "), so the names and country forms of its entries would be missing from gp2.exe.";
}

std::string CircuitUnreadableMessage(const std::string& path, const std::string& reason) {
  return kNotInstalled + "the circuit file " + path + " cannot be read (" + reason + ").";
}

// For a file about to be replaced, where CircuitUnreadableMessage is for a slot's source. A file
// that is both is read as a source first, so its failure is reported there.
std::string TrackFileUnreadableMessage(const std::string& path, const std::string& reason) {
  return kNotInstalled + "the track file " + path + " cannot be read (" + reason +
         "), so it could not be put back if the installation failed.";
}

// laps is the text as the circuit gave it, not the number parsed from it. The limit comes from the
// lap table, which holds one byte a slot: 255 passes, 256 is refused.
std::string LapsOutOfRangeMessage(const std::string& path, const std::string& laps) {
  return kNotInstalled + "the lap count \"" + laps + "\" of " + path +
         " is not a whole number from 0 to 255.";
}

std::string NamesTooLongMessage(const std::string& exePath, std::size_t contentSize) {
  return kNotInstalled + "the circuit and country names of this set take " +
         std::to_string(contentSize) + " bytes, more than the " + std::to_string(kNameTableSize) +
         " bytes of the name table of " + exePath + ".";
}

namespace {

// Two files give "a (x), b (y)"; an empty list gives an empty text, which would leave the sentence
// around it unfinished, so callers need at least one entry.
std::string Listed(const std::vector<UnrestoredFile>& unrestored) {
  std::string list;
  for (std::size_t i = 0; i < unrestored.size(); ++i) {
    if (i > 0) list += ", ";
    list += unrestored[i].path + " (" + unrestored[i].reason + ")";
  }
  return list;
}

// The command that finishes what could not be done now.
std::string Command(const std::string& command, const std::string& GameDir) {
  // The quotes keep a folder name with blanks together as one argument when the player copies the
  // command into a shell.
  return "pitboard-cli " + command + " \"" + GameDir + "\"";
}

std::string Outcome(const std::vector<UnrestoredFile>& unrestored, const std::string& GameDir,
                    const std::string& journal) {
  // The journal and the recover command are named only when something is left to put back.
  if (unrestored.empty()) return "The track files and gp2.exe are as they were before.";
  return "These files could not be put back as they were: " + Listed(unrestored) +
         ". The journal " + journal + " is kept: " + Command("recover", GameDir) +
         ", or the next start of Pitboard, puts them back once the cause is mended.";
}

}  // namespace

std::string WriteFailedMessage(const std::string& path, const std::string& reason,
                               const std::vector<UnrestoredFile>& unrestored,
                               const std::string& GameDir, const std::string& journal) {
  return kNotInstalled + path + " could not be written (" + reason + "). " +
         Outcome(unrestored, GameDir, journal);
}

std::string InterruptedMessage(const std::vector<UnrestoredFile>& unrestored,
                               const std::string& GameDir, const std::string& journal) {
  return kNotInstalled + "the installation was interrupted. " +
         Outcome(unrestored, GameDir, journal);
}

// Leaves out the shared opening, since here the set was installed.
std::string CompletedWhenInterruptedMessage() {
  return "The installation was complete when the request to end the program came: the new "
         "season is in place.";
}

std::string ExeWriteReason(const std::string& reason) {
  // Elsewhere a running game is no cause of the failure, so the reason goes back unchanged. Either
  // way the result is still a fragment to be set into WriteFailedMessage's brackets.
  if (!kRunningProgramsAreLocked) return reason;
  return reason + "; while GP2 runs, Windows lets no program write its gp2.exe: end the game first";
}

std::string AnotherInstallationMessage(const std::string& GameDir) {
  return "Another installation into " + GameDir + " is running.";
}

std::string NotLockedMessage(const std::string& GameDir, const std::string& reason) {
  return kNotInstalled + "the game folder " + GameDir + " cannot be locked for it (" + reason +
         ").";
}

std::string SeasonNotKeptMessage(const std::string& GameDir, const std::string& reason) {
  return kNotInstalled + "the season in " + GameDir +
         " cannot be read to be kept before it is replaced (" + reason + ").";
}

std::string NothingKeptMessage(const std::string& path, bool undo) {
  // The conversion to std::string is needed: the choice yields a plain character pointer, and two
  // of those cannot be joined with +.
  return std::string(undo ? "There is no installation to undo" : "No original season is kept") +
         ": " + path + " was not found (an installation keeps it).";
}

std::string KeptUnreadableMessage(const std::string& path, const std::string& reason) {
  return "The kept season " + path + " cannot be put back (" + reason + ").";
}

std::string RecoveredMessage(const std::string& GameDir) {
  return "An installation into " + GameDir +
         " was interrupted; its track files and gp2.exe have been put back as they were before "
         "it.";
}

std::string DiscardedMessage(const std::string& GameDir) {
  return "An installation into " + GameDir +
         " was interrupted before it changed anything; the files it had begun to write were "
         "removed.";
}

// Expects a list with entries; unlike Outcome it has no wording for an empty one, which is
// RecoveredMessage's case.
std::string RecoveryFailedMessage(const std::string& GameDir,
                                  const std::vector<UnrestoredFile>& unrestored,
                                  const std::string& journal) {
  return "An installation into " + GameDir +
         " was interrupted, and these files could not be put back as they were: " +
         Listed(unrestored) + ". The journal " + journal +
         " is kept: " + Command("recover", GameDir) + " tries again once the cause is mended.";
}

// Offers undo and restore instead of recover, because those work from the kept seasons and not
// from the damaged journal.
std::string DamagedJournalMessage(const std::string& GameDir, const std::string& journal,
                                  const std::string& reason) {
  return "The journal " + journal + " of an interrupted installation into " + GameDir +
         " is damaged (" + reason +
         "), so it cannot tell what to put back: gp2.exe and the track files f1ct01.dat to "
         "f1ct16.dat may hold a mix of two seasons. The journal is kept. " +
         Command("undo", GameDir) + " puts back the season before the last installation, " +
         Command("restore", GameDir) +
         " the game's own season (Undo Last Installation and Restore Original Season in "
         "Pitboard's window).";
}

std::string JournalUnreadableMessage(const std::string& journal, const std::string& reason) {
  return "The journal " + journal + " of an interrupted installation cannot be read (" + reason +
         "); the game folder may hold a part of that installation.";
}

}  // namespace pitboard
