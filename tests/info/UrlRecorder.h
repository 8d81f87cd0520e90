#pragma once

#include "UrlOpener.h"

#include <QList>
#include <QUrl>

// Collects the addresses the windows ask to open, instead of starting a browser, for as
// long as it lives.
class UrlRecorder {
public:
    UrlRecorder() : previous_(UrlOpener::Replace([this](const QUrl& url) { opened.append(url); })) {}
    ~UrlRecorder() { UrlOpener::Replace(previous_); }
    UrlRecorder(const UrlRecorder&) = delete;
    UrlRecorder& operator=(const UrlRecorder&) = delete;

    QList<QUrl> opened;

private:
    UrlOpener::Handler previous_;
};
