#pragma once

#include "app/user_prompts.h"

namespace pitboard::ui {

// The per-user settings store through QSettings: the application's own
// store (on Windows the registry under Software\<application>, elsewhere
// <application>/<application>.conf in the configuration folder, which
// XDG_CONFIG_HOME moves on Linux), a group per section, a value per key.
class QtSettingsStore final : public SettingsStore {
 public:
  std::string Read(const std::string& application, const std::string& section,
                   const std::string& key, const std::string& defaultValue) override;
  void Save(const std::string& application, const std::string& section, const std::string& key,
            const std::string& value) override;
};

}  // namespace pitboard::ui
