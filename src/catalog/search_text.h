#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pitboard {

// The texts of a search, folded the way a player types: letters in lower
// case and without their accents ("É" and "é" are "e", "ß" is "ss", "Æ" is
// "ae"), so that "suzuka", "SUZUKA" and "Suzùka" find one another. A folded
// text is UTF-8; control characters are left out of it.

// Appends the folded form of a code page 1252 text to out.
void AppendFoldedCp1252(std::string_view cp1252, std::string& out);

// Appends the folded form of a UTF-8 text to out; a byte that is no part of
// a UTF-8 character is left out, and so are combining accents (as a text
// in decomposed form brings them).
void AppendFoldedUtf8(std::string_view utf8, std::string& out);

// What a player typed, as a search: its words, folded. A text holds the
// search when it holds every word, each anywhere in any of its fields, so
// that "suzuka 1998" finds the 1998 Suzuka and "monte carlo" finds
// "Monte-Carlo". No word at all (an empty or blank text) finds everything.
class SearchQuery {
 public:
  SearchQuery() = default;
  // The player's text, in UTF-8.
  explicit SearchQuery(std::string_view utf8);

  bool FindsEverything() const { return words_.empty(); }

  // Whether a search key (see FoundCircuit::SearchKey: folded fields, each
  // ended by kSearchKeyFieldEnd) holds every word. A word never spans two
  // fields.
  bool Matches(std::string_view searchKey) const;

  const std::vector<std::string>& words() const { return words_; }

 private:
  std::vector<std::string> words_;
};

// Ends each field of a search key; no folded word holds it.
inline constexpr char kSearchKeyFieldEnd = '\0';

}  // namespace pitboard
