#pragma once

#include "MessageRecorder.h"
#include "ShellRecorder.h"
#include "TFormMess.h"
#include "TFormRechner.h"

#include <QTest>

#include <memory>

namespace zorvik::testing {

// A shown main window with its summary window, the desktop and the message boxes recorded.
struct MainWindowFixture {
    ShellRecorder shell;
    MessageRecorder messages;
    std::unique_ptr<TFormRechner> window = std::make_unique<TFormRechner>();
    TFormMess* mess = new TFormMess(window.get());

    MainWindowFixture()
    {
        window->attachWindows({nullptr, nullptr, mess, nullptr});
        window->move(100, 100);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
};

} // namespace zorvik::testing
