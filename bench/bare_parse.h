// What MSXML alone needs for a file: the floor under everything that reads a model.
#pragma once

#include <windows.h>

#include <string>

#include "base/com.h"
#include "base/xml_dom.h"
#include "bench/harness.h"
#include "host/spooler/host.h"

namespace bench {

// The time does not include freeing the document.
inline double TimeBareParse(const std::wstring& path) {
  ComPtr<IXMLDOMDocument> document;
  return Milliseconds([&] {
    host::Require(
        SUCCEEDED(CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&document))),
        L"MSXML is missing");
    document->put_async(VARIANT_FALSE);
    VARIANT_BOOL parsed = VARIANT_FALSE;
    document->load(UniqueVariant{path}.get(), &parsed);
    host::Require(parsed, L"the model does not parse");
  });
}

}  // namespace bench
