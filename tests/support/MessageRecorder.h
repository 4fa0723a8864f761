#pragma once

#include "MessageDialogs.h"

#include <QList>
#include <QQueue>
#include <QTest>

#include <functional>

namespace zorvik::testing {

// Stands in for the message boxes while it lives: records every request and answers questions
// from a queue (No when the queue is empty), so GUI tests never block.
class MessageRecorder final : public MessagePresenter {
public:
    MessageRecorder()
        : m_replaced(MessageDialogs::setPresenter(this))
    {}
    ~MessageRecorder() override { MessageDialogs::setPresenter(m_replaced); }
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

private:
    MessagePresenter* m_replaced;
};

// Installed by the GUI test main for the whole run: a message box that no test is prepared for
// fails the running test at once, instead of waiting for a click until the run times out.
class UnexpectedMessageFails final : public MessagePresenter {
public:
    UnexpectedMessageFails() { MessageDialogs::setPresenter(this); }
    ~UnexpectedMessageFails() override { MessageDialogs::setPresenter(nullptr); }
    UnexpectedMessageFails(const UnexpectedMessageFails&) = delete;
    UnexpectedMessageFails& operator=(const UnexpectedMessageFails&) = delete;

    MessageAnswer present(const MessageRequest& request) override
    {
        const QString what =
            QStringLiteral("unexpected message box \"%1\": %2").arg(request.caption, request.text);
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
        return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
};

// The real message boxes while it lives, for tests that look at them.
class RealMessageBoxes {
public:
    RealMessageBoxes()
        : m_replaced(MessageDialogs::setPresenter(nullptr))
    {}
    ~RealMessageBoxes() { MessageDialogs::setPresenter(m_replaced); }
    RealMessageBoxes(const RealMessageBoxes&) = delete;
    RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;

private:
    MessagePresenter* m_replaced;
};

} // namespace zorvik::testing
