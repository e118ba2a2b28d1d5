/*
 * Builds the whole SVG drawing of a circuit as one string. A first pass over the points of the
 * track and the pit lane finds the box they fill and turns it into a Frame, the shift and scale
 * that the later steps share. The pieces are then appended from back to front, since SVG paints in
 * document order: background, pit lane, track, start line, scale bar and title. Lengths stay in
 * metres until Frame::At or a product with scale makes them pixels.
 */
#include "cli/map_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace pitboard::cli {
namespace {

constexpr double kLargestSide = 800;  // the drawing's larger side, in pixels
constexpr double kMarginShare = 0.08;
constexpr double kStartLineMetres = 40;

// One decimal is fixed here, and the label of the scale bar relies on it when it cuts the last two
// characters.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The title inside the XML: its markup characters as references.
std::string XmlText(const std::string& text) {
  std::string escaped;
  // One pass over the original characters, so the & of a reference just added is not escaped
  // again. Other bytes, UTF-8 sequences included, pass unchanged.
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// Both axes share one scale, so the circuit keeps its shape. At does not turn y over: a larger y
// lands lower in the drawing.
struct Frame {
  double minX = 0, minY = 0, scale = 1;
  double width = 0, height = 0;
  MapPoint At(const MapPoint& p) const { return {(p.x - minX) * scale, (p.y - minY) * scale}; }
};

Frame FrameOf(const TrackData& data) {
  std::vector<const std::vector<MapPoint>*> lines = {&data.track.points};
  if (data.pitLane) lines.push_back(&data.pitLane->points);
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool first = true;
  for (const auto* line : lines) {
    for (const MapPoint& p : *line) {
      // The box starts at the first point; starting from 0 would pull the origin into it. Without
      // points it stays 0 by 0.
      if (first) {
        minX = maxX = p.x;
        minY = maxY = p.y;
        first = false;
      }
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  }
  // The floor of 1 keeps the division for scale away from zero when there are no points or all
  // coincide. A box of 1000 by 500 gives side 1000, margin 80 and scale 800 / 1160 = 0.69, so the
  // drawing is 800 wide and 455.2 + 40 = 495.2 high.
  const double side = std::max({maxX - minX, maxY - minY, 1.0});
  const double margin = side * kMarginShare;
  Frame frame;
  frame.minX = minX - margin;
  frame.minY = minY - margin;
  frame.scale = kLargestSide / (side + 2 * margin);
  frame.width = (maxX - minX + 2 * margin) * frame.scale;
  frame.height = (maxY - minY + 2 * margin) * frame.scale + 40;  // room for the scale bar
  return frame;
}

std::string Polyline(const std::vector<MapPoint>& points, const Frame& frame,
                     const std::string& style) {
  // style goes in unescaped, so it must be well-formed attributes.
  std::string svg = "<polyline fill=\"none\" " + style + " points=\"";
  for (const MapPoint& p : points) {
    const MapPoint at = frame.At(p);
    svg += Number(at.x) + "," + Number(at.y) + " ";
  }
  svg += "\"/>\n";
  return svg;
}

// A round length of about a fifth of the drawing, for the scale bar.
double ScaleBarMetres(const Frame& frame) {
  // Dividing by scale turns the width back into metres. For 1160 metres a fifth is 232: bar grows
  // to 100, 500 is too long, 200 fits. A fifth below 1 still gives 1.
  const double fifth = frame.width / frame.scale / 5;
  double bar = 1;
  while (bar * 10 <= fifth) bar *= 10;
  if (bar * 5 <= fifth) return bar * 5;
  if (bar * 2 <= fifth) return bar * 2;
  return bar;
}

}  // namespace

std::string TrackMapSvg(const TrackData& data, const std::string& title) {
  const Frame frame = FrameOf(data);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(frame.width) +
         "\" height=\"" + Number(frame.height) + "\" viewBox=\"0 0 " + Number(frame.width) + " " +
         Number(frame.height) + "\">\n";
  svg += "<title>" + XmlText(title) + "</title>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#f4f4ef\"/>\n";
  // Drawn before the track, so that the track covers it where the two overlap.
  if (data.pitLane)
    svg += Polyline(data.pitLane->points, frame,
                    "stroke=\"#3a7bd5\" stroke-width=\"3\" stroke-dasharray=\"8 5\"");
  svg += Polyline(data.track.points, frame,
                  "stroke=\"#222\" stroke-width=\"6\" stroke-linejoin=\"round\"");

  // The start line, across the direction of the first section.
  if (!data.track.points.empty()) {
    const MapPoint start = data.track.points.front();
    // A full turn is 65536 units. The direction is (cos, sin), so (-sin, cos) lies across it:
    // heading 16384 is a quarter turn and puts the ends 20 metres to either side in x.
    const double heading = data.track.start.heading * 2 * std::numbers::pi / 65536;
    const double half = kStartLineMetres / 2;
    const MapPoint a =
        frame.At({start.x - half * std::sin(heading), start.y + half * std::cos(heading)});
    const MapPoint b =
        frame.At({start.x + half * std::sin(heading), start.y - half * std::cos(heading)});
    svg += "<line x1=\"" + Number(a.x) + "\" y1=\"" + Number(a.y) + "\" x2=\"" + Number(b.x) +
           "\" y2=\"" + Number(b.y) + "\" stroke=\"#d62828\" stroke-width=\"5\"/>\n";
  }

  const double bar = ScaleBarMetres(frame);
  const double barY = frame.height - 20;
  svg += "<line x1=\"20\" y1=\"" + Number(barY) + "\" x2=\"" + Number(20 + bar * frame.scale) +
         "\" y2=\"" + Number(barY) + "\" stroke=\"#222\" stroke-width=\"3\"/>\n";
  // bar is a whole number, so "200.0" loses its ".0" and reads "200 m".
  svg += "<text x=\"20\" y=\"" + Number(barY - 8) +
         "\" font-family=\"sans-serif\" font-size=\"14\">" +
         Number(bar).substr(0, Number(bar).size() - 2) + " m</text>\n";
  svg += "<text x=\"20\" y=\"24\" font-family=\"sans-serif\" font-size=\"18\">" + XmlText(title) +
         "</text>\n";
  svg += "</svg>\n";
  return svg;
}

}  // namespace pitboard::cli
