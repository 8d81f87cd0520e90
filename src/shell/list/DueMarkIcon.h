#pragma once

#include "DueMark.h"

#include <QIcon>

// The small sign in a marked row's first cell: an amber clock for a payment due soon, an
// amber square with a cross for the last day to cancel, a red exclamation mark for an
// overdue payment, a grey disc with a stop square for a subscription that has ended. Each
// has a dark rim and its own shape, so it stands out on the stripes, the selection and a
// dark theme alike, and not by colour alone.
namespace DueMarkIcon {

// A null icon for an unmarked row. Drawn afresh on each call: keep the ones you need.
QIcon For(DueMark::Kind kind);

}  // namespace DueMarkIcon
