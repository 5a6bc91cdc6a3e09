#include "storage/model_revision.h"

#include <windows.h>

#include "base/com.h"
#include "base/files.h"
#include "base/text.h"
#include "base/xml_dom.h"

std::optional<unsigned long> ReadModelRevision(const std::wstring& path) {
  // The parser would also fetch a URL, and any account can put one into the settings store.
  if (!FileExists(path)) return std::nullopt;

  const ComApartment apartment;
  ComPtr<IXMLDOMDocument> document;
  if (FAILED(CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&document)))) {
    return std::nullopt;
  }
  document->put_async(VARIANT_FALSE);
  document->put_resolveExternals(VARIANT_FALSE);

  VARIANT_BOOL loaded = VARIANT_FALSE;
  ComPtr<IXMLDOMElement> root;
  ComPtr<IXMLDOMNode> node;
  ComPtr<IXMLDOMElement> revision;
  UniqueVariant number;
  if (document->load(UniqueVariant{path}.get(), &loaded) != S_OK || document->get_documentElement(&root) != S_OK ||
      root->selectSingleNode(MakeBstr(L"//n/i/a/am").get(), &node) != S_OK || FAILED(node.As(&revision)) ||
      revision->getAttribute(MakeBstr(L"a").get(), number.put()) != S_OK) {
    return std::nullopt;
  }
  return ParseUnsigned(std::wstring{number.text()});
}
