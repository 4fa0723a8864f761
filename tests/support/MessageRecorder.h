#pragma once

#include "MessageDialogs.h"

#include <QList>
#include <QQueue>

namespace zorvik::testing {

// Stands in for the message boxes while it lives: records every request and answers questions
// from a queue (No when the queue is empty), so GUI tests never block.
class MessageRecorder final : public MessagePresenter {
public:
    MessageRecorder() { MessageDialogs::setPresenter(this); }
    ~MessageRecorder() override { MessageDialogs::setPresenter(nullptr); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    MessageAnswer present(const MessageRequest& request) override
    {
        requests.append(request);
        if (onPresent)
            onPresent(request);
        if (request.buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        return answers.isEmpty() ? MessageAnswer::No : answers.dequeue();
    }

    QStringList texts() const
    {
        QStringList result;
        for (const MessageRequest& request : requests)
            result.append(request.text);
        return result;
    }

    QList<MessageRequest> requests;
    QQueue<MessageAnswer> answers;
    // Runs while a box would be open, e.g. to look at the window behind it.
    std::function<void(const MessageRequest&)> onPresent;
};

} // namespace zorvik::testing
