/*
 * Checks how the browse, data and cache folders follow from HOME, XDG_DATA_HOME and
 * XDG_CACHE_HOME, and how much of a path is its root. Each case sets its variables through
 * EnvironmentValue objects that live for one pass of the loop, so the earlier environment is back
 * before the next case starts.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "platform/paths.h"

namespace pitboard::platform {
namespace {

// Sets or clears one environment variable for the life of the object.
class EnvironmentValue {
 public:
  // No value removes the variable, while an empty string sets it to empty; the cases try both.
  EnvironmentValue(const char* name, const std::optional<std::string>& value) : name_(name) {
    // The old text is copied before the change, since setenv and unsetenv may invalidate the
    // pointer from getenv.
    if (const char* old = getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvironmentValue() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Paths, FollowTheUsersEnvironment) {
  struct Case {
    std::optional<std::string> home;
    std::optional<std::string> dataHome;
    std::string browseFolder;
    std::string dataFolder;
  };
  // An empty HOME counts like a missing one: browsing starts at "/" and the data folder is empty,
  // unless an absolute XDG_DATA_HOME supplies it.
  const std::vector<Case> cases = {
      {"/home/pit", std::nullopt, "/home/pit", "/home/pit/.local/share"},
      {"/home/pit", "/data", "/home/pit", "/data"},
      // A relative data home is to be ignored, as the XDG rules say.
      {"/home/pit", "data", "/home/pit", "/home/pit/.local/share"},
      {"", "", "/", ""},
      {std::nullopt, std::nullopt, "/", ""},
      {std::nullopt, "/data", "/", "/data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.home.value_or("(no HOME)") + " " + c.dataHome.value_or("(no XDG_DATA_HOME)"));
    // The objects need names: an unnamed temporary would restore the variable before the checks
    // run.
    const EnvironmentValue home("HOME", c.home);
    const EnvironmentValue dataHome("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(InitialBrowseFolder(), c.browseFolder);
    EXPECT_EQ(UserDataFolder(), c.dataFolder);
  }
}

TEST(Paths, TheCacheFolderFollowsTheUsersEnvironment) {
  const struct {
    std::optional<std::string> home;
    std::optional<std::string> cacheHome;
    std::string cacheFolder;
  } cases[] = {
      {"/home/pit", std::nullopt, "/home/pit/.cache"},
      {"/home/pit", "/var/cache/pit", "/var/cache/pit"},
      {"/home/pit", "cache", "/home/pit/.cache"},  // relative: ignored
      {std::nullopt, std::nullopt, ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    const EnvironmentValue home("HOME", c.home);
    const EnvironmentValue cacheHome("XDG_CACHE_HOME", c.cacheHome);
    EXPECT_EQ(UserCacheFolder(), c.cacheFolder) << c.cacheHome.value_or("(none)");
  }
}

TEST(RootLength, IsTheLeadingSlash) {
  EXPECT_EQ(RootLength("/"), 1u);
  EXPECT_EQ(RootLength("/home/player"), 1u);
  EXPECT_EQ(RootLength("games/gp2"), 0u);
  EXPECT_EQ(RootLength(""), 0u);
}

}  // namespace
}  // namespace pitboard::platform
