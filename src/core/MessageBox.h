#pragma once
// The one seam through which every message box of the program passes. The
// user interface installs a handler that shows real boxes; tests install one
// that records the request and answers it.

#include <QString>
#include <functional>

enum class MsgIcon { Critical, Question, Information, Exclamation };
enum class MsgButtons { Ok, OkCancel };
enum class MsgAnswer { Ok, Cancel };

struct MessageRequest {
    QString text;        // plain text, never markup: it may carry names from the book
    QString title;       // already the application title when none was given
    MsgIcon icon = MsgIcon::Critical;
    MsgButtons buttons = MsgButtons::Ok;
    bool cancelIsDefault = false;
};

using MessageHandler = std::function<MsgAnswer(const MessageRequest &)>;

// Installs the handler; an empty one restores the default, which writes the
// message to standard error and answers Ok (the console tools rely on it).
void SetMessageHandler(MessageHandler handler);

// Shows a box and waits for the answer. An empty title means the
// application title.
MsgAnswer ShowMessage(const QString &text, const QString &title = {},
                      MsgIcon icon = MsgIcon::Critical,
                      MsgButtons buttons = MsgButtons::Ok, bool cancelIsDefault = false);
