/*
 * Passes every message to one replaceable handler, by default writing the text to standard error
 * and answering Ok. ShowMessage takes a missing title from gAppTitle, then from a fixed name.
 */
#include "core/MessageBox.h"

#include "data/ProgramState.h"

#include <cstdio>

namespace {

MsgAnswer writeToStandardError(const MessageRequest &request)
{
    std::fprintf(stderr, "%s\n", request.text.toLocal8Bit().constData());
    return MsgAnswer::Ok;
}

MessageHandler &installedHandler()
{
    static MessageHandler handler = writeToStandardError;
    return handler;
}

} // namespace

void SetMessageHandler(MessageHandler handler)
{
    // An empty handler restores the default, so there is always one to call.
    installedHandler() = handler ? std::move(handler) : MessageHandler(writeToStandardError);
}

MsgAnswer ShowMessage(const QString &text, const QString &title, MsgIcon icon,
                      MsgButtons buttons, bool cancelIsDefault)
{
    MessageRequest request{text, title.isEmpty() ? gAppTitle : title, icon, buttons, cancelIsDefault};
    if (request.title.isEmpty())
        request.title = QStringLiteral("Lumbrix");
    return installedHandler()(request);
}
