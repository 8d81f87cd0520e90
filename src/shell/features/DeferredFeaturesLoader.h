#pragma once

#include "DeferredFeatures.h"

#include <QString>

#include <memory>

// Where the program finds its DeferredFeatures: linked in (tests and benchmarks hand them over
// before main() starts), or the module beside the program, loaded on first use and kept.
namespace DeferredFeaturesLoader {

using Make = DeferredFeatures* (*)();

// Makes `make` the source of the features instead of the module. Returns true, so a static
// initialiser can call it.
bool Link(Make make);

// The features, or null with the reason in `error` when the module cannot be loaded.
DeferredFeatures* Get(QString& error);

// The module in `folder` itself, whatever was linked, or null with the reason in `error`:
// for the tests of the module.
std::unique_ptr<DeferredFeatures> LoadFrom(const QString& folder, QString& error);

}  // namespace DeferredFeaturesLoader
