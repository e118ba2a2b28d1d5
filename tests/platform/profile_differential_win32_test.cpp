#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/operation_scope.h"
#include "platform/profile_string.h"
#include "profile_cases.h"
#include "support/temp_folder.h"

namespace pitboard::platform {
namespace {

using pitboard::testing::TempFolder;

// Here GetProfileString is the system's own service, the reference that our
// reader follows; the shared table must hold for it as it holds for ours.
TEST(GetProfileString, FollowsTheRulesOfTheWindowsService) {
  pitboard::testing::ExpectProfileCases(&GetProfileString);
}

// In an operation each request is asked of the service once; the answers
// are the same.
TEST(GetProfileString, FollowsTheSameRulesInAnOperation) {
  const OperationScope operation;
  pitboard::testing::ExpectProfileCases(&GetProfileString);
}

// A dictionary file as players write them by hand, and the lookups to try.
struct TrickyFile {
  const char* what;
  std::string bytes;
  std::vector<std::pair<std::string, std::string>> lookups;  // section, key
};

// text in UTF-16, little- or big-endian, after its byte order mark.
std::string Utf16(const std::u16string& text, bool littleEndian) {
  std::string bytes;
  for (const char16_t unit : std::u16string(u"\uFEFF") + text) {
    const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
    bytes += littleEndian ? low : high;
    bytes += littleEndian ? high : low;
  }
  return bytes;
}

std::vector<TrickyFile> TrickyFiles() {
  const std::string v254(254, 'a'), v255(255, 'b'), v300(300, 'c'), v70k(70000, 'd');
  return {
      {"quotes",
       "[S]\r\nq1=\"x\"\r\nq2='x'\r\nq3=\"x'\r\nq4= \" x \" \r\nq5=\"\"\r\nq6=a\"b\"\r\n"
       "q7=\"a\"b\"\r\nq8=\"\r\n\"q9\"=v\r\nq10=''\r\nq11=\"'x'\"\r\n",
       {{"S", "q1"},
        {"S", "q2"},
        {"S", "q3"},
        {"S", "q4"},
        {"S", "q5"},
        {"S", "q6"},
        {"S", "q7"},
        {"S", "q8"},
        {"S", "q9"},
        {"S", "\"q9\""},
        {"S", "q10"},
        {"S", "q11"}}},
      {"comments",
       "; leading comment\r\n[S] ; after the section\r\nk1=v ; not a comment\r\n;k2=hidden\r\n"
       "  ;k3=indented\r\n#k4=hash\r\nk5=v\r\n[T]\r\n;[S]\r\nk6=t\r\n",
       {{"S", "k1"},
        {"S", "k2"},
        {"S", ";k2"},
        {"S", "k3"},
        {"S", "#k4"},
        {"S", "k4"},
        {"S", "k5"},
        {"T", "k6"},
        {"S", "k6"}}},
      {"blanks and tabs",
       "\t[ S ]\t\r\n  k1  =  v1  \r\n\tk2\t=\tv\t2\t\r\nk 3 = a  b \r\nk4 =\r\nk5=   \r\n"
       "[\tT\t]\r\nk=t\r\n[U ]\r\nk=u\r\n",
       {{"S", "k1"},
        {"S", "k2"},
        {"S", "k 3"},
        {"S", "k  3"},
        {"S", "k4"},
        {"S", "k5"},
        {"T", "k"},
        {"U", "k"},
        {" S ", " k1 "},
        {"S\t", "\tk2"}}},
      {"duplicate sections and keys",
       "[S]\nk=first\nk=second\na=1\n[T]\nk=t\n[s]\nk=third\nb=2\n[S]\nc=3\n",
       {{"S", "k"}, {"S", "a"}, {"S", "b"}, {"S", "c"}, {"s", "k"}, {"T", "k"}}},
      {"lines without =",
       "[S]\nBrazil\nBrazil=Bresil\nItaly \nFrance=\nGermany\n[T\nk=in T\n[U]x\nk=in U\n",
       {{"S", "Brazil"},
        {"S", "Italy"},
        {"S", "France"},
        {"S", "Germany"},
        {"T", "k"},
        {"S", "k"},
        {"U", "k"},
        {"U]x", "k"}}},
      {"long values",
       "[S]\nv254=" + v254 + "\nv255=" + v255 + "\nv300=" + v300 + "\nq300=\"" + v300 +
           "\"\nv70k=" + v70k + "\nafter=ok\n[" + v300 + "]\nk=long section\n" + v300 +
           "=long key\n",
       {{"S", "v254"},
        {"S", "v255"},
        {"S", "v300"},
        {"S", "q300"},
        {"S", "v70k"},
        {"S", "after"},
        {v300, "k"},
        {"S", v300}}},
      {"accents",
       "[All_Languages]\r\nS\xE3o Paulo=S\xE3o Paulo \xE9t\xE9\r\nN\xDCRBURGRING=N\xFCrburgring\r\n"
       "\x8A\x9A\x8C\x9C\x80=euro\r\n[Fran\xE7\x61is]\r\nk=\xE0\r\n",
       {{"All_Languages", "S\xE3o Paulo"},
        {"All_Languages", "S\xC3O PAULO"},
        {"All_Languages", "N\xDCRBURGRING"},
        {"All_Languages", "n\xFCrburgring"},
        {"All_Languages", "\x8A\x9A\x8C\x9C\x80"},
        {"All_Languages", "\x9A\x9A\x9C\x9C\x80"},
        {"Fran\xE7\x61is", "k"},
        {"FRAN\xC7\x41IS", "k"}}},
      {"letter case",
       "[ALL_languages]\nmonza=Monza\nMONACO=Monte Carlo\n[english]\nItaly=Italia\n",
       {{"All_Languages", "Monza"},
        {"all_languages", "MONZA"},
        {"All_Languages", "monaco"},
        {"English", "ITALY"},
        {"ENGLISH", "italy"}}},
      {"empty names",
       "=root\n[]\n=empty section\nk=in empty\n[S]\n=no key\nk=v\n",
       {{"", ""}, {"", "k"}, {"S", ""}, {"S", "k"}}},
      {"line ends",
       "[S]\rk1=cr\r[T]\nk2=lf\n\n\r\n[U]\r\nk3=crlf\r\r\nk4=last",
       {{"S", "k1"}, {"T", "k2"}, {"U", "k3"}, {"U", "k4"}}},
      {"UTF-8 with byte order mark",
       "\xEF\xBB\xBF[S]\r\nk=v\r\nS\xC3\xA3o=S\xC3\xA3o\r\n",
       {{"S", "k"}, {"S", "S\xE3o"}, {"S", "S\xC3\xA3o"}}},
      {"UTF-8 with characters beyond code page 1252",
       "\xEF\xBB\xBF[S]\nk1=\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD\xF0\x9F\x8F\x81\nk2=\xFF\xC3("
       "\xE2\x82\nk3=\xC3",
       {{"S", "k1"}, {"S", "k2"}, {"S", "k3"}}},
      {"UTF-16LE with byte order mark",
       Utf16(u"[S]\r\nk=v\u00E9\u20AC\u4E2D\r\n[T]\nk=t", true),
       {{"S", "k"}, {"T", "k"}}},
      {"UTF-16BE with byte order mark", Utf16(u"[S]\r\nk=v\u00E9\r\n", false), {{"S", "k"}}},
      {"control characters",
       "[S]\nk1=\x0Bv\x0C\nk2=\xA0v\xA0\nk3=v\x1A\nk4=\x1Cv\x1F\n\x1A\x1Ak5\x1A=5\n",
       {{"S", "k1"}, {"S", "k2"}, {"S", "k3"}, {"S", "k4"}, {"S", "k5"}}},
  };
}

// The defaults and buffer sizes that each lookup is tried with.
struct Request {
  std::string defaultValue;
  std::size_t size;
};
const std::vector<Request> kRequests = {{"", 255}, {"none  ", 255}, {"\"d\"", 255}, {"", 3}};

// A text with every byte outside printable ASCII shown as \xHH, so that a
// difference can be read off the failure message.
std::string Escaped(const std::string& text) {
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      shown += hex;
    }
  }
  return shown;
}

