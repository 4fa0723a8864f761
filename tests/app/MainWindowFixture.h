#pragma once

#include "EmissionSummaryWindow.h"
#include "MainWindow.h"
#include "MessageRecorder.h"
#include "ShellRecorder.h"

#include <QTest>

#include <memory>

namespace zorvik::testing {

// A shown main window with its summary window, the desktop and the message boxes recorded.
struct MainWindowFixture {
    ShellRecorder shell;
    MessageRecorder messages;
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();
    EmissionSummaryWindow* summary = new EmissionSummaryWindow(window.get());

    MainWindowFixture()
    {
        window->attachWindows({nullptr, nullptr, summary, nullptr});
        window->move(100, 100);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
};

} // namespace zorvik::testing
