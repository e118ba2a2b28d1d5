/*
 * Builds questions for scenarios to expect. Marks such as %G stay in the texts, because the runner
 * expands expected questions before comparing them with the recorded ones; the wording must
 * therefore match the window's.
 */
#include "scenarios/window_questions.h"

namespace pitboard::scenarios {

Question InstallRefused() {
  return Message("Install Set", MessageStyle::kExclamation,
                 "The set was not installed: %G/pitboard-original.season could not be written "
                 "(medium gone). The track files and gp2.exe are as they were before.");
}

Question SaveTrackListDialog() {
  return SaveDialog("Save a TrackList", "GP2 TrackList|*.trk",
                    DialogFlags::kOverwritePrompt | DialogFlags::kHideReadOnly, "%P");
}

Question OpenTrackListDialog() {
  return OpenDialog("Open a TrackSet or a TrackList",
                    "Pitboard Formats|*.trk;*.trs|GP2 TrackList|*.trk|GP2 TrackSet|*.trs",
                    DialogFlags::kHideReadOnly, "%P");
}

}  // namespace pitboard::scenarios
