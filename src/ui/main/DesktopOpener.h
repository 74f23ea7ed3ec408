#pragma once
// The one way the program hands something to the desktop: the product's
// address to the browser. Tests install a handler that records the request,
// so that nothing is launched.

#include <QUrl>
#include <functional>

// True when the desktop took the request.
bool OpenOnDesktop(const QUrl &url);

// An empty handler restores the desktop's own.
void SetDesktopOpener(std::function<bool(const QUrl &)> opener);
