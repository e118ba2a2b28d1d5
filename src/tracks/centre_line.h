#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "tracks/section_walk.h"

namespace pitboard {

// One track unit is 16 feet.
inline constexpr double kMetresPerTrackUnit = 4.8768;

// A place on the map in metres: x grows to the east, y to the south, so
// that a right turn turns clockwise as the map is drawn.
struct MapPoint {
  double x = 0;
  double y = 0;
};

// A place and the direction of travel there, in 1/65536 of a full circle
// (0: towards growing x).
struct MapPose {
  MapPoint point;
  double heading = 0;
};

// The line that a list of sections draws.
struct CentreLine {
  std::vector<MapPoint> points;  // the start, then along each section
  MapPose start;
  MapPose end;
  double turning = 0;  // the sum of the sections' turns, in full circles
  double length = 0;   // in metres
};

// Walks sections from start: a straight where the curvature is 0, else an
// arc of radius 65536 / (2 pi |curvature|) units through curvature x length
// of the 65536 parts of a circle. An arc is drawn with a point every 1/64
// of a circle, at most 16 points per section, so the points stay bounded.
CentreLine WalkCentreLine(std::span<const TrackSection> sections, MapPose start);

// Where the line of sections from start has come after the first count of
// them.
MapPose PoseAfter(std::span<const TrackSection> sections, std::size_t count, MapPose start);

}  // namespace pitboard
