#include "platform/profile_index.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/temp_folder.h"

namespace pitboard::platform {
namespace {

// The names are folded and compared eight bytes at a time; every byte
// around the letters, at every place of names shorter and longer than
// eight bytes, is compared as the service compares it.
TEST(FoldedNameTest, OnlyTheLettersAToZMatchInEitherCase) {
  const FoldedNameHash hash;
  const FoldedNameEqual equal;
  const std::string base = "circuit de monaco, 1996";
  for (std::size_t length : {1u, 7u, 8u, 9u, 16u, 23u}) {
    for (std::size_t at = 0; at < length; ++at) {
      for (int code = 0; code < 256; ++code) {
        std::string a = base.substr(0, length);
        std::string b = a;
        a[at] = static_cast<char>(code);
        const bool letter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
        // The other case of a letter; any other byte stands for itself, so
        // its neighbour 32 codes away ('@' and '`', 0xC9 and 0xE9) differs.
        b[at] = static_cast<char>(letter ? code ^ 0x20 : (code + 32) % 256);
        SCOPED_TRACE(::testing::Message()
                     << "length " << length << ", byte " << code << " at " << at);
        EXPECT_EQ(equal(a, b), letter);
        if (letter) {
          EXPECT_EQ(hash(a), hash(b));
        }
        EXPECT_TRUE(equal(a, a));
      }
    }
  }
  EXPECT_FALSE(equal("abc", "abcd"));
  EXPECT_FALSE(equal(std::string("ab\0", 3), "ab"));
}

std::string Value(const ProfileIndex& index, const std::string& section, const std::string& key) {
  char buffer[64];
  const std::size_t count = index.GetString(section, key, "none", buffer, sizeof buffer);
  return std::string(buffer, count);
}

// The sections of the last look-ups are kept for the next ones: in turn,
// in any letter case, and in a copy of the index that outlives the original.
TEST(ProfileIndexTest, AnswersFromTheSectionsOfTheLastLookUpsAndInACopy) {
  testing::TempFolder folder;
  const std::string path = folder.Write("language.dic",
                                        "[All_Languages]\r\nMonza=Autodromo\r\n"
                                        "[English]\r\nMonza=Monza Park\r\nItaly=Italia\r\n"
                                        "[French]\r\nItaly=Italie\r\n");
  auto original = std::make_unique<ProfileIndex>(ProfileIndex::Read(path));
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Value(*original, "All_Languages", "monza"), "Autodromo");
    EXPECT_EQ(Value(*original, "English", "Monza"), "Monza Park");
    EXPECT_EQ(Value(*original, "ENGLISH", "italy"), "Italia");
    EXPECT_EQ(Value(*original, "French", "Italy"), "Italie");
    EXPECT_EQ(Value(*original, "Spanish", "Italy"), "none");
    EXPECT_EQ(Value(*original, "All_Languages", "Italy"), "none");
  }
  const ProfileIndex copy = *original;
  ProfileIndex moved = std::move(*original);
  original.reset();
  EXPECT_EQ(Value(copy, "English", "Italy"), "Italia");
  EXPECT_EQ(Value(moved, "French", "Italy"), "Italie");
  EXPECT_EQ(Value(moved, "All_Languages", "Monza"), "Autodromo");
}

}  // namespace
}  // namespace pitboard::platform
