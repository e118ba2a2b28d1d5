#include "tracks/track_info.h"

#include <gtest/gtest.h>

namespace pitboard {
namespace {

// Every field holds the code page 437 "é" (0x82), so the test shows which
// fields go through the display conversion and that each is in its place.
TrackInfo InfoWithAccents() {
  return {"N\x82", "C\x82", "E\x82", "A\x82", "Y\x82", "V\x82", "D\x82", "L\x82"};
}

TEST(TrackInfoTest, ListItemTextShowsNameAndCountryConvertedAndTheYearAsStored) {
  EXPECT_EQ(ListItemText(InfoWithAccents()), "N\xE9, C\xE9, Y\x82");
  EXPECT_EQ(ListItemText(TrackInfo{}), ", , ");
}

TEST(TrackInfoTest, LabelsConvertOnlyNameCountryAndDescription) {
  const std::array<std::string, 8> expected = {"N\xE9", "C\xE9", "E\x82", "A\x82",
                                               "Y\x82", "V\x82", "D\xE9", "L\x82"};
  EXPECT_EQ(InformationLabels(InfoWithAccents()), expected);
}

TEST(TrackInfoTest, EachLabelAloneIsTheLabelOfTheEight) {
  const TrackInfo plain{"Name", "Country", "Editor", "Author", "1996", "Event", "Desc", "61"};
  for (const TrackInfo& info : {InfoWithAccents(), plain}) {
    const auto labels = InformationLabels(info);
    std::string scratch = "left over";
    for (std::size_t i = 0; i < labels.size(); ++i)
      EXPECT_EQ(InformationLabel(info, i, scratch), labels[i]) << i;
  }
}

TEST(TrackInfoTest, EmptyFieldsEmptiesEveryField) {
  TrackInfo info = InfoWithAccents();
  EmptyFields(info);
  EXPECT_EQ(info, TrackInfo{});
}

}  // namespace
}  // namespace pitboard
