#pragma once

#include <string>

#include "tracks/track_data.h"

namespace pitboard::cli {

// An SVG drawing of the circuit of data (read to TrackDataDepth::Lines,
// walked): its centre line to scale, north up, with the start line across
// the first section, the pit lane dashed beside it, a scale bar and the
// title, a UTF-8 text already shown as the tool shows texts.
std::string TrackMapSvg(const TrackData& data, const std::string& title);

}  // namespace pitboard::cli
