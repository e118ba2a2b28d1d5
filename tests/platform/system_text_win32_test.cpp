#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/system_text.h"

namespace pitboard::platform {
namespace {

// The program's arguments and file names come in the ANSI code page.
TEST(SystemTextTest, ConvertsBetweenTheAnsiCodePageAndUtf8) {
  if (GetACP() != 1252) GTEST_SKIP() << "the system's code page is " << GetACP();
  EXPECT_EQ(SystemTextToUtf8(""), "");
  EXPECT_EQ(SystemTextToUtf8("C:\\GP2\\Br\xE9sil \x80"), "C:\\GP2\\Br\xC3\xA9sil \xE2\x82\xAC");
  EXPECT_EQ(Utf8ToSystemText("Br\xC3\xA9sil \xE2\x82\xAC"), "Br\xE9sil \x80");
  // A character that the code page lacks.
  EXPECT_EQ(Utf8ToSystemText("\xC5\x81"), "?");
}

}  // namespace
}  // namespace pitboard::platform
