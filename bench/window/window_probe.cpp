// Preloaded into a program under measurement (LD_PRELOAD). It writes lines to
// the file named by WINDOW_PROBE_OUT:
//   map <ns>    the first time the program maps a window (CLOCK_MONOTONIC)
//   paint <ns>  the first time it sends window pixels to the X server after that
//   mark <ns> <cpu ns> <main-thread allocations> <all allocations>  on SIGUSR1
// With WINDOW_PROBE_TIME set, time() answers that number of seconds, so two
// builds shuffle their first deal alike and their first paints can be compared.
// The program itself is not changed; the driver (measure.py) reads the file.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
}

namespace {

std::atomic<std::uint64_t> allAllocations{0};
std::atomic<std::uint64_t> mainAllocations{0};
__attribute__((tls_model("initial-exec"))) thread_local int threadKind = 0;  // 0 unknown, 1 main, 2 other
int outFd = -1;
long long fixedTime = -1;
std::atomic<bool> mapped{false};
std::atomic<bool> painted{false};

void count() {
  allAllocations.fetch_add(1, std::memory_order_relaxed);
  if (threadKind == 0) threadKind = syscall(SYS_gettid) == getpid() ? 1 : 2;
  if (threadKind == 1) mainAllocations.fetch_add(1, std::memory_order_relaxed);
}

std::int64_t nanos(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Formats without allocating: this runs inside a signal handler and inside
// the allocator's callers.
void writeLine(const char* format, ...) {
  if (outFd < 0) return;
  char line[160];
  va_list args;
  va_start(args, format);
  const int n = vsnprintf(line, sizeof line, format, args);
  va_end(args);
  if (n > 0) (void)!write(outFd, line, static_cast<size_t>(n));
}

void onMark(int) {
  writeLine("mark %lld %lld %llu %llu\n", static_cast<long long>(nanos(CLOCK_MONOTONIC)),
            static_cast<long long>(nanos(CLOCK_PROCESS_CPUTIME_ID)),
            static_cast<unsigned long long>(mainAllocations.load()),
            static_cast<unsigned long long>(allAllocations.load()));
}

void firstPaint() {
  if (mapped.load() && !painted.exchange(true))
    writeLine("paint %lld\n", static_cast<long long>(nanos(CLOCK_MONOTONIC)));
}

__attribute__((constructor)) void start() {
  if (const char* seconds = getenv("WINDOW_PROBE_TIME")) fixedTime = atoll(seconds);
  if (const char* path = getenv("WINDOW_PROBE_OUT")) outFd = open(path, O_WRONLY | O_CREAT | O_APPEND, 0644);
  struct sigaction action{};
  action.sa_handler = onMark;
  action.sa_flags = SA_RESTART;
  sigaction(SIGUSR1, &action, nullptr);
}

// The xcb libraries come in with the platform plugin, which loads them
// outside the global scope, where RTLD_NEXT does not look.
template <typename F>
F next(const char* name, const char* library) {
  void* symbol = dlsym(RTLD_NEXT, name);
  if (!symbol) {
    if (void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD)) symbol = dlsym(handle, name);
  }
  if (!symbol) abort();
  return reinterpret_cast<F>(symbol);
}

}  // namespace

extern "C" {

void* malloc(size_t size) {
  count();
  return __libc_malloc(size);
}
void* calloc(size_t n, size_t size) {
  count();
  return __libc_calloc(n, size);
}
void* realloc(void* p, size_t size) {
  count();
  return __libc_realloc(p, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
  count();
  void* p = __libc_memalign(alignment, size);
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}
void* aligned_alloc(size_t alignment, size_t size) {
  count();
  return __libc_memalign(alignment, size);
}
void* memalign(size_t alignment, size_t size) {
  count();
  return __libc_memalign(alignment, size);
}

time_t time(time_t* out) {
  const time_t now = fixedTime >= 0 ? static_cast<time_t>(fixedTime) : static_cast<time_t>(nanos(CLOCK_REALTIME) / 1000000000);
  if (out) *out = now;
  return now;
}

// The xcb calls are passed through untouched; only their first use is noted.
// Cookies are structs of one unsigned int, which is how they are returned here.
struct Cookie {
  unsigned int sequence;
};

Cookie xcb_map_window(void* c, std::uint32_t window) {
  static auto real = next<Cookie (*)(void*, std::uint32_t)>("xcb_map_window", "libxcb.so.1");
  if (!mapped.exchange(true)) writeLine("map %lld\n", static_cast<long long>(nanos(CLOCK_MONOTONIC)));
  return real(c, window);
}

Cookie xcb_put_image(void* c, std::uint8_t format, std::uint32_t drawable, std::uint32_t gc, std::uint16_t width,
                     std::uint16_t height, std::int16_t x, std::int16_t y, std::uint8_t pad, std::uint8_t depth,
                     std::uint32_t length, const std::uint8_t* data) {
  static auto real = next<Cookie (*)(void*, std::uint8_t, std::uint32_t, std::uint32_t, std::uint16_t, std::uint16_t,
                                     std::int16_t, std::int16_t, std::uint8_t, std::uint8_t, std::uint32_t,
                                     const std::uint8_t*)>("xcb_put_image", "libxcb.so.1");
  firstPaint();
  return real(c, format, drawable, gc, width, height, x, y, pad, depth, length, data);
}

Cookie xcb_shm_put_image(void* c, std::uint32_t drawable, std::uint32_t gc, std::uint16_t totalWidth,
                         std::uint16_t totalHeight, std::uint16_t srcX, std::uint16_t srcY, std::uint16_t srcWidth,
                         std::uint16_t srcHeight, std::int16_t dstX, std::int16_t dstY, std::uint8_t depth,
                         std::uint8_t format, std::uint8_t sendEvent, std::uint32_t shmseg, std::uint32_t offset) {
  static auto real = next<Cookie (*)(void*, std::uint32_t, std::uint32_t, std::uint16_t, std::uint16_t, std::uint16_t,
                                     std::uint16_t, std::uint16_t, std::uint16_t, std::int16_t, std::int16_t,
                                     std::uint8_t, std::uint8_t, std::uint8_t, std::uint32_t, std::uint32_t)>(
      "xcb_shm_put_image", "libxcb-shm.so.0");
  firstPaint();
  return real(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX, dstY, depth, format,
              sendEvent, shmseg, offset);
}

Cookie xcb_copy_area(void* c, std::uint32_t src, std::uint32_t dst, std::uint32_t gc, std::int16_t srcX,
                     std::int16_t srcY, std::int16_t dstX, std::int16_t dstY, std::uint16_t width,
                     std::uint16_t height) {
  static auto real = next<Cookie (*)(void*, std::uint32_t, std::uint32_t, std::uint32_t, std::int16_t, std::int16_t,
                                     std::int16_t, std::int16_t, std::uint16_t, std::uint16_t)>("xcb_copy_area", "libxcb.so.1");
  firstPaint();
  return real(c, src, dst, gc, srcX, srcY, dstX, dstY, width, height);
}

}  // extern "C"
