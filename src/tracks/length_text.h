#pragma once

#include <string>

namespace pitboard {

// Whole metres with a comma between thousands: "5,057 m".
std::string MetresText(double metres);

}  // namespace pitboard
