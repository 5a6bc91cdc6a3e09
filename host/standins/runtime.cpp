// Part of every stand-in DLL. The compiler's runtime would otherwise leave its emergency pool behind at each unload,
// and the leak tests would blame the driver.

namespace __gnu_cxx {       // NOLINT(bugprone-reserved-identifier)
void __freeres() noexcept;  // NOLINT(bugprone-reserved-identifier)
}

namespace {

[[gnu::destructor]] void FreeEmergencyPool() { __gnu_cxx::__freeres(); }

}  // namespace
