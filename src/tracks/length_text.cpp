/*
 * Rounds a length to whole metres and writes it with commas, adding the sign last.
 */
#include "tracks/length_text.h"

#include <cmath>

namespace pitboard {

std::string MetresText(double metres) {
  const long long whole = std::llround(metres);
  std::string digits = std::to_string(whole < 0 ? -whole : whole);
  // Works from the right: 1234567 becomes 1234,567 and then 1,234,567.
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return (whole < 0 ? "-" : "") + digits + " m";
}

}  // namespace pitboard
