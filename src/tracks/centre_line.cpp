/*
 * Turns track sections into points and poses on the map. A pose is carried from section to section
 * by Advance, which works from the pose at a section's start; WalkCentreLine also collects points
 * within arcs and the totals, while PoseAfter keeps the pose alone. Both skip sections of length 0
 * and step alike, so PoseAfter over all sections ends where the drawn line does.
 */
#include "tracks/centre_line.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pitboard {
namespace {

constexpr double kFullCircle = 65536;
constexpr double kPointsPerCircle = 64;
constexpr int kMaxPointsPerSection = 16;

double Radians(double heading) { return heading * 2 * std::numbers::pi / kFullCircle; }

// The pose after distance metres along a section that turns by turn (in
// 1/65536 of a circle) over its whole length.
MapPose Advance(const MapPose& from, double length, double turn, double fraction) {
  MapPose to;
  const double angle = Radians(from.heading);
  const double distance = length * fraction;
  // A straight needs its own case, as k would be 0 and the arc formula divides by it.
  if (turn == 0) {
    to.point = {from.point.x + distance * std::cos(angle),
                from.point.y + distance * std::sin(angle)};
    to.heading = from.heading;
    return to;
  }
  // Along an arc the direction turns evenly: k radians per metre.
  const double k = Radians(turn) / length;
  const double endAngle = angle + k * distance;
  // From heading 0, a turn of 16384 (a quarter circle) moves the point by 1/k in both x and y, a
  // right turn since y grows to the south.
  to.point = {from.point.x + (std::sin(endAngle) - std::sin(angle)) / k,
              from.point.y - (std::cos(endAngle) - std::cos(angle)) / k};
  // The heading is not wrapped, so after a full right circle from 0 it is 65536.
  to.heading = from.heading + turn * fraction;
  return to;
}

double TurnOf(const TrackSection& section) {
  return static_cast<double>(section.curvature) * section.length;
}

}  // namespace

CentreLine WalkCentreLine(std::span<const TrackSection> sections, MapPose start) {
  CentreLine line;
  line.points.reserve(sections.size() + 1);
  line.points.push_back(start.point);
  line.start = start;
  MapPose pose = start;
  double turning = 0;
  for (const TrackSection& section : sections) {
    const double length = section.length * kMetresPerTrackUnit;
    const double turn = TurnOf(section);
    line.length += length;
    turning += turn;
    // Its turn is 0 too, so it would only repeat the last point.
    if (section.length == 0) continue;
    // A turn of 4096 gives 4 steps and 16384 gives 16; 32768 would give 32 and is held to 16.
    const int steps = turn == 0 ? 1
                                : std::clamp(static_cast<int>(std::ceil(
                                                 std::abs(turn) / kFullCircle * kPointsPerCircle)),
                                             1, kMaxPointsPerSection);
    // Each point is computed from the section's start, so rounding does not build up from step to
    // step.
    for (int step = 1; step <= steps; ++step)
      line.points.push_back(Advance(pose, length, turn, static_cast<double>(step) / steps).point);
    pose = Advance(pose, length, turn, 1);
  }
  line.end = pose;
  line.turning = turning / kFullCircle;
  return line;
}

MapPose PoseAfter(std::span<const TrackSection> sections, std::size_t count, MapPose start) {
  MapPose pose = start;
  for (std::size_t i = 0; i < count && i < sections.size(); ++i) {
    if (sections[i].length == 0) continue;
    pose = Advance(pose, sections[i].length * kMetresPerTrackUnit, TurnOf(sections[i]), 1);
  }
  return pose;
}

}  // namespace pitboard
