/*
 * Turns the stored texts of a TrackInfo into display texts, with the table kLabelFields giving
 * both label functions and EmptyFields their fields, so that a changed row changes all three.
 */
#include "tracks/track_info.h"

#include "tracks/code_page.h"

namespace pitboard {

std::string ListItemText(const TrackInfo& info) {
  return DosToWin(info.Name) + ", " + DosToWin(info.Country) + ", " + info.Year;
}

namespace {

// The fields in the order of the labels, and whether each passes through
// DosToWin.
struct LabelField {
  std::string TrackInfo::*field;
  bool dosText;
};
constexpr LabelField kLabelFields[] = {
    {&TrackInfo::Name, true},        {&TrackInfo::Country, true}, {&TrackInfo::Editor, false},
    {&TrackInfo::Author, false},     {&TrackInfo::Year, false},   {&TrackInfo::Event, false},
    {&TrackInfo::Description, true}, {&TrackInfo::Laps, false},
};

}  // namespace

std::array<std::string, 8> InformationLabels(const TrackInfo& info) {
  std::array<std::string, 8> labels;
  // The table has eight rows, one for each label, so i stays inside both.
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const std::string& text = info.*kLabelFields[i].field;
    labels[i] = kLabelFields[i].dosText ? DosToWin(text) : text;
  }
  return labels;
}

std::string_view InformationLabel(const TrackInfo& info, std::size_t index, std::string& scratch) {
  const std::string& text = info.*kLabelFields[index].field;
  // This view points into info, the one below into scratch; either lasts only until the string
  // behind it changes or is destroyed.
  if (!kLabelFields[index].dosText || DosToWinKeeps(text)) return text;
  scratch = DosToWin(text);
  return scratch;
}

void EmptyFields(TrackInfo& info) {
  for (const LabelField& label : kLabelFields) (info.*label.field).clear();
}

}  // namespace pitboard
