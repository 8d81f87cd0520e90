#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The web address a subscription keeps, as far as the program will hand it to a browser.
namespace WebAddress {

// The address to open: an http or https address with a host, blanks around it allowed.
// Nothing for any other text, so no file, script or program is ever started from a record.
std::optional<QUrl> Openable(const QString& text);

}  // namespace WebAddress
