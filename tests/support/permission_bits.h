#pragma once
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Root passes every file permission check. While one of these lives, the
// calling thread is held to the permission bits like any other user, so that
// unreadable files and read-only folders behave the same for every tester.
class PermissionBitsApply {
 public:
  PermissionBitsApply() {
    if (geteuid() != 0) {
      active_ = true;
      return;
    }
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    active_ = lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~PermissionBitsApply() {
    if (lowered_) syscall(SYS_capset, &header_, saved_);
  }
  PermissionBitsApply(const PermissionBitsApply&) = delete;
  PermissionBitsApply& operator=(const PermissionBitsApply&) = delete;

  bool active() const { return active_; }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool active_ = false;
  bool lowered_ = false;
};
