/*
 * Builds the block of names and countries that goes into gp2.exe and tells where it goes in each
 * edition. The size of the file picks a row of kLayouts, and that row supplies the offsets and one
 * gap inside the block. NameRegion takes the text from NameRegionContent, which has RegionWriter
 * append the groups in a fixed order, then checks and fills the length. The order and gaps are
 * part of the format: changing one moves every string after it.
 */
#include "game/patch_layout.h"

#include <cstdint>

#include "tracks/country_forms.h"

namespace pitboard {
namespace {

// The French edition's places; every edition lies a fixed distance from them.
constexpr std::int64_t kLapTableBase = 1951896;
constexpr std::int64_t kNameTableBase = 5686683;

struct EditionLayout {
  Edition edition;
  // The exact size of this edition's gp2.exe, by which it is recognised.
  std::uint64_t exeSize;
  // Signed distances from the French offsets. For English the lap table is at 1951896 - 48 =
  // 1951848 and the name region at 5686683 - 4238 = 5682445.
  std::int64_t lapDelta;
  std::int64_t nameDelta;
  // Zero bytes between the last country group and the adjective group.
  std::size_t adjectiveGap;
};

constexpr EditionLayout kLayouts[] = {
    {Edition::English, 5702937, -48, -4238, 16}, {Edition::French, 5707369, 0, 0, 59},
    {Edition::Dutch, 5705385, 0, -1897, 16},     {Edition::Italian, 5706553, 4, -692, 16},
    {Edition::Spanish, 5707881, 36, 654, 48},
};

const EditionLayout* LayoutOf(Edition edition) {
  for (const auto& layout : kLayouts)
    if (layout.edition == edition) return &layout;
  return nullptr;
}

constexpr std::size_t kGroupSeparator = 16;

class RegionWriter {
 public:
  void Zeros(std::size_t count) { content_.append(count, '\0'); }

  // A string the game reads up to its zero byte; anything after a zero
  // inside the text would become a string of its own.
  void String(const std::string& text) {
    content_.append(text.substr(0, text.find('\0')));
    content_.push_back('\0');
  }

  // Slots count from 0 here, so textOf gets 0 to 15, one less than the slot numbers of the track
  // files.
  template <typename TextOfSlot>
  void Group(TextOfSlot textOf) {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) String(textOf(slot));
  }

  std::string Take() { return std::move(content_); }

 private:
  std::string content_;
};

}  // namespace

std::optional<Edition> EditionFromExeSize(std::uint64_t size) {
  for (const auto& layout : kLayouts)
    if (layout.exeSize == size) return layout.edition;
  return std::nullopt;
}

std::uint64_t ExeSizeOf(Edition edition) {
  const EditionLayout* layout = LayoutOf(edition);
  return layout != nullptr ? layout->exeSize : 0;
}

PatchOffsets PatchOffsetsOf(Edition edition) {
  const EditionLayout* layout = LayoutOf(edition);
  if (layout == nullptr) return {};
  return {static_cast<std::uint64_t>(kLapTableBase + layout->lapDelta),
          static_cast<std::uint64_t>(kNameTableBase + layout->nameDelta)};
}

std::string InstalledText(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  return std::string(text.substr(0, kMaxInstalledTextLength));
}

std::string NameRegionContent(const SlotTexts& names, const SlotTexts& countries,
                              const Language& language) {
  const Edition edition = language.edition;
  // form(id) gives a function from slot to text; it holds references to this function's
  // parameters, so it must not outlive the call.
  auto form = [&](int id) {
    return [&countries, &language, id](std::size_t slot) {
      return TranslateAdj(countries[slot], static_cast<std::int16_t>(id), language);
    };
  };
  auto country = [&countries](std::size_t slot) { return countries[slot]; };

  RegionWriter region;
  region.Group([&names](std::size_t slot) { return names[slot]; });
  for (int id = 1; id <= 3; ++id) {
    region.Zeros(kGroupSeparator);
    region.Group(form(id));
  }
  for (int copy = 0; copy < 2; ++copy) {
    region.Zeros(kGroupSeparator);
    region.Group(country);
  }
  const EditionLayout* layout = LayoutOf(edition);
  region.Zeros(layout != nullptr ? layout->adjectiveGap : kGroupSeparator);
  if (edition == Edition::French) {
    region.Group([&](std::size_t slot) { return " " + form(1)(slot); });
  } else {
    region.Group(form(4));
  }
  if (edition == Edition::Dutch) {
    region.Zeros(kGroupSeparator);
    region.Group(form(5));
  }
  return region.Take();
}

std::optional<std::string> NameRegion(const SlotTexts& names, const SlotTexts& countries,
                                      const Language& language) {
  std::string region = NameRegionContent(names, countries, language);
  // Checked before the resize, which would otherwise cut off the last strings; exactly 2992 bytes
  // still fit. English spends 7 x 16 closing zeros and 6 x 16 gap bytes, 208 in all, so its texts
  // may total 2784.
  if (region.size() > kNameTableSize) return std::nullopt;
  region.resize(kNameTableSize, '\0');
  return region;
}

}  // namespace pitboard
