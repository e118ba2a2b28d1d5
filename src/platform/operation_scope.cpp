#include "platform/operation_scope.h"

#include "platform/operation_memory.h"

namespace pitboard {
namespace {

// Each thread runs its own operations; the outermost scope owns the memory.
thread_local platform::OperationMemory* t_memory = nullptr;

}  // namespace

OperationScope::OperationScope() {
  if (t_memory != nullptr) return;
  t_memory = new platform::OperationMemory();
  outermost_ = true;
}

OperationScope::~OperationScope() {
  if (!outermost_) return;
  delete t_memory;
  t_memory = nullptr;
}

namespace platform {

OperationMemory* CurrentOperation() { return t_memory; }

void ForgetFolderListings() {
  if (t_memory == nullptr) return;
  t_memory->folders.clear();
  t_memory->folderSpellings.clear();
}

}  // namespace platform
}  // namespace pitboard
