#pragma once

#include <string>
#include <vector>

#include "platform/file_system.h"

namespace pitboard {

// A row of the folder list: the current folder or one above it (open), or a
// folder inside the current one.
struct FolderRow {
  std::string name;   // what the row shows: the root's text or the folder's name
  std::string path;   // the folder that opening the row shows
  int level = 0;      // depth below the root, which is 0
  bool open = false;  // the current folder or one of its ancestors
};

// The drive, folder and file lists of the browser without widgets: which
// rows each shows and where choosing a drive or opening a folder row leads.
// The folder list shows the current folder's ancestors from the root down,
// the folder itself, then its subfolders; the file list shows the folder's
// circuit files. A folder that cannot be read shows no subfolders and no
// files. Folders are kept as given, never normalised, so that a path joined
// from the file list compares with others as the player reached it.
class FolderBrowser {
 public:
  // driveRoots: the drives' folders as the drive list offers them;
  // startFolder: the folder whose drive the drive list shows first.
  FolderBrowser(const FileSystem& files, std::vector<std::string> driveRoots,
                const std::string& startFolder);

  // Shows folder, set by the program or opened by the player; the drive
  // list stays where it is. A relative folder counts from the current one.
  void SetFolder(const std::string& folder);

  // The player chose drive index: the folder list moves to the folder shown
  // last on that drive, else to its root. False for no such drive.
  bool ChooseDrive(int index);

  // The player opened folder row index (double-click or Enter). False for
  // no such row.
  bool OpenFolderRow(int index);

  const std::string& Folder() const { return folder_; }
  const std::vector<FolderRow>& FolderRows() const { return folderRows_; }
  // The row of the current folder itself.
  int CurrentFolderRow() const { return currentRow_; }
  // The names of the folder's circuit files, "*.dat" in any letter case,
  // hidden files left out, sorted by name without regard to letter case.
  const std::vector<std::string>& Files() const { return files_; }

  const std::vector<std::string>& DriveRoots() const { return drives_; }
  // What the drive list shows for each drive: a drive's letter and colon
  // on Windows, the folder elsewhere.
  std::vector<std::string> DriveLabels() const;
  // The drive the drive list shows; -1 when it shows none.
  int SelectedDrive() const { return selectedDrive_; }

 private:
  // The drive whose root is the longest that begins folder; -1 for none.
  int DriveOf(const std::string& folder) const;

  const FileSystem& fileSystem_;
  std::vector<std::string> drives_;
  std::vector<std::string> lastFolderOn_;  // per drive; empty when never shown
  int selectedDrive_ = -1;
  std::string folder_;
  std::vector<FolderRow> folderRows_;
  int currentRow_ = -1;
  std::vector<std::string> files_;
};

// The rows of the folder list for folder, its subfolders read through files.
std::vector<FolderRow> FolderListRows(const std::string& folder, const FileSystem& files);

// The names of the circuit files of folder, as FolderBrowser::Files gives.
std::vector<std::string> CircuitFilesIn(const std::string& folder, const FileSystem& files);

}  // namespace pitboard