// What a reader answered: the count it returned, then the buffer up to and
// with the zero that ends the value.
std::string Answer(pitboard::testing::ProfileFunction read, const std::string& section,
                   const std::string& key, const Request& request, const std::string& path) {
  std::string buffer(request.size + 1, '#');
  const std::size_t count =
      read(section, key, request.defaultValue, buffer.data(), request.size, path);
  return std::to_string(count) + " [" +
         Escaped(buffer.substr(0, std::min(count, request.size) + 1)) + "]";
}

std::string Shown(const std::string& text) {
  return text.size() > 40 ? text.substr(0, 12) + "...(" + std::to_string(text.size()) + ")"
                          : Escaped(text);
}

// All differences are gathered into one list, one line each, so that the
// rules where our reader departs from the system's can be read at a glance.
TEST(ReadProfileString, AnswersAsTheWindowsServiceOnTrickyFiles) {
  std::string differences;
  for (const TrickyFile& file : TrickyFiles()) {
    TempFolder folder;
    const std::string path = folder.Write("language.dic", file.bytes);
    for (const auto& [section, key] : file.lookups) {
      for (const Request& request : kRequests) {
        const std::string ours = Answer(&ReadProfileString, section, key, request, path);
        const std::string system = Answer(&GetProfileString, section, key, request, path);
        if (ours != system)
          differences += std::string(file.what) + ": [" + Shown(section) + "] " + Shown(key) +
                         ", default \"" + request.defaultValue + "\", size " +
                         std::to_string(request.size) + ": ours " + ours + ", Windows " + system +
                         "\n";
      }
    }
  }
  EXPECT_EQ(differences, "");
}

// Every lookup reads the file again: a file changed in place, even to the
// same length, answers with its new content.
TEST(GetProfileString, ReadsTheFileAfreshOnEveryLookup) {
  TempFolder folder;
  const std::string path = folder.Write("language.dic", "[S]\r\nk=before\r\n");
  const Request request{"", 255};
  EXPECT_EQ(Answer(&GetProfileString, "S", "k", request, path), "6 [before\\x00]");
  folder.Write("language.dic", "[S]\r\nk=after!\r\n");
  EXPECT_EQ(Answer(&GetProfileString, "S", "k", request, path), "6 [after!\\x00]");
}

}  // namespace
}  // namespace pitboard::platform
