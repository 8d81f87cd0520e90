#pragma once

#include <QString>

#include <functional>

// Shows a modal message to the user; tests record it instead.
using MessageSink = std::function<void(const QString& text)>;
