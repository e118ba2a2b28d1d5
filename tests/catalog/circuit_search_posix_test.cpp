#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalog/circuit_search.h"
#include "support/circuit_files.h"
#include "support/temp_folder.h"

namespace pitboard {
namespace {

using testing::HeaderCircuitFile;
using testing::TempFolder;

std::string Circuit(const std::string& name) {
  return HeaderCircuitFile(TrackInfo{name, "Country", "", "Author", "1998", "", "", "60"});
}

// Links, loops of folders and special files, on the disk itself.
TEST(CircuitSearchOnDisk, FollowsNoLinkAndOpensNoSpecialFile) {
  const TempFolder tree;
  const std::string root = tree.Join("trackset");
  static_cast<void>(tree.Write("trackset/pack/own.dat", Circuit("Own")));
  static_cast<void>(tree.Write("elsewhere/outside.dat", Circuit("Outside")));
  namespace fs = std::filesystem;
  // A link out of the tree, one to a folder of the tree, one to a circuit
  // file of it, and a loop back to the root.
  fs::create_directory_symlink(tree.Join("elsewhere"), root + "/out");
  fs::create_directory_symlink(root + "/pack", root + "/again");
  fs::create_symlink(root + "/pack/own.dat", root + "/link.dat");
  fs::create_directory_symlink(root, root + "/pack/loop");
  // A pipe that nothing writes to: opening it to read would wait forever.
  ASSERT_EQ(mkfifo((root + "/pack/pipe.dat").c_str(), 0600), 0);

  const std::unique_ptr<FileSystem> files = MakeLocalFileSystem();
  SearchRequest request;
  request.root = root;
  request.language = Language{Edition::English, tree.Join("none.dic")};
  const CircuitSearch search = SearchCircuits(request, *files, nullptr, nullptr);
  ASSERT_TRUE(search.status.ok()) << search.status.error();
  std::vector<std::string> paths;
  for (const FoundCircuit& circuit : search.circuits) paths.push_back(search.PathOf(circuit));
  EXPECT_EQ(paths, std::vector<std::string>{root + "/pack/own.dat"});
  EXPECT_TRUE(search.skipped.empty());
}

}  // namespace
}  // namespace pitboard
