// Linked into the tests and the benchmarks: they drive the deferred features through the
// main window as the program does, with no module to find beside them.
#include "DeferredFeaturesLoader.h"
#include "ExportAndChartFeatures.h"

namespace {

const bool linked = DeferredFeaturesLoader::Link([]() -> DeferredFeatures* { return new ExportAndChartFeatures; });

}  // namespace
