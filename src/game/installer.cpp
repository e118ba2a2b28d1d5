#include "game/installer.h"

#include <utility>

#include "game/change_journal.h"
#include "game/installation_messages.h"
#include "game/installation_plan.h"
#include "game/verified_write.h"
#include "platform/operation_scope.h"

namespace pitboard {
namespace {

// The file whose write failed, and the system's reason.
struct Step {
  std::string path;
  Status status;
};

// Writes the plan: gp2.exe first, the file most likely to refuse (the
// running game holds it), then the track files. Stops at the first failure
// and returns it; a success returns an ok status.
Step WritePlan(const InstallationPlan& plan, ChangeJournal& journal, FileSystem& files) {
  journal.RememberBytes(plan.exePath, plan.offsets.lapTable, plan.lapTableBefore);
  Status status = WriteBytesVerified(files, plan.exePath, plan.offsets.lapTable, plan.lapTable);
  if (!status.ok()) return {plan.exePath, status};

  journal.RememberBytes(plan.exePath, plan.offsets.nameRegion, plan.nameRegionBefore);
  status = WriteBytesVerified(files, plan.exePath, plan.offsets.nameRegion, plan.nameRegion);
  if (!status.ok()) return {plan.exePath, status};

  for (const auto& track : plan.trackFiles) {
    if (!track.bytes) continue;
    journal.RememberFile(track.path, track.before);
    status = WriteFileVerified(files, track.path, *track.bytes);
    if (!status.ok()) return {track.path, status};
  }
  return {};
}

}  // namespace

InstallResult PlanInstallation(const std::vector<std::string>& newSet, const GameFolder& game,
                               const Language& language, TrackInfo& current,
                               const FileSystem& files) {
  return MakeInstallationPlan(newSet, game, language, current, files).result;
}

InstallResult InstallSet(const std::vector<std::string>& newSet, const GameFolder& game,
                         const Language& language, TrackInfo& current, FileSystem& files) {
  const OperationScope operation;
  InstallationPlan plan = MakeInstallationPlan(newSet, game, language, current, files);
  if (!plan.result.status.ok()) return std::move(plan.result);

  ChangeJournal journal(files);
  const Step failed = WritePlan(plan, journal, files);
  if (!failed.status.ok()) {
    const std::vector<UnrestoredFile> unrestored = journal.Restore();
    plan.result.status =
        Status::Failure(WriteFailedMessage(failed.path, failed.status.error(), unrestored));
    return std::move(plan.result);
  }

  // Every track file written was read back equal to its bytes.
  std::array<const std::string*, kSlotCount> written{};
  for (std::size_t slot = 0; slot < kSlotCount; ++slot)
    if (plan.trackFiles[slot].bytes) written[slot] = &*plan.trackFiles[slot].bytes;
  // Named in the edition whose layout was written, that of gp2.exe now.
  Language naming = language;
  naming.edition = plan.result.edition;
  TrackInfo listing = current;
  plan.result.installed = ReadActualSet(game.GameDir, listing, naming, files, written);
  return std::move(plan.result);
}

}  // namespace pitboard
