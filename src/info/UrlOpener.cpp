#include "UrlOpener.h"

#include <QDesktopServices>

#include <utility>

void UrlOpener::Open(const QUrl& url)
{
    Current()(url);
}

UrlOpener::Handler UrlOpener::Replace(Handler handler)
{
    return std::exchange(Current(), std::move(handler));
}

UrlOpener::Handler& UrlOpener::Current()
{
    // Whether a browser came up is not checked: there is nothing the user could do about it here.
    static Handler handler = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return handler;
}
