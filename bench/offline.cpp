// Saving an offline model against what MSXML alone takes to load and save its four user-setting files.
#include <windows.h>

#include <string>

#include "base/com.h"
#include "base/xml_dom.h"
#include "bench/harness.h"
#include "core/dictionary.h"
#include "host/spooler/model.h"
#include "maker/cfgx_api.h"

namespace {

// Changes a default in a model through CCfgxApiBody and times saving it to another folder. The
// baseline loads the four files named by these keys from the same model and saves them with MSXML,
// one after the other.
constexpr const wchar_t* kFileKeys[] = {L"CFGX", L"CFGX_DC", L"CFGX_GD", L"CFGX_DCPRE"};

// Each file loaded into a document and saved again, beside itself.
double TimeBareLoadAndSave(const host::ModelFiles& model) {
  return bench::Milliseconds([&] {
    for (const wchar_t* key : kFileKeys) {
      // Lives inside the timed loop, so creating and freeing each document counts.
      ComPtr<IXMLDOMDocument> document;
      host::Require(
          SUCCEEDED(CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&document))),
          L"MSXML is missing");
      // Otherwise load could return before the document is complete, and neither the parsed flag
      // nor the save could be relied on.
      document->put_async(VARIANT_FALSE);
      VARIANT_BOOL parsed = VARIANT_FALSE;
      document->load(UniqueVariant{model.PathOf(key)}.get(), &parsed);
      host::Require(parsed, L"the model does not parse");
      host::Require(SUCCEEDED(document->save(UniqueVariant{model.PathOf(key) + L".saved"}.get())),
                    L"the document is not saved");
    }
  });
}

bench::Measurement MeasureSave() {
  const ComApartment apartment;
  const host::Model model;
  // Lends its folder as the destination, so that saving leaves the files that the baseline reads
  // alone.
  const host::Model target;
  CCfgxApiBody body;
  host::Require(body.Init(model.dataFile(), model.folder()) == CFGX_OK, L"the model does not open");
  // Done once, before the timing, so only Save is measured, with a changed default in the model.
  host::Require(body.SetDefault(FID_COPIES, 4, CFGX_VALUE_NUMBER, 1, false, false) == CFGX_OK,
                L"the default is refused");
  return bench::CompareTimes(
      [&] {
        return bench::Milliseconds(
            [&] { host::Require(body.Save(target.folder()) == CFGX_OK, L"the model is not saved"); });
      },
      [&] { return TimeBareLoadAndSave(model); }, 7);
}

const bench::Benchmark save{"offline.save", 5, MeasureSave};

}  // namespace
