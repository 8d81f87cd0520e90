// The entry point of the module that carries the deferred features.
#include "ExportAndChartFeatures.h"

#include <QtGlobal>

#include <type_traits>

extern "C" Q_DECL_EXPORT DeferredFeatures* CreateVantrellDeferredFeatures(int revision)
{
    static_assert(std::is_same_v<decltype(&CreateVantrellDeferredFeatures), CreateDeferredFeatures>);
    return revision == DeferredFeatures::Revision ? new ExportAndChartFeatures : nullptr;
}
