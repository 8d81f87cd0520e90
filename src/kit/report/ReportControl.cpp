/*
 * Stores a control's name and its box in inches, both fixed from then on.
 */
#include "ReportControl.h"

#include <utility>

ReportControl::ReportControl(QString name, QRectF box) : name_(std::move(name)), box_(box) {}
