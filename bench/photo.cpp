// What the preview of the photo enhancement costs as the photo grows.
#include <windows.h>

#include <memory>
#include <span>
#include <vector>

#include "base/handles.h"
#include "bench/harness.h"
#include "host/spooler/model.h"
#include "ui/pages/color/photo_engine.h"

namespace {

// Puts two synthetic photos through the photo engine, one of 120 rows and one of 1200, and
// compares the time and the heap memory that they take. Photo owns the description and the pixels,
// Start opens an engine on them, and the Engine pointer releases it at the end of its scope. The
// photo is made first and so outlives its engine.
constexpr uint32_t kWidth = 320;
constexpr uint32_t kRows = 120;

// A row has 320 pixels of 3 bytes, so the stride is 960, a multiple of four that needs no padding.
// The short photo has 115,200 bytes.
struct Photo {
  explicit Photo(uint32_t height)
      : desc{.width = kWidth, .height = height, .bitCount = 24, .pixelFormat = QPE_PIXEL_BGR, .stride = kWidth * 3},
        pixels(static_cast<size_t>(desc.stride) * height) {
    // Runs through all values from 0 to 250 before it repeats. As 960 is no multiple of 251,
    // neighbouring rows differ.
    for (size_t n = 0; n < pixels.size(); ++n) pixels[n] = static_cast<uint8_t>(n * 7 % 251);
  }

  // Must stay before the pixels: members are initialized in this order, and the size of the pixels
  // is computed from the stride.
  QpeImageDesc desc;
  std::vector<uint8_t> pixels;
};

struct Release {
  void operator()(QpeEngine* engine) const { QpeRelease(engine); }
};

using Engine = std::unique_ptr<QpeEngine, Release>;

Engine Start(Photo& photo, HMODULE resources) {
  QpeEngine* engine = nullptr;
  host::Require(QpeInit(&photo.desc, photo.pixels.data(), &engine, resources) == QPE_OK, L"the engine did not start");
  return Engine{engine};
}

// The soft focus with the enhancement is the costliest way through the engine.
constexpr QpeSettings kHardest{.colorEffect = 3, .filter = 1, .strength = 0};

void Process(Photo& photo, HMODULE resources) {
  // A new engine for each run, so starting and releasing it are part of the time.
  const Engine engine = Start(photo, resources);
  host::Require(QpeProcess(engine.get(), &kHardest, &photo.desc, photo.pixels.data(), nullptr) == QPE_OK,
                L"the photo was not processed");
}

UniqueModule LoadResources(const host::Model& model) {
  // Mapped as data, so none of the module's code runs.
  UniqueModule module{LoadLibraryExW(model.PathOf(L"UIResourceModule").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)};
  host::Require(static_cast<bool>(module), L"no resource module");
  return module;
}

bench::Measurement Scale() {
  const host::Model model;
  const UniqueModule resources = LoadResources(model);
  Photo tall{10 * kRows};
  Photo short_{kRows};
  return bench::Compare([&] { Process(tall, resources.get()); }, [&] { Process(short_, resources.get()); });
}

// The bytes that the heaps of the process hand out.
double HeapInUse() {
  HANDLE heaps[256];
  // The function returns how many heaps there are, which may be more than the array holds, so the
  // count is capped.
  const DWORD count = std::min<DWORD>(GetProcessHeaps(std::size(heaps), heaps), std::size(heaps));
  double bytes = 0;
  for (const HANDLE heap : std::span{heaps, count}) {
    // Keeps other threads from changing the heap during the walk.
    HeapLock(heap);
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
    }
    HeapUnlock(heap);
  }
  return bytes;
}

// What the engine holds while it works, for a photo ten times as high. The photo itself is the caller's.
double WorkingMemory(uint32_t height, HMODULE resources) {
  Photo photo{height};
  // Taken once the photo exists, so its pixels do not count.
  const double before = HeapInUse();
  const Engine engine = Start(photo, resources);
  host::Require(QpeProcess(engine.get(), &kHardest, &photo.desc, photo.pixels.data(), nullptr) == QPE_OK,
                L"the photo was not processed");
  // The engine is still alive here, so what it holds is included, but not what it has already
  // freed.
  return HeapInUse() - before;
}

bench::Measurement Memory() {
  const host::Model model;
  const UniqueModule resources = LoadResources(model);
  constexpr double kKilobyte = 1024;
  return {WorkingMemory(10 * kRows, resources.get()) / kKilobyte, WorkingMemory(kRows, resources.get()) / kKilobyte,
          "KB"};
}

const bench::Benchmark scale{"photo.scale", 11, Scale};
// Ten times the rows may add at most a tenth to the memory: 500 KB could become 550 KB.
const bench::Benchmark memory{"photo.memory", 1.1, Memory};

}  // namespace
