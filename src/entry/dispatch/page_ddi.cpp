// The page printers' Imps, by kind.

#include <new>

#include "entry/dispatch/dispatcher.h"
#include "entry/dispatch/query_imps.h"

namespace DDI {
namespace {

struct ImpMaker {
  DdiImpKind kind;
  std::unique_ptr<CErrorTrap> (*make)();
};

template <typename Imp>
constexpr ImpMaker kMakerOf{Imp::kKind, []() -> std::unique_ptr<CErrorTrap> { return std::make_unique<Imp>(); }};

constexpr std::initializer_list<ImpMaker> kImps = {};

}  // namespace

DWORD CVQPageDDI::GetDevModeSize() const { return 4740; }

HRESULT CVQPageDDI::CreateImp(DdiImpKind kind, std::unique_ptr<CErrorTrap>* imp) try {
  for (const ImpMaker& maker : kImps) {
    if (!imp || maker.kind != kind) continue;
    *imp = maker.make();
    return S_OK;
  }
  return E_INVALIDARG;
} catch (const std::bad_alloc&) {
  return E_OUTOFMEMORY;
} catch (...) {
  return E_FAIL;
}

}  // namespace DDI
