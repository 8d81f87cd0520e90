#pragma once

#include <QUrl>

#include <functional>

// Hands a web address to the desktop's default browser. Tests put their own handler in
// place, so that they see the address and no browser starts.
class UrlOpener {
public:
    using Handler = std::function<void(const QUrl&)>;

    static void Open(const QUrl& url);

    // Returns the handler it replaces, so that it can be put back.
    static Handler Replace(Handler handler);

private:
    static Handler& Current();
};
