#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "winui/registry_settings_store.h"

namespace pitboard::winui {
namespace {

// A key of its own under HKEY_CURRENT_USER for each test, removed after it.
class RegistrySettingsStoreTest : public ::testing::Test {
 protected:
  ~RegistrySettingsStoreTest() override { RegDeleteTreeW(HKEY_CURRENT_USER, base_.c_str()); }

  // The text value name of key, as another program reads it.
  static std::wstring Stored(const std::wstring& key, const wchar_t* name) {
    wchar_t value[256] = {};
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &size) !=
        ERROR_SUCCESS)
      return L"(none)";
    return value;
  }

  const std::wstring base_ =
      L"Software\\Pitboard Tests\\Settings " + std::to_wstring(GetCurrentProcessId());
  RegistrySettingsStore store_{base_};
};

TEST_F(RegistrySettingsStoreTest, KeepsAValueUnderItsApplicationAndSection) {
  // Letters outside any single-byte code page, as the window's UTF-8 gives
  // them.
  const std::string folder =
      "C:\\Jeux\\\xC5\x81\xC3\xB3"
      "d\xC5\xBA GP2";
  store_.Save("Pitboard", "Settings", "GPDir", folder);
  EXPECT_EQ(store_.Read("Pitboard", "Settings", "GPDir", "none"), folder);
  EXPECT_EQ(Stored(base_ + L"\\Pitboard\\Settings", L"GPDir"),
            L"C:\\Jeux\\\x0141\x00F3"
            L"d\x017A GP2");
  // A shorter value replaces it whole.
  store_.Save("Pitboard", "Settings", "GPDir", "D:\\GP2");
  EXPECT_EQ(store_.Read("Pitboard", "Settings", "GPDir", "none"), "D:\\GP2");
  EXPECT_EQ(store_.Read("Pitboard", "Other", "GPDir", "none"), "none");
}

TEST_F(RegistrySettingsStoreTest, ReadsTheDefaultForAMissingValueOrOneThatIsNoText) {
  EXPECT_EQ(store_.Read("Pitboard", "Settings", "GPDir", "default"), "default");
  store_.Save("Pitboard", "Settings", "Other", "x");
  EXPECT_EQ(store_.Read("Pitboard", "Settings", "GPDir", "default"), "default");
  const DWORD number = 7;
  ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, (base_ + L"\\Pitboard\\Settings").c_str(), L"GPDir",
                            REG_DWORD, &number, sizeof number),
            ERROR_SUCCESS);
  EXPECT_EQ(store_.Read("Pitboard", "Settings", "GPDir", "default"), "default");
}

TEST(RegistrySettingsStore, KeepsThePlayersSettingsUnderSoftware) {
  EXPECT_EQ(RegistrySettingsStore().KeyOf("Pitboard", "Settings"), L"Software\\Pitboard\\Settings");
}

}  // namespace
}  // namespace pitboard::winui
