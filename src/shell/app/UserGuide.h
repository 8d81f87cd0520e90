#pragma once

#include <QString>

// Where the user guide is: the installed copy, else the one beside the build.
namespace UserGuide {

// Empty when there is none.
QString Location();

}  // namespace UserGuide
